// The one-value children of "w:tcPr".
#pragma once

#include <array>

#include "elements/families.h"

namespace ooxml {

inline constexpr std::array<const char*, 3> kCellVerticalAlignments{"top", "center", "bottom"};
struct CellVerticalAlignment final : EnumElement<CellVerticalAlignment, kCellVerticalAlignments> {
  static constexpr const char* kName = "w:vAlign";
};

// A vertically merged cell begins ("restart") or goes on from the row above.
inline constexpr std::array<const char*, 2> kVerticalMerges{"continue", "restart"};
inline constexpr int32_t kMergeContinue = 0;
inline constexpr int32_t kMergeRestart = 1;
struct VerticalMerge final : EnumElement<VerticalMerge, kVerticalMerges> {
  static constexpr const char* kName = "w:vMerge";
};

// Grid columns the cell covers; one column (or fewer) is the default and is
// not written.
struct GridSpan final : IntegerElement<GridSpan> {
  static constexpr const char* kName = "w:gridSpan";
  bool IsSet() const { return value >= 2; }
};

// The cell's preferred width.
struct CellWidth final : TableWidthElement { CellWidth() : TableWidthElement("w:tcW") {} };

}  // namespace ooxml
