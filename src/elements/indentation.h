// "w:ind": the indents of a paragraph, in twips.
#pragma once

#include "elements/families.h"

namespace ooxml {

struct Indentation final : Element {
  Indentation() : Element("w:ind") {}
  int32_t left = kUnset;
  int32_t right = kUnset;
  int32_t firstLine = kUnset;
  int32_t hanging = kUnset;

  bool IsSet() const override {
    return left != kUnset || right != kUnset || firstLine != kUnset || hanging != kUnset;
  }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
