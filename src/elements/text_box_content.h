// "w:txbxContent": the paragraphs and tables of a text box, in order.
#pragma once

#include "elements/families.h"
#include "elements/paragraph.h"

namespace ooxml {

struct TextBoxContent final : ContainerElement {
  TextBoxContent() : ContainerElement("w:txbxContent") {}

 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override {
    WriteChildren(document, node);
    AddParagraphIfNone(children, node);
  }
};

}  // namespace ooxml
