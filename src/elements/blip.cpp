/*
 * Writes the image reference and, when asked, a colour change whose two ends differ only in
 * opacity.
 */
#include "elements/blip.h"

#include "elements/attribute.h"

namespace ooxml {
namespace {

xmlNodePtr AddColor(xmlNodePtr parent, uint32_t color) {
  xmlNodePtr node = AddNode(parent, "a:srgbClr");
  // The mask keeps 0xFFFFFFFF from counting as unset, so it is written as FFFFFF.
  AddAttribute(node, "val", HexColor{color & 0xFFFFFFu});
  return node;
}

}  // namespace

void Blip::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "r:embed", relationshipId);
  if (!colorChange) return;
  // From the colour to the same colour with no opacity.
  xmlNodePtr change = AddNode(node, "a:clrChange");
  AddColor(AddNode(change, "a:clrFrom"), colorChangeColor);
  xmlNodePtr to = AddColor(AddNode(change, "a:clrTo"), colorChangeColor);
  AddAttribute(AddNode(to, "a:alpha"), "val", Always{0});
}

}  // namespace ooxml
