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

void Margins::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:bottom", OrZero(bottom));
  AddAttribute(context.out, "w:top", OrZero(top));
  AddAttribute(context.out, "w:right", AtLeastZero(right));
  AddAttribute(context.out, "w:left", AtLeastZero(left));
  AddAttribute(context.out, "w:header", AtLeastZero(header));
  AddAttribute(context.out, "w:footer", AtLeastZero(footer));
  // The binding gutter is not part of the host's page setup.
  AddAttribute(context.out, "w:gutter", Always{0});
}

}  // namespace ooxml
