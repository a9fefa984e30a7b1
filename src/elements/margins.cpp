#include "elements/margins.h"

#include "elements/attribute.h"

namespace ooxml {
namespace {

// Every attribute of "w:pgMar" is required by the schema, so a margin that is
// not given is written as 0 once the element is written at all.
Always OrZero(int32_t value) { return Always{value == kUnset ? 0 : value}; }

}  // namespace

bool Margins::IsSet() const {
  return top != kUnset || bottom != kUnset || header != kUnset || footer != kUnset ||
         left != kUnset || right != kUnset;
}

void Margins::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:bottom", OrZero(bottom));
  AddAttribute(node, "w:top", OrZero(top));
  AddAttribute(node, "w:right", OrZero(right));
  AddAttribute(node, "w:left", OrZero(left));
  AddAttribute(node, "w:header", OrZero(header));
  AddAttribute(node, "w:footer", OrZero(footer));
  // The binding gutter is not part of the host's page setup.
  AddAttribute(node, "w:gutter", Always{0});
}

}  // namespace ooxml
