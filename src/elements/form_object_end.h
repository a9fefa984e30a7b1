// The field end of a check box or text input form field: a "w:r" holding
// the "end" field character.
#pragma once

#include "elements/field_char.h"

namespace ooxml {

struct FormObjectEnd final : Element {
  FormObjectEnd() : Element("w:r") {}

 protected:
  void WriteContent(WriteContext& context) const override {
    WriteFieldChar(context.out, "end");
  }
};

}  // namespace ooxml
