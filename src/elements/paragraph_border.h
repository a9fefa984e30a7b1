// "w:pBdr": the four border edges of a paragraph.
#pragma once

#include "elements/border.h"

namespace ooxml {

struct ParagraphBorder final : SidesElement<Border> { ParagraphBorder() : SidesElement("w:pBdr", false) {} };

}  // namespace ooxml
