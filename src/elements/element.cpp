#include "elements/element.h"

#include <new>

#include "elements/xml_names.h"

namespace ooxml {

xmlNodePtr Element::Write(WordProcessingMLDocument& document, xmlNodePtr parent) const {
  if (!IsSet()) return nullptr;
  xmlNodePtr node = AddNode(parent, name);
  if (node) WriteContent(document, node);
  return node;
}

// A node or text that libxml2 cannot make would be missing from a part that
// is then saved as if complete: the failure throws instead, and the
// exported call reports it.
xmlNodePtr AddNode(xmlNodePtr parent, const char* name) {
  if (!parent || !name) return nullptr;
  // A name from the document's dictionary is taken as it is (xmlFreeNode
  // leaves the dictionary's strings alone).
  xmlNodePtr node = nullptr;
  if (const xmlChar* interned = InternedName(parent->doc, name)) {
    node = xmlNewDocNodeEatName(parent->doc, nullptr, const_cast<xmlChar*>(interned), nullptr);
    if (node) xmlAddChild(parent, node);
  } else {
    node = xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
  }
  if (!node) throw std::bad_alloc();
  return node;
}

// Every node gets its text in one piece, so the new text node is never
// merged into an earlier one (a merge that runs out of memory says nothing).
void AddText(xmlNodePtr node, std::string_view text) {
  if (!node || text.empty()) return;
  xmlNodePtr content = xmlNewDocTextLen(node->doc, reinterpret_cast<const xmlChar*>(text.data()),
                                        static_cast<int>(text.size()));
  // A text node whose copy of the text failed comes back without content.
  if (!content) throw std::bad_alloc();
  xmlAddChild(node, content);
  if (!content->content) throw std::bad_alloc();
}

}  // namespace ooxml
