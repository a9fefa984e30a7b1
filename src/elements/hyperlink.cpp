/*
 * Writes a link's relationship through the base class, then its bookmark, if any.
 */
#include "elements/hyperlink.h"


namespace ooxml {

void HyperLink::WriteContent(WriteContext& context) const {
  StringElement::WriteContent(context);
  if (!anchor.empty()) AddAttribute(context.out, "w:anchor", context.BookmarkAnchor(anchor));
}

}  // namespace ooxml
