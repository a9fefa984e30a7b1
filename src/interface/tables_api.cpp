// The table calls: AddTable opens a table in the container on top of the
// insertion stack, AddTableRow adds a row with all its cells and opens the
// cells that receive content, ExitCell and ExitTable close them. Where a table
// has no container, null entries stand in for it and its cells so that the
// host's closing calls stay balanced.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "elements/block_container.h"
#include "elements/cell.h"
#include "elements/paragraph.h"
#include "elements/table.h"
#include "elements/text_box.h"
#include "elements/table_row.h"
#include "interface/bookmark_placement.h"
#include "interface/char_format.h"
#include "interface/paragraph_format.h"
#include "interface/session.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// Space above and below a table travels in an empty paragraph whose own line
// is exactly this high (twips); it carries the host's space less its line.
constexpr int32_t kSpacerLine = 20;

// The host's text direction 4 is written as the vertical form, code 5.
constexpr int32_t kHostVerticalDirection = 4;
constexpr int32_t kVerticalDirection = 5;
// Shading colours with any of bits 24 to 31 set mean no background.
constexpr uint32_t kNoShadingBits = 0xFF000000u;

std::unique_ptr<Paragraph> Spacer(int32_t before, int32_t after) {
  auto spacer = std::make_unique<Paragraph>();
  Spacing& spacing = spacer->paragraphProperties.spacing;
  spacing.before = before;
  spacing.after = after;
  spacing.lineRule = kLineRuleExact;
  spacing.lineHeight = kSpacerLine;
  return spacer;
}

std::unique_ptr<Table> NewTable(const _TABLEFORMAT& format, const StackEntry& container) {
  auto table = std::make_unique<Table>();
  TableProperties& properties = table->properties;
  // A right-to-left section lays its tables out right to left.
  if (auto* section = container.As<Section>();
      section && section->textDirection.value == kRightToLeftDirection)
    properties.bidiVisual.value = 1;
  // In a text box, direction 2 lays the table out right to left too, and a
  // direction above 1 sets the box's three direction values to 1.
  if (auto* box = container.As<TextBox>()) {
    if (box->direction == kRightToLeftDirection) properties.bidiVisual.value = 1;
    if (box->direction > 1) box->direction = box->layoutFlow = box->layoutFlowAlternative = 1;
  }
  properties.justification.value = format.justification;
  if (format.indent > 0) properties.indent.width = format.indent;
  properties.cellMargins.left.width = 0;
  properties.cellMargins.right.width = 0;
  for (int32_t i = 0; i < format.columnCount; ++i) {
    if (format.columnWidths[i] != kUnset) table->grid.items.emplace_back(format.columnWidths[i]);
  }
  return table;
}

void SetBorder(Border& border, int32_t style, int32_t width, uint32_t color) {
  // Set even at width 0, which writes no line.
  border.style = style;
  border.color = ElementColor(color);
  border.size = BorderSize(style, width);
}

// lastColumn before firstColumn spans nothing beyond the first column.
int32_t CellSpan(const _TABLECELLFORMAT& format) {
  const int64_t span = int64_t{format.lastColumn} - format.firstColumn + 1;
  return static_cast<int32_t>(std::clamp<int64_t>(span, 1, std::numeric_limits<int32_t>::max()));
}

std::unique_ptr<Cell> NewCell(const _TABLECELLFORMAT& format) {
  auto cell = std::make_unique<Cell>();
  CellProperties& properties = cell->properties;
  properties.verticalAlignment.value = format.verticalAlign;
  properties.textDirection.value =
      format.textDirection == kHostVerticalDirection ? kVerticalDirection : format.textDirection;
  if (format.mergeContinue != 0) {
    // The continuation receives no content of its own.
    properties.verticalMerge.value = kMergeContinue;
    cell->Append(std::make_unique<Paragraph>());
  } else if (format.mergeStart != 0) {
    properties.verticalMerge.value = kMergeRestart;
  }
  properties.gridSpan.value = CellSpan(format);
  properties.width.width = format.width;
  if ((format.shadingColor & kNoShadingBits) == 0) {
    properties.shading.color = properties.shading.fill = ElementColor(format.shadingColor);
    properties.shading.pattern = CellShading::kClear;
  }
  CellBorders& borders = properties.borders;
  SetBorder(borders.top, format.topStyle, format.topWidth, format.topColor);
  SetBorder(borders.bottom, format.bottomStyle, format.bottomWidth, format.bottomColor);
  SetBorder(borders.left, format.leftStyle, format.leftWidth, format.leftColor);
  SetBorder(borders.right, format.rightStyle, format.rightWidth, format.rightColor);
  return cell;
}

