#include "parts/wordprocessingml_part.h"

#include <libxml/xmlsave.h>

#include <array>
#include <utility>

#include "package/package.h"
#include "parts/namespaces.h"

namespace ooxml {
namespace {

// Every part's root declares all of these, whatever the part uses, so that
// the prefixed names of every element are namespace-well-formed.
constexpr std::array<std::pair<const char*, const char*>, 11> kRootNamespaces{{
    {"w", uri::kWordMain},
    {"r", uri::kRelationships},
    {"m", uri::kMath},
    {"o", uri::kOffice},
    {"v", uri::kVml},
    {"wp", uri::kWordDrawing},
    {"a", uri::kDrawingMain},
    {"pic", uri::kPicture},
    {"w10", uri::kWord10},
    {"dc", uri::kDublinCore},
    {"cp", uri::kCoreProperties},
}};

int WriteToPart(void* context, const char* bytes, int length) {
  if (length <= 0) return 0;
  return static_cast<int>(
      PartStreamWrite(static_cast<PartStream*>(context), bytes, static_cast<uint32_t>(length)));
}

int ClosePart(void* context) {
  PartStreamClose(static_cast<PartStream*>(context));
  return 0;
}

xmlNodePtr FirstElementChild(xmlDocPtr doc) {
  if (!doc) return nullptr;
  for (xmlNodePtr node = doc->children; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE) return node;
  return nullptr;
}

}  // namespace

XmlDoc NewPartDocument(const char* rootName, xmlNodePtr* root) {
  XmlDoc doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
  if (!doc) throw std::bad_alloc();
  // Element and attribute names are interned in the document's dictionary
  // instead of copied per node: a large body repeats a few dozen names
  // millions of times. xmlFreeDoc frees the dictionary with the tree.
  doc->dict = xmlDictCreate();
  xmlNodePtr node = xmlNewDocNode(doc.get(), nullptr, reinterpret_cast<const xmlChar*>(rootName), nullptr);
  if (!node) throw std::bad_alloc();
  xmlDocSetRootElement(doc.get(), node);
  if (root) *root = node;
  return doc;
}

uint32_t WordProcessingMLPart::Save(WordProcessingMLDocument& document, Package* package,
                                    const char* parentPart) {
  const char* partHandle = PackageCreatePart(package, partName.c_str(), contentType);
  PartStream* stream = PackageOpenPartStream(package, partHandle, 0);
  XmlDoc xml = BuildXml(document, package, partHandle);

  if (xmlNodePtr root = FirstElementChild(xml.get())) {
    for (const auto& [prefix, href] : kRootNamespaces)
      xmlNewNs(root, reinterpret_cast<const xmlChar*>(href), reinterpret_cast<const xmlChar*>(prefix));
  }

  // The save context's output buffer passes each chunk to the part stream and
  // closes the stream when the buffer is closed.
  if (xmlSaveCtxtPtr context = xmlSaveToIO(WriteToPart, ClosePart, stream, "UTF-8", 0)) {
    if (xml) xmlSaveDoc(context, xml.get());
    xmlSaveClose(context);
  } else {
    PartStreamClose(stream);
  }
  xml.reset();
  return RegisterRelationship(document, package, parentPart, partHandle);
}

uint32_t WordProcessingMLPart::RegisterRelationship(WordProcessingMLDocument&, Package* package,
                                                    const char* parentPart, const char* partHandle) {
  return PackageAddRelationship(package, parentPart, relationshipId.c_str(), partHandle,
                                relationshipType);
}

}  // namespace ooxml
