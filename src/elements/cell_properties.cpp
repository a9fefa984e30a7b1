#include "elements/cell_properties.h"

namespace ooxml {

bool CellProperties::IsSet() const {
  // A span and a direction count as given even where they write nothing (a
  // span of one column, the right-to-left direction).
  return verticalAlignment.IsSet() || textDirection.value != kUnset || verticalMerge.IsSet() ||
         gridSpan.value != kUnset || width.IsSet() || shading.IsSet() || borders.IsSet();
}

void CellProperties::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  // The schema's order of the cell properties.
  width.Write(document, node);
  gridSpan.Write(document, node);
  verticalMerge.Write(document, node);
  borders.Write(document, node);
  shading.Write(document, node);
  if (textDirection.value != kRightToLeftDirection) textDirection.Write(document, node);
  verticalAlignment.Write(document, node);
}

}  // namespace ooxml
