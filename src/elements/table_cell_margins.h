// "w:tblCellMar": the default margins of a table's cells, in twips.
#pragma once

#include "elements/families.h"

namespace ooxml {

// One side; its name ("w:top", "w:left", ...) comes from the container.
struct TableCellMargin final : TableWidthElement { using TableWidthElement::TableWidthElement; };

struct TableCellMargins final : SidesElement<TableCellMargin> {
  TableCellMargins() : SidesElement("w:tblCellMar") {}
};

}  // namespace ooxml
