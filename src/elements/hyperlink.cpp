/*
 * Writes a link's relationship through the base class, then an internal link's bookmark by its
 * name in the document.
 */
#include "elements/hyperlink.h"

#include "parts/wordprocessingml_document.h"

namespace ooxml {

void HyperLink::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  StringElement::WriteContent(document, node);
  if (!anchor.empty()) AddAttribute(node, "w:anchor", document.bookmarks.AnchorFor(anchor));
}

}  // namespace ooxml
