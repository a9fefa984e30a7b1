// "w:sectPr": a section of the body with its page setup. It is also the
// content container of the section's paragraphs and tables.
#pragma once

#include "elements/families.h"

namespace ooxml {

class Section : public ContainerElement {
 public:
  Section() : ContainerElement("w:sectPr") {}
  // Writes the section's properties node under `parent`.
  xmlNodePtr WriteProperties(WordProcessingMLDocument& document, xmlNodePtr parent) const;
};

}  // namespace ooxml
