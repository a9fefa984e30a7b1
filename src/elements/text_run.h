// "w:r": a run of text with its character formatting and content.
#pragma once

#include "elements/families.h"
#include "elements/run_properties.h"

namespace ooxml {

class TextRun : public Element {
 public:
  TextRun() : Element("w:r") {}
  RunProperties runProperties;
  ElementList content;
  bool empty = true;
 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override;
};

}  // namespace ooxml
