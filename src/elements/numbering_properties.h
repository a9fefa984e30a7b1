// "w:numPr": the list a paragraph belongs to and its level in that list.
#pragma once

#include "elements/families.h"

namespace ooxml {

struct NumberingLevel final : IntegerElement<NumberingLevel> {
  static constexpr const char* kName = "w:ilvl";
};
// The numbering instance id ("w:num" of the numbering part) as text.
struct ReferencedNumberingElement final : StringElement {
  ReferencedNumberingElement() : StringElement("w:numId") {}
};

struct NumberingProperties final : Element {
  NumberingProperties() : Element("w:numPr") {}
  NumberingLevel level;
  ReferencedNumberingElement instance;

  bool IsSet() const override { return level.IsSet() || instance.IsSet(); }

 protected:
  void WriteContent(WriteContext& context) const override {
    level.Write(context);
    instance.Write(context);
  }
};

}  // namespace ooxml
