#include "elements/table_properties.h"

namespace ooxml {

void TableProperties::WriteContent(WriteContext& context) const {
  // The schema's order of the table properties. The columns keep the widths
  // of the grid: the layout is always fixed.
  bidiVisual.Write(context);
  justification.Write(context);
  indent.Write(context);
  WriteEmptyWith(context.out, "w:tblLayout", "w:type", "fixed");
  cellMargins.Write(context);
}

}  // namespace ooxml
