#include "parts/wordprocessingml_footnotes.h"

#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLFootnotes::WordProcessingMLFootnotes()
    : WordProcessingMLPart(uri::kTypeFootnotes, uri::kRelFootnotes, "/word/footnotes.xml", "footnotesId") {}

XmlDoc WordProcessingMLFootnotes::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  return NewPartDocument("w:footnotes", nullptr);
}

}  // namespace ooxml
