#include "elements/cell_shading.h"

namespace ooxml {

void CellShading::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  // "w:val" is required; colours without a pattern the table names are a
  // plain ("clear") fill.
  const char* patternName = TableName(kShadingPatterns, pattern);
  AddAttribute(node, "w:val", patternName ? patternName : kShadingPatterns[kClear]);
  AddAttribute(node, "w:color", HexColor{color});
  AddAttribute(node, "w:fill", HexColor{fill});
}

}  // namespace ooxml
