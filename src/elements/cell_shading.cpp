#include "elements/cell_shading.h"

namespace ooxml {

void CellShading::WriteContent(WriteContext& context) const {
  // "w:val" is required; colours without a pattern the table names are a
  // plain ("clear") fill.
  const char* patternName = TableName(kShadingPatterns, pattern);
  AddAttribute(context.out, "w:val", patternName ? patternName : kShadingPatterns[kClear]);
  AddAttribute(context.out, "w:color", HexColor{color});
  AddAttribute(context.out, "w:fill", HexColor{fill});
}

}  // namespace ooxml
