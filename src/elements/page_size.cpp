/*
 * Turns a section's page measures and orientation index into attributes of one element, which
 * counts as set once any of the three is given.
 */
#include "elements/page_size.h"

#include "elements/attribute.h"

namespace ooxml {

bool PageSize::IsSet() const {
  return width != kUnset || height != kUnset || orientation != kUnset;
}

void PageSize::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  // Unsigned measures: less than 0 is written as 0.
  AddAttribute(node, "w:w", NonNegative{width});
  AddAttribute(node, "w:h", NonNegative{height});
  AddAttribute(node, "w:orient", TableName(kPageOrientations, orientation));
}

}  // namespace ooxml
