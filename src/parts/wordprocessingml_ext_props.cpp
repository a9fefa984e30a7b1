#include "parts/wordprocessingml_ext_props.h"

#include "elements/element.h"
#include "parts/namespaces.h"

namespace ooxml {
namespace {

constexpr char kExtendedPropertiesUri[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";

}  // namespace

WordProcessingMLExtProps::WordProcessingMLExtProps()
    : WordProcessingMLPart(uri::kTypeExtendedProperties, uri::kRelExtendedProperties, "/docProps/app.xml", "rId3") {}

XmlDoc WordProcessingMLExtProps::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  xmlNodePtr root = nullptr;
  XmlDoc doc = NewPartDocument("Properties", &root);
  // The extended properties live in their own default namespace; the
  // unprefixed children are in it.
  DeclareNamespace(root, kExtendedPropertiesUri, nullptr);
  if (!manager.empty()) AddText(AddNode(root, "Manager"), manager);
  if (!company.empty()) AddText(AddNode(root, "Company"), company);
  return doc;
}

}  // namespace ooxml
