/*
 * Writes the attributes of a column list and of its columns, with the list's own attributes set
 * before the child nodes are added.
 */
#include "elements/columns.h"

#include "elements/attribute.h"

namespace ooxml {
namespace {

// Keeps three states apart: -1 gives null, 0 gives "0", and another value such as 5 gives "1".
const char* OneOrZero(int32_t flag) {
  if (flag == kUnset) return nullptr;
  return flag != 0 ? "1" : "0";
}

}  // namespace

// Widths and spaces are unsigned measures: less than 0 is written as 0.
void Column::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:w", NonNegative{width});
  AddAttribute(node, "w:space", NonNegative{space});
}

void Columns::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  AddAttribute(node, "w:sep", OneOrZero(separator));
  // Counts a column with neither width nor space too, though it writes no "w:col".
  AddAttribute(node, "w:num", Always{static_cast<int32_t>(items.size())});
  AddAttribute(node, "w:space", NonNegative{space});
  AddAttribute(node, "w:equalWidth", OneOrZero(equalWidth));
  ValueListElement::WriteContent(document, node);
}

}  // namespace ooxml
