#include "elements/paragraph_properties.h"


namespace ooxml {

bool ParagraphProperties::IsSet() const {
  // The style and the outline level alone do not make the properties set;
  // a page break "off" does.
  return bidi.IsSet() || pageBreakBefore.value != kUnset || (!noFrame && frame->IsSet()) ||
         numbering->IsSet() || borders->IsSet() || shading->IsSet() || tabs->IsSet() ||
         spacing.IsSet() || (!noIndentation && indentation.IsSet()) || justify.IsSet() ||
         textAlignment.IsSet() || runProperties->IsSet();
}

void ParagraphProperties::WriteContent(WriteContext& context) const {
  // A number no style is registered under names nothing: no "w:pStyle".
  // A registered style keeps its reference, even one made from an empty name.
  if (styleId >= 1 && !styleDefinition && context.HasParagraphStyle(styleId)) {
    WriteEmptyWith(context.out, "w:pStyle", "w:val",
                   AlwaysText{context.ParagraphStyleReference(styleId)});
  }
  // The schema's order of the paragraph properties.
  pageBreakBefore.Write(context);
  if (!noFrame) frame->Write(context);
  numbering->Write(context);
  borders->Write(context);
  shading->Write(context);
  tabs->Write(context);
  bidi.Write(context);
  spacing.Write(context);
  if (!noIndentation) indentation.Write(context);
  justify.Write(context);
  textAlignment.Write(context);
  outlineLevel.Write(context);
  if (styleDefinition) return;
  // The mark of a paragraph whose style does not keep run fonts takes the
  // style's font, as the paragraph's runs do.
  const bool dropFont = styleId >= 1 && !context.KeepsRunFonts(styleId);
  runProperties->Write(context,
                       dropFont ? RunProperties::MainFont::kDrop : RunProperties::MainFont::kKeep);
}

}  // namespace ooxml
