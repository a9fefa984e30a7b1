#include "elements/body.h"

namespace ooxml {

void Body::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  if (sections.empty()) {
    AddNode(node, "w:sectPr");
    return;
  }
  for (const Section& section : sections) {
    for (const auto& child : section.children) child->Write(document, node);
    section.WriteProperties(document, node);
  }
}

}  // namespace ooxml
