// "w:pict": the run content that wraps a legacy VML drawing (a text box's
// shape or a line). Made on the fly by the shapes that write themselves.
#pragma once

#include "elements/families.h"

namespace ooxml {

struct Picture final : NameOnlyElement {
  Picture() : NameOnlyElement("w:pict") {}
};

}  // namespace ooxml
