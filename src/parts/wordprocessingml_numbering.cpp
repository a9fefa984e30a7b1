#include "parts/wordprocessingml_numbering.h"

#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLNumbering::WordProcessingMLNumbering()
    : WordProcessingMLPart(uri::kTypeNumbering, uri::kRelNumbering, "/word/numbering.xml", "nId") {}

XmlDoc WordProcessingMLNumbering::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  return NewPartDocument("w:numbering", nullptr);
}

}  // namespace ooxml
