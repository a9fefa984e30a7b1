/*
 * Writes a section's column settings as attributes, then its columns as child elements.
 */
#include "elements/columns.h"

#include "elements/attribute.h"

namespace ooxml {
namespace {

// Keeps unset (-1) apart from off (0): -1 gives null, 0 gives "0", and other values, even -2, give
// "1".
const char* OneOrZero(int32_t flag) {
  if (flag == kUnset) return nullptr;
  return flag != 0 ? "1" : "0";
}

}  // namespace

// Widths and spaces are unsigned measures: less than 0 is written as 0.
void Column::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:w", NonNegative{width});
  AddAttribute(context.out, "w:space", NonNegative{space});
}

void Columns::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:sep", OneOrZero(separator));
  AddAttribute(context.out, "w:num", Always{static_cast<int32_t>(items.size())});
  AddAttribute(context.out, "w:space", NonNegative{space});
  AddAttribute(context.out, "w:equalWidth", OneOrZero(equalWidth));
  // Last: the base writes the children, after which the writer takes no attribute.
  ValueListElement::WriteContent(context);
}

}  // namespace ooxml
