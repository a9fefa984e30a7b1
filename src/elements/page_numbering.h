// "w:pgNumType": where the page numbering of a section restarts.
#pragma once

#include "elements/attribute.h"

namespace ooxml {

struct PageNumbering final : Element {
  PageNumbering() : Element("w:pgNumType") {}
  int32_t start = 0;  // 0: the numbering continues
  bool IsSet() const override { return start != 0; }

 protected:
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "w:start", Always{start});
  }
};

}  // namespace ooxml
