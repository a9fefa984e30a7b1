/*
 * Writes the page width, height and orientation as attributes, and counts the element as set once
 * one of the three has been given.
 */
#include "elements/page_size.h"

#include "elements/attribute.h"

namespace ooxml {

bool PageSize::IsSet() const {
  return width != kUnset || height != kUnset || orientation != kUnset;
}

void PageSize::WriteContent(WriteContext& context) const {
  // Unsigned measures: less than 0 is written as 0.
  AddAttribute(context.out, "w:w", NonNegative{width});
  AddAttribute(context.out, "w:h", NonNegative{height});
  AddAttribute(context.out, "w:orient", TableName(kPageOrientations, orientation));
}

}  // namespace ooxml
