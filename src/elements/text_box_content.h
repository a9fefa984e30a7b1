// "w:txbxContent": the paragraphs and tables of a text box, in order.
#pragma once

#include "elements/families.h"
#include "elements/paragraph.h"

namespace ooxml {

struct TextBoxContent final : ContainerElement {
  TextBoxContent() : ContainerElement("w:txbxContent") {}

 protected:
  void WriteContent(WriteContext& context) const override {
    WriteChildren(context);
    AddParagraphIfNone(children, context.out);
  }
};

}  // namespace ooxml
