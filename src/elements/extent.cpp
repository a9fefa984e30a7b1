#include "elements/extent.h"

#include "elements/attribute.h"

namespace ooxml {

void Extent::WriteContent(WriteContext& context) const {
  // A size is never negative in the format; a negative one becomes the
  // smallest visible size.
  AddAttribute(context.out, "cx", Always{cx < 0 ? 1 : cx});
  AddAttribute(context.out, "cy", Always{cy < 0 ? 1 : cy});
}

}  // namespace ooxml
