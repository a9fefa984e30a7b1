// "w:pBdr": the four border edges of a paragraph.
#pragma once

#include "elements/border.h"

namespace ooxml {

struct ParagraphBorder final : Element {
  ParagraphBorder() : Element("w:pBdr") {}
  Border top{"w:top"};
  Border left{"w:left"};
  Border bottom{"w:bottom"};
  Border right{"w:right"};

  bool IsSet() const override {
    return top.IsSet() || left.IsSet() || bottom.IsSet() || right.IsSet();
  }

 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override;
};

}  // namespace ooxml