// The host gives a cell's content in its first row, from its first column.
bool ReceivesContent(const _TABLECELLFORMAT& format, int32_t rowIndex) {
  return format.startColumn == format.firstColumn && format.startRow == rowIndex;
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API void AddTable(_TABLEFORMAT* format) {
  TraceCall<&AddTable>(format);
  Guarded<&AddTable>([&] {
    Session& session = CurrentSession();
    if (!format) throw std::invalid_argument("a table needs its format");
    if (format->columnCount > 0 && !format->columnWidths)
      throw std::invalid_argument("a table of columns needs their widths");
    const StackEntry top = session.TopForContent("table");
    BlockContainer* container = top.Container();
    if (!container) {
      DiagnoseTop("table dropped", "no container takes it", top);
      session.stack.Push(StackEntry::Dropped(EntryKind::kTable));
      return;
    }
    if (session.stack.OpenTables() >= kMaxTableNesting) {
      DiagnoseTop("table flattened",
                  "tables nest at most " + std::to_string(kMaxTableNesting) +
                      " deep; its content goes into the container around it",
                  top);
      session.stack.Push(StackEntry::Flattened(EntryKind::kTable, container));
      return;
    }
    auto table = NewTable(*format, top);
    if (format->spaceBefore > kSpacerLine)
      container->AddParagraph(*session.document, Spacer(format->spaceBefore - kSpacerLine, 0));
    Table* stored = container->AddTable(std::move(table));
    // A bookmark given just before the table goes into its first cell
    // paragraph, whatever spacer came before the table.
    AwaitTable(session, *container, *stored);
    session.stack.Push(StackEntry::Of(stored));
  });
}

extern "C" OOXMLWRITER_API void AddTableRow(_TABLEROWFORMAT* format) {
  TraceCall<&AddTableRow>(format);
  Guarded<&AddTableRow>([&] {
    Session& session = CurrentSession();
    if (!format) throw std::invalid_argument("a table row needs its format");
    if (format->cellCount > 0 && !format->cells)
      throw std::invalid_argument("a table row of cells needs their formats");
    const StackEntry top = session.stack.Top();
    auto* table = top.As<Table>();
    // The cells of a flattened table are the container around it.
    BlockContainer* flattenedInto = top.flattened() && top.kind() == EntryKind::kTable ? top.Container() : nullptr;
    if (!table && !flattenedInto) DiagnoseTop("table row dropped", "no table is open", top);
    auto row = std::make_unique<Row>();
    row->properties.child.height = format->height;
    // The cells that receive content, left to right; dropped cells for a
    // row without a table.
    std::vector<StackEntry> contentCells;
    for (int32_t i = 0; i < format->cellCount; ++i) {
      const _TABLECELLFORMAT& cellFormat = format->cells[i];
      Cell* cell = table ? row->Append(NewCell(cellFormat)) : nullptr;
      if (!ReceivesContent(cellFormat, format->rowIndex)) continue;
      if (cell) contentCells.push_back(StackEntry::Of(cell));
      else if (flattenedInto) contentCells.push_back(StackEntry::Flattened(EntryKind::kCell, flattenedInto));
      else contentCells.push_back(StackEntry::Dropped(EntryKind::kCell));
    }
    if (table) table->Append(std::move(row));
    // The first content cell on top: the host fills the cells left to right,
    // and each ExitCell uncovers the next.
    for (auto cell = contentCells.rbegin(); cell != contentCells.rend(); ++cell)
      session.stack.Push(*cell);
    if (table) AwaitCellParagraphs(session, *table, contentCells);
  });
}

extern "C" OOXMLWRITER_API void ExitCell() {
  TraceCall<&ExitCell>();
  Guarded<&ExitCell>([&] {
    Session* session = SessionToClose();
    if (!session) return;
    InsertionStack& stack = session->stack;
    if (!stack.PopIf(EntryKind::kCell))
      DiagnoseTop("nothing closed", "no table cell is open", stack.Top());
  });
}

extern "C" OOXMLWRITER_API void ExitTable(int32_t spaceAfter) {
  TraceCall<&ExitTable>(spaceAfter);
  Guarded<&ExitTable>([&] {
    Session* open = SessionToClose();
    if (!open) return;
    Session& session = *open;
    const StackEntry top = session.stack.Top();
    if (!session.stack.PopIf(EntryKind::kTable)) {
      DiagnoseTop("nothing closed", "no table is open", top);
      return;
    }
    if (top.dropped() || top.flattened() || spaceAfter <= kSpacerLine) return;
    // The table's container is on top again.
    if (BlockContainer* container = session.stack.Top().Container())
      container->AddParagraph(*session.document, Spacer(0, spaceAfter - kSpacerLine));
  });
}
