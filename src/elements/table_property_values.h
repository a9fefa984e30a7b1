// The one-value children of "w:tblPr".
#pragma once

#include <array>

#include "elements/families.h"

namespace ooxml {

// The table reads right to left: its first column is on the right.
struct BidiVisual final : OnOffElement<BidiVisual> {
  static constexpr const char* kName = "w:bidiVisual";
};

// Table alignment by the paragraph justification codes (left, left, centred,
// right). Justified (code 4) has no table form in the schema: not written.
inline constexpr std::array<const char*, 4> kTableJustifications{"left", "left", "center", "right"};
struct TableJustification final : EnumElement<TableJustification, kTableJustifications> {
  static constexpr const char* kName = "w:jc";
};

// Indentation from the leading margin, twips; 0 is none.
struct TableIndent final : TableWidthElement {
  TableIndent() : TableWidthElement("w:tblInd") { width = 0; }
  bool IsSet() const override { return width != 0; }
};

}  // namespace ooxml
