// "w:ind": the indents of a paragraph, in twips.
#pragma once

#include "elements/families.h"

namespace ooxml {

struct Indentation final : ValueElement<Indentation> {
  static constexpr const char* kName = "w:ind";
  int32_t left = kUnset;
  int32_t right = kUnset;
  int32_t firstLine = kUnset;
  int32_t hanging = kUnset;

  bool IsSet() const {
    return left != kUnset || right != kUnset || firstLine != kUnset || hanging != kUnset;
  }
  void WriteContent(WriteContext& context) const;
};

}  // namespace ooxml
