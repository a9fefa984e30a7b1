/*
 * Decides whether there is character formatting to write and writes it as one element. Both steps
 * take the same main-font choice, so a run whose only property is a dropped font yields no element
 * at all.
 */
#include "elements/run_properties.h"

#include <string>


namespace ooxml {
namespace {

// The complex-script twin of an on/off property, with its value.
template <class Twin>
void WriteTwin(WriteContext& context, int32_t value) {
  Twin twin;
  twin.value = value;
  twin.Write(context);
}

}  // namespace

bool RunProperties::IsSet(MainFont mainFont) const {
  return (mainFont == MainFont::kKeep && fonts.IsSet()) || bold.IsSet() || italic.IsSet() ||
         strike.IsSet() || color.IsSet() || spacing.IsSet() || stretch.IsSet() ||
         verticalPosition.IsSet() || size.IsSet() || rtl.IsSet() || underline.IsSet() ||
         shading->IsSet() || verticalAlignment.IsSet() || language->IsSet() ||
         characterStyleId != kUnset;
}

bool RunProperties::Write(WriteContext& context, MainFont mainFont) const {
  if (!IsSet(mainFont)) return false;
  XmlWriter& out = context.out;
  out.Start(name);
  if (characterStyleId >= 1) {
    const std::string style = context.CharacterStyleReference(characterStyleId);
    // A style number without a reference is passed over, but the element is already open by then
    // and the other properties still follow.
    if (!style.empty()) WriteEmptyWith(out, "w:rStyle", "w:val", style);
  }
  const bool keepFont = mainFont == MainFont::kKeep;
  // Dropping the main font also switches off the complex-script twins of bold, italic and size,
  // even when the flag is set.
  const bool complexScript = keepFont && fonts.complexScript;

  // The schema's order of the run properties.
  if (keepFont) fonts.Write(context);
  bold.Write(context);
  if (complexScript) WriteTwin<BoldCs>(context, bold.value);
  italic.Write(context);
  if (complexScript) WriteTwin<ItalicCs>(context, italic.value);
  strike.Write(context);
  color.Write(context);
  spacing.Write(context);
  stretch.Write(context);
  verticalPosition.Write(context);
  size.Write(context);
  // Unlike the bold and italic twins, this one has a stored value of its own and does not repeat
  // the size above.
  if (complexScript) sizeCs.Write(context);
  underline.Write(context);
  shading->Write(context);
  verticalAlignment.Write(context);
  rtl.Write(context);
  language->Write(context);
  out.End();
  return true;
}

}  // namespace ooxml
