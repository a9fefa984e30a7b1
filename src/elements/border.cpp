#include "elements/border.h"

namespace ooxml {

void Border::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  const char* styleName = TableName(kBorderStyles, style);
  // "w:val" is required: an edge without a line width, or without a style
  // the schema can name, is written as no line at all.
  if (!styleName || (size != kUnset && size <= 0)) {
    AddAttribute(node, "w:val", "none");
    return;
  }
  if (valueFirst) AddAttribute(node, "w:val", styleName);
  AddAttribute(node, "w:sz", NonNegative{size});
  AddAttribute(node, "w:space", NonNegative{space});
  AddAttribute(node, "w:color", HexColor{color});
  if (!valueFirst) AddAttribute(node, "w:val", styleName);
}

}  // namespace ooxml
