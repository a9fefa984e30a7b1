#include "parts/wordprocessingml_part.h"

#include "elements/xml_names.h"
#include "package/package.h"
#include "parts/part_serializer.h"

namespace ooxml {

void XmlDocFree::operator()(xmlDocPtr doc) const {
  ReleaseInternedNames(doc);
  xmlFreeDoc(doc);
}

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
  PartSerializer out(stream);
  {
    // Parts that stream their body find the serialiser here while they build.
    struct Attach {
      PartSerializer*& slot;
      ~Attach() { slot = nullptr; }
    } attach{serializer = &out};
    XmlDoc xml = BuildXml(document, package, partHandle);
    out.Finish(xml.get());
  }
  return RegisterRelationship(document, package, parentPart, partHandle);
}

uint32_t WordProcessingMLPart::RegisterRelationship(WordProcessingMLDocument&, Package* package,
                                                    const char* parentPart, const char* partHandle) {
  return PackageAddRelationship(package, parentPart, relationshipId.c_str(), partHandle,
                                relationshipType);
}

}  // namespace ooxml
