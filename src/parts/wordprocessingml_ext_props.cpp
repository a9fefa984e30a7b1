#include "parts/wordprocessingml_ext_props.h"

#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLExtProps::WordProcessingMLExtProps()
    : WordProcessingMLPart(uri::kTypeExtendedProperties, uri::kRelExtendedProperties, "/docProps/app.xml", "rId3") {}

XmlDoc WordProcessingMLExtProps::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  xmlNodePtr root = nullptr;
  XmlDoc doc = NewPartDocument("Properties", &root);
  // The extended properties live in their own default namespace.
  xmlNewNs(root, reinterpret_cast<const xmlChar*>(
                     "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"),
           nullptr);
  return doc;
}

}  // namespace ooxml
