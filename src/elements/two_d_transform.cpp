/*
 * Writes a picture's position and size, position first because the schema of "a:xfrm" fixes that
 * order.
 */
#include "elements/two_d_transform.h"

#include "elements/attribute.h"

namespace ooxml {

void Offset::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "x", x);
  AddAttribute(context.out, "y", y);
}

void TwoDTransform::WriteContent(WriteContext& context) const {
  offset.Write(context);
  size.Write(context);
}

}  // namespace ooxml
