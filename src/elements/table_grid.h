// "w:tblGrid" and "w:gridCol": the column grid of a table, left to right.
#pragma once

#include "elements/families.h"

namespace ooxml {

struct GridCol final : Element {
  GridCol() : Element("w:gridCol") {}
  explicit GridCol(int32_t width) : Element("w:gridCol"), width(width) {}
  int32_t width = kUnset;  // twips
  bool IsSet() const override { return width != kUnset; }

 protected:
  // The schema keeps column widths unsigned.
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "w:w", NonNegative{width});
  }
};

struct TableGrid final : ValueListElement<GridCol> { TableGrid() : ValueListElement("w:tblGrid") {} };

}  // namespace ooxml
