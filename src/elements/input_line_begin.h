// The field begin of a text input form field: three runs (the begin with
// the form field data, the "FORMTEXT" instruction, the separator). The
// input's default text follows as the paragraph's next runs. A run holds it
// as its replacement.
#pragma once

#include <string>

#include "elements/form_object_begin.h"

namespace ooxml {

class InputLineBegin final : public FormObjectBegin {
 public:
  InputLineBegin() : FormObjectBegin("w:r", true) {}

  // Appends the three runs under `parent` and returns the last.
  bool Write(WriteContext& context) const override;

  std::string fieldName;       // UTF-8; none when empty
  int32_t maxLength = kUnset;  // characters
};

}  // namespace ooxml
