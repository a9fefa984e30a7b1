#include "elements/extent.h"

#include "elements/attribute.h"

namespace ooxml {

void Extent::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  // A size is never negative in the format; a negative one becomes the
  // smallest visible size.
  AddAttribute(node, "cx", Always{cx < 0 ? 1 : cx});
  AddAttribute(node, "cy", Always{cy < 0 ? 1 : cy});
}

}  // namespace ooxml
