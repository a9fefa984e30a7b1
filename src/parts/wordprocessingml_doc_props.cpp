/*
 * Builds the core properties XML: one child for each text value that is not empty, then the
 * creation and modification times. The values are read when BuildXml runs, so they must be set
 * before the part is saved.
 */
#include "parts/wordprocessingml_doc_props.h"


#include "elements/attribute.h"
#include "host/host.h"
#include "parts/namespaces.h"

namespace ooxml {
namespace {

// Neither this namespace nor the next is among the eleven the serialiser declares on a root, so
// BuildXml has to declare both.
constexpr char kDublinCoreTermsUri[] = "http://purl.org/dc/terms/";
constexpr char kSchemaInstanceUri[] = "http://www.w3.org/2001/XMLSchema-instance";

void AddTextChild(xmlNodePtr parent, const char* name, const std::string& text) {
  if (!text.empty()) AddText(AddNode(parent, name), text);
}

void AddDateTime(xmlNodePtr parent, const char* name, const char* text) {
  xmlNodePtr node = AddNode(parent, name);
  // The value is itself a prefixed name, so a reader can resolve it only if "dcterms" is bound on
  // an enclosing element.
  AddAttribute(node, "xsi:type", "dcterms:W3CDTF");
  AddText(node, text);
}

}  // namespace

WordProcessingMLDocProps::WordProcessingMLDocProps()
    : WordProcessingMLPart(uri::kTypeCoreProperties, uri::kRelCoreProperties, "/docProps/core.xml", "rId2") {}

XmlDoc WordProcessingMLDocProps::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  xmlNodePtr root = nullptr;
  XmlDoc doc = NewPartDocument("cp:coreProperties", &root);
  AddTextChild(root, "dc:title", title);
  AddTextChild(root, "dc:subject", subject);
  AddTextChild(root, "dc:creator", creator);
  AddTextChild(root, "cp:keywords", keywords);
  AddTextChild(root, "dc:description", description);
  AddTextChild(root, "cp:category", category);
  DeclareNamespace(root, kDublinCoreTermsUri, "dcterms");
  DeclareNamespace(root, kSchemaInstanceUri, "xsi");

  // Created and modified are both the moment of saving (or the time that
  // SOURCE_DATE_EPOCH fixes, for packages that must come out the same).
  const host::buff_of<char> now = host::conv_time2str(host::CurrentTime(), host::kTimeStyleW3cdtf);
  AddDateTime(root, "dcterms:created", now.c_str());
  AddDateTime(root, "dcterms:modified", now.c_str());
  return doc;
}

}  // namespace ooxml
