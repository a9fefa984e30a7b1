// "w:body": the sections of the main document, in the order they were added.
#pragma once

#include <deque>

#include "elements/section.h"

namespace ooxml {

class Body : public Element {
 public:
  Body() : Element("w:body") {}
  // The new section, as stored.
  Section& AddSection() { return sections.emplace_back(); }
  Section* LastSection() { return sections.empty() ? nullptr : &sections.back(); }
  // The last section; a body without one first gets a section with the
  // defaults (floating objects placed before the host's first section).
  Section& LastOrNewSection() { return sections.empty() ? AddSection() : sections.back(); }

  // By value; a deque keeps the addresses the insertion stack holds.
  std::deque<Section> sections;

  // The sections, with their blocks; never nothing.
  void WriteSections(WriteContext& context) const;
  // The same, destroying each block once written (Section::WriteReleasingBlocks).
  void WriteSectionsReleasingBlocks(WriteContext& context);

 protected:
  void WriteContent(WriteContext& context) const override { WriteSections(context); }
};

}  // namespace ooxml
