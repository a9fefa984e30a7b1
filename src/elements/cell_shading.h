// "w:shd": the background of a run, a paragraph or a table cell.
#pragma once

#include <array>

#include "elements/families.h"

namespace ooxml {

inline constexpr std::array<const char*, 2> kShadingPatterns{"clear", "solid"};

struct CellShading final : Element {
  CellShading() : Element("w:shd") {}
  static constexpr int32_t kClear = 0;
  static constexpr int32_t kSolid = 1;

  uint32_t color = kUnsetColor;  // pattern colour, red in bits 16 to 23
  uint32_t fill = kUnsetColor;   // background colour
  int32_t pattern = kUnset;      // index into kShadingPatterns

  bool IsSet() const override {
    return color != kUnsetColor || fill != kUnsetColor || pattern != kUnset;
  }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
