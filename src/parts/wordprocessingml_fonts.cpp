#include "parts/wordprocessingml_fonts.h"

#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLFonts::WordProcessingMLFonts()
    : WordProcessingMLPart(uri::kTypeFontTable, uri::kRelFontTable, "/word/fontTable.xml", "fId") {}

XmlDoc WordProcessingMLFonts::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  return NewPartDocument("w:fonts", nullptr);
}

}  // namespace ooxml
