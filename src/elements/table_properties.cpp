#include "elements/table_properties.h"

namespace ooxml {

void TableProperties::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  // The schema's order of the table properties. The columns keep the widths
  // of the grid: the layout is always fixed.
  bidiVisual.Write(document, node);
  justification.Write(document, node);
  indent.Write(document, node);
  AddAttribute(AddNode(node, "w:tblLayout"), "w:type", "fixed");
  cellMargins.Write(document, node);
}

}  // namespace ooxml
