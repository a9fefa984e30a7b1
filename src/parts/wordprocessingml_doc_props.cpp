/*
 * Writes the core properties part in one pass: the root with two extra namespace declarations, the
 * text properties in a fixed order, then two timestamps taken from a single clock reading. The
 * values are public fields read only during that pass, so they must be set before WriteXml runs.
 */
#include "parts/wordprocessingml_doc_props.h"


#include "elements/attribute.h"
#include "host/host.h"
#include "parts/namespaces.h"

namespace ooxml {
namespace {

constexpr char kDublinCoreTermsUri[] = "http://purl.org/dc/terms/";
constexpr char kSchemaInstanceUri[] = "http://www.w3.org/2001/XMLSchema-instance";

void AddTextChild(XmlWriter& out, const char* name, const std::string& text) {
  if (!text.empty()) WriteTextElement(out, name, text);
}

void AddDateTime(XmlWriter& out, const char* name, const char* text) {
  out.Start(name);
  // The value of xsi:type is itself a prefixed name, so both "xsi" and "dcterms" must be in scope
  // here; WriteXml declares them on the root.
  AddAttribute(out, "xsi:type", "dcterms:W3CDTF");
  out.Text(text);
  out.End();
}

}  // namespace

WordProcessingMLDocProps::WordProcessingMLDocProps()
    : WordProcessingMLPart(uri::kTypeCoreProperties, uri::kRelCoreProperties, "/docProps/core.xml", "rId2") {}

void WordProcessingMLDocProps::WriteXml(WriteContext& context) const {
  XmlWriter& out = context.out;
  StartPartRoot(out, "cp:coreProperties",
                {{"xmlns:dcterms", kDublinCoreTermsUri}, {"xmlns:xsi", kSchemaInstanceUri}});
  AddTextChild(out, "dc:title", title);
  AddTextChild(out, "dc:subject", subject);
  AddTextChild(out, "dc:creator", creator);
  AddTextChild(out, "cp:keywords", keywords);
  AddTextChild(out, "dc:description", description);
  AddTextChild(out, "cp:category", category);

  // Created and modified are both the moment of saving (or the time that
  // SOURCE_DATE_EPOCH fixes, for packages that must come out the same).
  const host::buff_of<char> now = host::conv_time2str(host::CurrentTime(), host::kTimeStyleW3cdtf);
  AddDateTime(out, "dcterms:created", now.c_str());
  AddDateTime(out, "dcterms:modified", now.c_str());
  EndPartRoot(out);
}

}  // namespace ooxml
