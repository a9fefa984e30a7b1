/*
 * Writes character formatting as one node, or nothing when no property counts as set. The font
 * mode runs through both steps: IsSet uses it to decide whether a node is made, and Write then
 * uses it to leave out the fonts and the complex-script twins. The children are called in output
 * order.
 */
#include "elements/run_properties.h"

#include <string>

#include "parts/wordprocessingml_document.h"

namespace ooxml {
namespace {

// The complex-script twin of an on/off property, with its value.
template <class Twin>
void WriteTwin(WordProcessingMLDocument& document, xmlNodePtr node, int32_t value) {
  Twin twin;
  twin.value = value;
  twin.Write(document, node);
}

}  // namespace

bool RunProperties::IsSet(MainFont mainFont) const {
  // A sizeCs given alone makes no node, as it is not tested here.
  return (mainFont == MainFont::kKeep && fonts.IsSet()) || bold.IsSet() || italic.IsSet() ||
         strike->IsSet() || color.IsSet() || spacing->IsSet() || stretch->IsSet() ||
         verticalPosition->IsSet() || size.IsSet() || rtl.IsSet() || underline->IsSet() ||
         shading->IsSet() || verticalAlignment->IsSet() || language->IsSet() ||
         characterStyleId != kUnset;
}

xmlNodePtr RunProperties::Write(WordProcessingMLDocument& document, xmlNodePtr parent,
                                MainFont mainFont) const {
  // With kDrop and nothing but fonts given, this returns null and adds nothing to the parent.
  if (!IsSet(mainFont)) return nullptr;
  xmlNodePtr node = AddNode(parent, name);
  if (!node) return nullptr;

  if (characterStyleId >= 1) {
    const std::string style = document.styles.CharacterStyleReference(characterStyleId);
    if (!style.empty()) AddAttribute(AddNode(node, "w:rStyle"), "w:val", style);
  }
  const bool keepFont = mainFont == MainFont::kKeep;
  // The flag is part of the fonts, so kDrop also loses the bold, italic and size twins; rtl does
  // not depend on it.
  const bool complexScript = keepFont && fonts.complexScript;

  // The schema's order of the run properties.
  if (keepFont) fonts.Write(document, node);
  bold.Write(document, node);
  if (complexScript) WriteTwin<BoldCs>(document, node, bold.value);
  italic.Write(document, node);
  if (complexScript) WriteTwin<ItalicCs>(document, node, italic.value);
  strike->Write(document, node);
  color.Write(document, node);
  spacing->Write(document, node);
  stretch->Write(document, node);
  verticalPosition->Write(document, node);
  size.Write(document, node);
  if (complexScript) sizeCs.Write(document, node);
  underline->Write(document, node);
  shading->Write(document, node);
  verticalAlignment->Write(document, node);
  rtl.Write(document, node);
  language->Write(document, node);
  return node;
}

}  // namespace ooxml
