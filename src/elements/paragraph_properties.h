// "w:pPr": the formatting of a paragraph, a style or a list level.
#pragma once

#include "elements/families.h"

namespace ooxml {

class ParagraphProperties : public Element {
 public:
  ParagraphProperties() : Element("w:pPr") {}
 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override;
};

}  // namespace ooxml
