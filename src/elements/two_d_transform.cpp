/*
 * Writes a picture's offset as attributes, and its transform as nested child elements.
 */
#include "elements/two_d_transform.h"

#include "elements/attribute.h"

namespace ooxml {

void Offset::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "x", x);
  AddAttribute(node, "y", y);
}

void TwoDTransform::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  // DrawingML's schema fixes this order: a:off before a:ext.
  offset.Write(document, node);
  size.Write(document, node);
}

}  // namespace ooxml
