// "w:txbxContent": the paragraphs and tables of a text box, in order.
#pragma once

#include "elements/families.h"

namespace ooxml {

struct TextBoxContent final : ContainerElement {
  TextBoxContent() : ContainerElement("w:txbxContent") {}
};

}  // namespace ooxml
