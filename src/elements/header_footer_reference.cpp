/*
 * Writes which pages a header or footer applies to and the relationship that leads to it.
 */
#include "elements/header_footer_reference.h"

#include "elements/attribute.h"

namespace ooxml {

bool HeaderFooterReference::IsSet() const {
  return !relationshipId.empty() && TableName(kReferenceTypes, type) != nullptr;
}

void HeaderFooterReference::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  // Code 1 gives "first", 4 gives "even" and the other six give "default".
  AddAttribute(node, "w:type", TableName(kReferenceTypes, type));
  AddAttribute(node, "r:id", relationshipId);
}

}  // namespace ooxml
