#include "elements/table.h"

namespace ooxml {

void Table::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  properties.Write(document, node);
  // The schema requires the grid, even an empty one.
  if (!grid.Write(document, node)) AddNode(node, grid.name);
  WriteChildren(document, node);
}

}  // namespace ooxml
