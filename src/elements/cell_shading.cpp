#include "elements/cell_shading.h"

namespace ooxml {

void CellShading::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:val", TableName(kShadingPatterns, pattern));
  AddAttribute(node, "w:color", HexColor{color});
  AddAttribute(node, "w:fill", HexColor{fill});
}

}  // namespace ooxml
