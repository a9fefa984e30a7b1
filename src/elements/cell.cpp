#include "elements/cell.h"

#include "elements/paragraph.h"

namespace ooxml {

void Cell::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  properties.Write(document, node);
  WriteChildren(document, node);
  // A cell must end with a paragraph: an empty cell, or one whose content
  // ends with a nested table, gets an empty one (consumers report a cell
  // that ends with a table as damaged).
  if (children.empty() || !dynamic_cast<const Paragraph*>(children.back().get()))
    AddNode(node, "w:p");
}

}  // namespace ooxml
