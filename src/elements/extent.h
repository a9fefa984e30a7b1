// "wp:extent" and "a:ext": the size of a drawing, in EMU.
#pragma once

#include "elements/element.h"

namespace ooxml {

struct Extent final : Element {
  // `name` is "wp:extent" (the drawing's frame) or "a:ext" (the picture's
  // transform).
  explicit Extent(const char* name) : Element(name) {}
  int32_t cx = kUnset;
  int32_t cy = kUnset;
  // Both attributes are required.
  bool IsSet() const override { return cx != kUnset && cy != kUnset; }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
