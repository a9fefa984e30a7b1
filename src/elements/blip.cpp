#include "elements/blip.h"

#include "elements/attribute.h"

namespace ooxml {
namespace {

// "a:srgbClr" of `color` inside `holder`, with `alpha` inside it when set.
void WriteColor(XmlWriter& out, const char* holder, uint32_t color, bool transparent) {
  out.Start(holder);
  out.Start("a:srgbClr");
  AddAttribute(out, "val", HexColor{color & 0xFFFFFFu});
  if (transparent) WriteEmptyWith(out, "a:alpha", "val", Always{0});
  out.End();
  out.End();
}

}  // namespace

void Blip::WriteContent(WriteContext& context) const {
  XmlWriter& out = context.out;
  AddAttribute(out, "r:embed", relationshipId);
  if (!colorChange) return;
  // From the colour to the same colour with no opacity.
  out.Start("a:clrChange");
  WriteColor(out, "a:clrFrom", colorChangeColor, false);
  WriteColor(out, "a:clrTo", colorChangeColor, true);
  out.End();
}

}  // namespace ooxml
