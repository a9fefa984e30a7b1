// "w:body": the sections of the main document, in order.
#pragma once

#include <deque>

#include "elements/section.h"

namespace ooxml {

class Body : public Element {
 public:
  Body() : Element("w:body") {}
  Section& AddSection() { return sections.emplace_back(); }
  Section* LastSection() { return sections.empty() ? nullptr : &sections.back(); }

  // By value; a deque keeps the addresses the insertion stack holds.
  std::deque<Section> sections;

 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override;
};

}  // namespace ooxml
