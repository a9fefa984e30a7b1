#include "elements/cell.h"

#include "elements/anchor_paragraph.h"
#include "elements/paragraph.h"
#include "elements/table.h"

namespace ooxml {

Paragraph* Cell::InsertParagraph(const WordProcessingMLDocument&,
                                 std::unique_ptr<Paragraph> paragraph) {
  return Append(std::move(paragraph));
}

Table* Cell::AddTable(std::unique_ptr<Table> table) { return Append(std::move(table)); }

const AnchorPolicy& Cell::Anchors() const {
  static constexpr AnchorPolicy kCellAnchors{};
  return kCellAnchors;
}

void Cell::WriteContent(WriteContext& context) const {
  properties.Write(context);
  WriteChildren(context);
  // A cell must end with a paragraph: an empty cell, or one whose content
  // ends with a nested table, gets an empty one (consumers report a cell
  // that ends with a table as damaged).
  if (!LastParagraph()) WriteEmpty(context.out, "w:p");
}

}  // namespace ooxml
