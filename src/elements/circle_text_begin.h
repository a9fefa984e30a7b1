// The start of circled text: an empty "w:r" and no field. The paragraph is
// marked, and the text box around it becomes an oval.
#pragma once

#include "elements/form_object_begin.h"

namespace ooxml {

struct CircleTextBegin final : FormObjectBegin {
  CircleTextBegin() : FormObjectBegin("w:r", false) {}
};

}  // namespace ooxml
