#include "elements/element.h"

#include "elements/xml_names.h"

namespace ooxml {

xmlNodePtr Element::Write(WordProcessingMLDocument& document, xmlNodePtr parent) const {
  if (!IsSet()) return nullptr;
  xmlNodePtr node = AddNode(parent, name);
  if (node) WriteContent(document, node);
  return node;
}

xmlNodePtr AddNode(xmlNodePtr parent, const char* name) {
  if (!parent || !name) return nullptr;
  // A name from the document's dictionary is taken as it is (xmlFreeNode
  // leaves the dictionary's strings alone).
  if (const xmlChar* interned = InternedName(parent->doc, name)) {
    xmlNodePtr node = xmlNewDocNodeEatName(parent->doc, nullptr, const_cast<xmlChar*>(interned), nullptr);
    return node ? xmlAddChild(parent, node) : nullptr;
  }
  return xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
}

void AddText(xmlNodePtr node, std::string_view text) {
  if (!node || text.empty()) return;
  xmlNodeAddContentLen(node, reinterpret_cast<const xmlChar*>(text.data()),
                       static_cast<int>(text.size()));
}

}  // namespace ooxml
