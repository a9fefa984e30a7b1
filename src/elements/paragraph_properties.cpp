#include "elements/paragraph_properties.h"

#include "parts/wordprocessingml_document.h"

namespace ooxml {

bool ParagraphProperties::IsSet() const {
  // The style and the outline level alone do not make the properties set;
  // a page break "off" does.
  return bidi.IsSet() || pageBreakBefore.value != kUnset || (!noFrame && frame->IsSet()) ||
         numbering->IsSet() || borders->IsSet() || shading.IsSet() || tabs.IsSet() ||
         spacing.IsSet() || (!noIndentation && indentation.IsSet()) || justify.IsSet() ||
         textAlignment.IsSet() || runProperties->IsSet();
}

void ParagraphProperties::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  const WordProcessingMLStyles& styles = document.styles;
  // A number no style is registered under names nothing: no "w:pStyle".
  // A registered style keeps its reference, even one made from an empty name.
  if (styleId >= 1 && !styleDefinition && styles.ParagraphStyles().count(styleId)) {
    AddAttribute(AddNode(node, "w:pStyle"), "w:val", AlwaysText{styles.ParagraphStyleReference(styleId)});
  }
  // The schema's order of the paragraph properties.
  pageBreakBefore.Write(document, node);
  if (!noFrame) frame->Write(document, node);
  numbering->Write(document, node);
  borders->Write(document, node);
  shading.Write(document, node);
  tabs.Write(document, node);
  bidi.Write(document, node);
  spacing.Write(document, node);
  if (!noIndentation) indentation.Write(document, node);
  justify.Write(document, node);
  textAlignment.Write(document, node);
  outlineLevel.Write(document, node);
  if (styleDefinition) return;
  // The mark of a paragraph whose style does not keep run fonts takes the
  // style's font, as the paragraph's runs do.
  const bool dropFont = styleId >= 1 && !styles.KeepsRunFonts(styleId);
  runProperties->Write(document, node,
                       dropFont ? RunProperties::MainFont::kDrop : RunProperties::MainFont::kKeep);
}

}  // namespace ooxml
