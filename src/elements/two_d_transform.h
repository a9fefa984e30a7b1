// "a:xfrm": where the picture sits in its frame and how large it is, in EMU.
#pragma once

#include "elements/extent.h"

namespace ooxml {

// "a:off": the position of the picture's left-top corner.
struct Offset final : Element {
  Offset() : Element("a:off") {}
  int32_t x = kUnset;
  int32_t y = kUnset;
  bool IsSet() const override { return x != kUnset || y != kUnset; }

 protected:
  void WriteContent(WriteContext& context) const override;
};

struct TwoDTransform final : Element {
  TwoDTransform() : Element("a:xfrm") {}
  Offset offset;
  Extent size{"a:ext"};
  bool IsSet() const override { return offset.IsSet() || size.IsSet(); }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
