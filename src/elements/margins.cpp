#include "elements/margins.h"

#include "elements/attribute.h"

namespace ooxml {
namespace {

// Every attribute of "w:pgMar" is required by the schema, so a margin that is
// not given is written as 0 once the element is written at all.
Always OrZero(int32_t value) { return Always{value == kUnset ? 0 : value}; }
// Only the top and bottom margins may be negative (the text then overlaps
// the header or footer); the others are unsigned measures and are written
// as 0 when the host gives less.
Always AtLeastZero(int32_t value) { return Always{value < 0 ? 0 : value}; }

}  // namespace

bool Margins::IsSet() const {
  return top != kUnset || bottom != kUnset || header != kUnset || footer != kUnset ||
         left != kUnset || right != kUnset;
}

void Margins::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:bottom", OrZero(bottom));
  AddAttribute(node, "w:top", OrZero(top));
  AddAttribute(node, "w:right", AtLeastZero(right));
  AddAttribute(node, "w:left", AtLeastZero(left));
  AddAttribute(node, "w:header", AtLeastZero(header));
  AddAttribute(node, "w:footer", AtLeastZero(footer));
  // The binding gutter is not part of the host's page setup.
  AddAttribute(node, "w:gutter", Always{0});
}

}  // namespace ooxml
