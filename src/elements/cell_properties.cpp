#include "elements/cell_properties.h"

namespace ooxml {

bool CellProperties::IsSet() const {
  // A span and a direction count as given even where they write nothing (a
  // span of one column, the right-to-left direction).
  return verticalAlignment.IsSet() || textDirection.value != kUnset || verticalMerge.IsSet() ||
         gridSpan.value != kUnset || width.IsSet() || shading.IsSet() || borders.IsSet();
}

void CellProperties::WriteContent(WriteContext& context) const {
  // The schema's order of the cell properties.
  width.Write(context);
  gridSpan.Write(context);
  verticalMerge.Write(context);
  borders.Write(context);
  shading.Write(context);
  if (textDirection.value != kRightToLeftDirection) textDirection.Write(context);
  verticalAlignment.Write(context);
}

}  // namespace ooxml
