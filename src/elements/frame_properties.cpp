/*
 * Tells whether a paragraph carries frame or drop cap settings and writes them as attributes of
 * one node.
 */
#include "elements/frame_properties.h"

namespace ooxml {

// wrapAround is not tested, so it does not make the properties set on its own. A dropCap of 0
// does, since its table entry "none" is a non-null string.
bool FrameProperties::IsSet() const {
  // An anchor without a name sets nothing: an empty "w:framePr" would still
  // make a frame.
  return TableName(kDropCaps, dropCap) || TableName(kFrameAnchors, hAnchor) ||
         TableName(kFrameAnchors, vAnchor) || lines != kUnset || hSpace != kUnset ||
         vSpace != kUnset || width != kUnset || height != kUnset || x != kUnset || y != kUnset;
}

void FrameProperties::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:dropCap", TableName(kDropCaps, dropCap));
  AddAttribute(node, "w:hAnchor", TableName(kFrameAnchors, hAnchor));
  AddAttribute(node, "w:vAnchor", TableName(kFrameAnchors, vAnchor));
  // The position may be negative, so x and y go without the NonNegative wrapper that sizes and
  // distances get.
  AddAttribute(node, "w:x", x);
  AddAttribute(node, "w:y", y);
  AddAttribute(node, "w:w", NonNegative{width});
  AddAttribute(node, "w:h", NonNegative{height});
  AddAttribute(node, "w:hSpace", NonNegative{hSpace});
  AddAttribute(node, "w:vSpace", NonNegative{vSpace});
  if (wrapAround) AddAttribute(node, "w:wrap", "around");
  AddAttribute(node, "w:lines", lines);
}

}  // namespace ooxml
