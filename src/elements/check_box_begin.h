// The field begin of a check box form field: a "w:r" holding the begin with
// the form field data and the "FORMCHECKBOX" instruction. A run holds it
// as its replacement.
#pragma once

#include <string>

#include "elements/form_object_begin.h"

namespace ooxml {

class CheckBoxBegin final : public FormObjectBegin {
 public:
  CheckBoxBegin() : FormObjectBegin("w:r", true) {}

  std::string fieldName;  // UTF-8; none when empty
  int32_t size = kUnset;  // half-points; a negative size is automatic

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
