/*
 * Writes a break's kind and clearing by table name: a `type` of 1 gives "page".
 */
#include "elements/line_break.h"

#include "elements/attribute.h"

namespace ooxml {

void LineBreak::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:type", TableName(kBreakTypes, type));
  AddAttribute(context.out, "w:clear", TableName(kBreakClears, clear));
}

}  // namespace ooxml
