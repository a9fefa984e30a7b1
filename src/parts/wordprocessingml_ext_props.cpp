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

void WordProcessingMLExtProps::WriteXml(WriteContext& context) const {
  XmlWriter& out = context.out;
  // The extended properties live in their own default namespace; the
  // unprefixed children are in it.
  StartPartRoot(out, "Properties", {{"xmlns", kExtendedPropertiesUri}});
  if (!manager.empty()) WriteTextElement(out, "Manager", manager);
  if (!company.empty()) WriteTextElement(out, "Company", company);
  EndPartRoot(out);
}

}  // namespace ooxml
