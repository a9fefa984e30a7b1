/*
 * Decides whether a paragraph gets a frame and writes the frame's attributes, turning the host's
 * codes into schema names through tables, so a `dropCap` of 1 becomes "drop".
 */
#include "elements/frame_properties.h"

namespace ooxml {

// `wrapAround` is not part of the test, so on its own it makes no frame.
bool FrameProperties::IsSet() const {
  // An anchor without a name sets nothing: an empty "w:framePr" would still
  // make a frame.
  return TableName(kDropCaps, dropCap) || TableName(kFrameAnchors, hAnchor) ||
         TableName(kFrameAnchors, vAnchor) || lines != kUnset || hSpace != kUnset ||
         vSpace != kUnset || width != kUnset || height != kUnset || x != kUnset || y != kUnset;
}

void FrameProperties::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:dropCap", TableName(kDropCaps, dropCap));
  AddAttribute(context.out, "w:hAnchor", TableName(kFrameAnchors, hAnchor));
  AddAttribute(context.out, "w:vAnchor", TableName(kFrameAnchors, vAnchor));
  AddAttribute(context.out, "w:x", x);
  AddAttribute(context.out, "w:y", y);
  // Sizes and gaps cannot be negative; x and y above can, for a frame left of or above its anchor.
  AddAttribute(context.out, "w:w", NonNegative{width});
  AddAttribute(context.out, "w:h", NonNegative{height});
  AddAttribute(context.out, "w:hSpace", NonNegative{hSpace});
  AddAttribute(context.out, "w:vSpace", NonNegative{vSpace});
  if (wrapAround) AddAttribute(context.out, "w:wrap", "around");
  AddAttribute(context.out, "w:lines", lines);
}

}  // namespace ooxml
