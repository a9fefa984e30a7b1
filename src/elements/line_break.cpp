/*
 * Writes a break's kind and clearing by looking both codes up in their tables.
 */
#include "elements/line_break.h"

#include "elements/attribute.h"

namespace ooxml {

void LineBreak::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:type", TableName(kBreakTypes, type));
  AddAttribute(node, "w:clear", TableName(kBreakClears, clear));
}

}  // namespace ooxml
