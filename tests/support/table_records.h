// A table as a host sends it, for the tests that need one table in some
// container: one column, one cell with no lines or background.
#pragma once

#include <cstdint>
#include <functional>

#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml_test {

// AddTable with space above, the row, `content` in the cell, ExitCell and
// ExitTable with space below.
inline void OneCellTable(int32_t width, int32_t spaceBefore, int32_t spaceAfter,
                         const std::function<void()>& content) {
  const int32_t widths[] = {width};
  _TABLEFORMAT table{};
  table.columnCount = 1;
  table.columnWidths = widths;
  table.justification = -1;
  table.spaceBefore = spaceBefore;
  AddTable(&table);
  _TABLECELLFORMAT cell{};
  cell.width = cell.verticalAlign = cell.textDirection = -1;
  cell.shadingColor = 0xFF000000u;
  _TABLEROWFORMAT row{0, -1, 1, &cell};
  AddTableRow(&row);
  content();
  ExitCell();
  ExitTable(spaceAfter);
}

}  // namespace ooxml_test
