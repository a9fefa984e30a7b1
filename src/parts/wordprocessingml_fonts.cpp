#include "parts/wordprocessingml_fonts.h"

#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLFonts::WordProcessingMLFonts()
    : WordProcessingMLPart(uri::kTypeFontTable, uri::kRelFontTable, "/word/fontTable.xml", "fId") {}

void WordProcessingMLFonts::RegisterFont(const Font& font) {
  if (font.name.empty()) return;
  fonts.try_emplace(font.name, font);
}

XmlDoc WordProcessingMLFonts::BuildXml(WordProcessingMLDocument& document, Package*, const char*) {
  xmlNodePtr root = nullptr;
  XmlDoc doc = NewPartDocument("w:fonts", &root);
  for (const auto& [name, font] : fonts) font.Write(document, root);
  return doc;
}

}  // namespace ooxml
