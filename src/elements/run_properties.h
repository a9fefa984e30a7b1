// "w:rPr": the character formatting of a run, a style or a list level.
#pragma once

#include "elements/families.h"

namespace ooxml {

class RunProperties : public Element {
 public:
  RunProperties() : Element("w:rPr") {}
 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override;
};

}  // namespace ooxml
