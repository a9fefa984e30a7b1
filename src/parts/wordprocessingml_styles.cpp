#include "parts/wordprocessingml_styles.h"

#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLStyles::WordProcessingMLStyles()
    : WordProcessingMLPart(uri::kTypeStyles, uri::kRelStyles, "/word/styles.xml", "styleId") {}

XmlDoc WordProcessingMLStyles::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  return NewPartDocument("w:styles", nullptr);
}

}  // namespace ooxml
