// "pic:nvPicPr": the picture's id and name, and its locking and resize
// behaviour.
#pragma once

#include "elements/element.h"

namespace ooxml {

// "pic:cNvPr": id (the image number) and the fixed name "Picture".
struct NonVisualDrawingProperties final : Element {
  NonVisualDrawingProperties() : Element("pic:cNvPr") {}
  int32_t id = kUnset;
  bool IsSet() const override { return id != kUnset; }

 protected:
  void WriteContent(WriteContext& context) const override;
};

// "pic:cNvPicPr": resizing keeps no aspect of the original size.
struct NonVisualPicDrawingProperties final : Element {
  NonVisualPicDrawingProperties() : Element("pic:cNvPicPr") {}

 protected:
  void WriteContent(WriteContext& context) const override;
};

struct NonVisualPicProperties final : Element {
  NonVisualPicProperties() : Element("pic:nvPicPr") {}
  NonVisualPicDrawingProperties pictureProperties;
  NonVisualDrawingProperties drawingProperties;
  bool IsSet() const override { return pictureProperties.IsSet() || drawingProperties.IsSet(); }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
