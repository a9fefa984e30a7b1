#include "parts/wordprocessingml_doc_props.h"

#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLDocProps::WordProcessingMLDocProps()
    : WordProcessingMLPart(uri::kTypeCoreProperties, uri::kRelCoreProperties, "/docProps/core.xml", "rId2") {}

XmlDoc WordProcessingMLDocProps::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  return NewPartDocument("cp:coreProperties", nullptr);
}

}  // namespace ooxml
