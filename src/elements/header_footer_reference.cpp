/*
 * Writes a section's link to a header or footer part, turning the visibility code into a page
 * type: 4 gives "even".
 */
#include "elements/header_footer_reference.h"

#include "elements/attribute.h"

namespace ooxml {

bool HeaderFooterReference::IsSet() const {
  return !relationshipId.empty() && TableName(kReferenceTypes, type) != nullptr;
}

void HeaderFooterReference::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:type", TableName(kReferenceTypes, type));
  AddAttribute(context.out, "r:id", relationshipId);
}

}  // namespace ooxml
