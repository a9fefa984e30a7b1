// "pic:blipFill": the image and how it fills the picture's frame (stretched
// over the whole of it).
#pragma once

#include "elements/blip.h"
#include "elements/families.h"

namespace ooxml {

struct FillRectangle final : NameOnlyElement { FillRectangle() : NameOnlyElement("a:fillRect") {} };
struct Stretch final : SingleChildElement<FillRectangle> { Stretch() : SingleChildElement("a:stretch") {} };

struct PictureFill final : Element {
  PictureFill() : Element("pic:blipFill") {}
  Blip blip;
  Stretch stretch;
  bool IsSet() const override { return blip.IsSet() || stretch.IsSet(); }

 protected:
  void WriteContent(WriteContext& context) const override {
    blip.Write(context);
    stretch.Write(context);
  }
};

}  // namespace ooxml
