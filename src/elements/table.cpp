#include "elements/table.h"

namespace ooxml {

void Table::WriteContent(WriteContext& context) const {
  properties.Write(context);
  // The schema requires the grid, even an empty one.
  if (!grid.Write(context)) WriteEmpty(context.out, grid.name);
  WriteChildren(context);
}

}  // namespace ooxml
