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
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override {
    picture.Write(document, node);
    // The kind of graphic object the data holds.
    AddAttribute(node, "uri", uri::kPicture);
  }
};

struct Graphic final : SingleChildElement<GraphicData> { Graphic() : SingleChildElement("a:graphic") {} };

}  // namespace ooxml
