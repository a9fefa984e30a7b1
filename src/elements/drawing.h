// "w:drawing": an inline picture in a run.
#pragma once

#include "elements/families.h"
#include "elements/inline_drawing.h"

namespace ooxml {

struct Drawing final : SingleChildElement<InlineDrawing> { Drawing() : SingleChildElement("w:drawing") {} };

}  // namespace ooxml
