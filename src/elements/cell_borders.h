// "w:tcBorders": the four border edges of a table cell; each edge writes its
// line style first.
#pragma once

#include "elements/border.h"

namespace ooxml {

struct CellBorders final : SidesElement<Border> { CellBorders() : SidesElement("w:tcBorders", true) {} };

}  // namespace ooxml
