#include "parts/wordprocessingml_styles.h"

#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLStyles::WordProcessingMLStyles()
    : WordProcessingMLPart(uri::kTypeStyles, uri::kRelStyles, "/word/styles.xml", "styleId") {}

XmlDoc WordProcessingMLStyles::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  return NewPartDocument("w:styles", nullptr);
}

bool WordProcessingMLStyles::KeepsRunFonts(int32_t) const { return false; }

std::string WordProcessingMLStyles::CharacterStyleReference(int32_t) const { return {}; }

}  // namespace ooxml
