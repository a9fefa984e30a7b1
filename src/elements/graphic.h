// "a:graphic" and "a:graphicData": the frame's graphic object, here always a
// picture.
#pragma once

#include "elements/attribute.h"
#include "elements/families.h"
#include "elements/picture_drawing.h"
#include "parts/namespaces.h"

namespace ooxml {

struct GraphicData final : Element {
  GraphicData() : Element("a:graphicData") {}
  PictureDrawing picture;
  bool IsSet() const override { return picture.IsSet(); }

 protected:
  void WriteContent(WriteContext& context) const override {
    // The kind of graphic object the data holds.
    AddAttribute(context.out, "uri", uri::kPicture);
    picture.Write(context);
  }
};

struct Graphic final : SingleChildElement<GraphicData> { Graphic() : SingleChildElement("a:graphic") {} };

}  // namespace ooxml
