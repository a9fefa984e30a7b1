// "w:p": a paragraph; everything in it comes wrapped in a run.
#pragma once

#include <memory>
#include <vector>

#include "elements/paragraph_properties.h"
#include "elements/text_run.h"

namespace ooxml {

class Paragraph : public Element {
 public:
  Paragraph() : Element("w:p") {}
  ParagraphProperties paragraphProperties;
  std::vector<std::unique_ptr<TextRun>> children;
 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override;
};

}  // namespace ooxml
