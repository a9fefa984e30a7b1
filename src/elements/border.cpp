#include "elements/border.h"

namespace ooxml {

void Border::WriteContent(WriteContext& context) const {
  const char* styleName = TableName(kBorderStyles, style);
  // "w:val" is required: an edge without a line width, or without a style
  // the schema can name, is written as no line at all.
  if (!styleName || (size != kUnset && size <= 0)) {
    AddAttribute(context.out, "w:val", "none");
    return;
  }
  if (valueFirst) AddAttribute(context.out, "w:val", styleName);
  AddAttribute(context.out, "w:sz", NonNegative{size});
  AddAttribute(context.out, "w:space", NonNegative{space});
  AddAttribute(context.out, "w:color", HexColor{color});
  if (!valueFirst) AddAttribute(context.out, "w:val", styleName);
}

}  // namespace ooxml
