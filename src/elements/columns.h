// "w:cols" and "w:col": the text columns of a section, widths and spaces in
// twips.
#pragma once

#include "elements/families.h"

namespace ooxml {

struct Column final : Element {
  Column() : Element("w:col") {}
  int32_t width = kUnset;
  int32_t space = kUnset;  // after the column
  bool IsSet() const override { return width != kUnset || space != kUnset; }

 protected:
  void WriteContent(WriteContext& context) const override;
};

// Set when it holds a column.
struct Columns final : ValueListElement<Column> {
  Columns() : ValueListElement("w:cols") {}
  int32_t equalWidth = kUnset;
  int32_t space = kUnset;
  int32_t separator = kUnset;  // not 0: a line between the columns

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
