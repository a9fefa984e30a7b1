#include "parts/wordprocessingml_part.h"

#include <libxml/xmlerror.h>

#include <new>
#include <stdexcept>

#include "elements/xml_names.h"
#include "package/package.h"
#include "parts/part_serializer.h"

namespace ooxml {
namespace {

// Notes libxml2's errors while a part is built and serialised, in place of
// the handler that prints them. libxml2 reports some allocation failures
// only this way: a node made without its text, an output buffer that could
// not grow and keeps the bytes it had.
class XmlErrorWatch {
 public:
  XmlErrorWatch() : handler_(xmlStructuredError), context_(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(&failed_, [](void* failed, xmlErrorPtr) { *static_cast<bool*>(failed) = true; });
  }
  ~XmlErrorWatch() { xmlSetStructuredErrorFunc(context_, handler_); }
  XmlErrorWatch(const XmlErrorWatch&) = delete;
  XmlErrorWatch& operator=(const XmlErrorWatch&) = delete;
  bool Failed() const { return failed_; }

 private:
  xmlStructuredErrorFunc handler_;
  void* context_;
  bool failed_ = false;
};

}  // namespace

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

const char* CreatePart(Package* package, const char* partName, const char* contentType) {
  const char* handle = PackageCreatePart(package, partName, contentType);
  if (!handle) throw std::bad_alloc();
  return handle;
}

uint64_t Relate(Package* package, const char* source, const char* id, const char* target,
                const char* type) {
  const uint64_t packed = PackageAddRelationship(package, source, id, target, type);
  if (packed == kRelationshipNone) throw std::bad_alloc();
  return packed;
}

uint64_t RelateExternal(Package* package, const char* source, const char* id, const char* targetUri) {
  const uint64_t packed = PackageAddExternalRelationship(package, source, id, targetUri);
  if (packed == kRelationshipNone) throw std::bad_alloc();
  return packed;
}

// libxml2 does not report a namespace it made without its copy of the URI
// or the prefix.
void DeclareNamespace(xmlNodePtr root, const char* href, const char* prefix) {
  xmlNsPtr ns = xmlNewNs(root, reinterpret_cast<const xmlChar*>(href), reinterpret_cast<const xmlChar*>(prefix));
  if (!ns || !ns->href || (prefix && !ns->prefix)) throw std::bad_alloc();
}

// A part that cannot be created, built, serialised or linked would leave a
// package that reads as complete and is not: every such failure throws, and
// the document's failure path reports it.
uint32_t WordProcessingMLPart::Save(WordProcessingMLDocument& document, Package* package,
                                    const char* parentPart) {
  const char* partHandle = CreatePart(package, partName.c_str(), contentType);
  // A stream that cannot be opened has recorded the package's error already.
  PartSerializer out(PackageOpenPartStream(package, partHandle, 0));
  XmlErrorWatch errors;
  {
    // Parts that stream their body find the serialiser here while they build.
    struct Attach {
      PartSerializer*& slot;
      ~Attach() { slot = nullptr; }
    } attach{serializer = &out};
    XmlDoc xml = BuildXml(document, package, partHandle);
    out.Finish(xml.get());
  }
  if (errors.Failed()) throw std::runtime_error("part not built or serialised in full");
  return RegisterRelationship(document, package, parentPart, partHandle);
}

uint32_t WordProcessingMLPart::RegisterRelationship(WordProcessingMLDocument&, Package* package,
                                                    const char* parentPart, const char* partHandle) {
  return Relate(package, parentPart, relationshipId.c_str(), partHandle, relationshipType);
}

}  // namespace ooxml
