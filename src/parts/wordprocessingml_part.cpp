#include "parts/wordprocessingml_part.h"

#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <array>
#include <memory>
#include <new>
#include <stdexcept>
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

// A part's stream until the save context takes it over; closed (its entry
// left as written so far) when the save is left early.
struct PartStreamCloser {
  void operator()(PartStream* stream) const { PartStreamClose(stream); }
};
using OpenPartStream = std::unique_ptr<PartStream, PartStreamCloser>;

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

const char* CreatePart(Package* package, const char* partName, const char* contentType) {
  const char* handle = PackageCreatePart(package, partName, contentType);
  if (!handle) throw std::bad_alloc();
  return handle;
}

uint32_t Relate(Package* package, const char* source, const char* id, const char* target,
                const char* type) {
  const uint32_t packed = PackageAddRelationship(package, source, id, target, type);
  if (packed == kPackageNone) throw std::bad_alloc();
  return packed;
}

uint32_t RelateExternal(Package* package, const char* source, const char* id, const char* targetUri) {
  const uint32_t packed = PackageAddExternalRelationship(package, source, id, targetUri);
  if (packed == kPackageNone) throw std::bad_alloc();
  return packed;
}

// libxml2 does not report a namespace it made without its copy of the URI
// or the prefix.
void DeclareNamespace(xmlNodePtr root, const char* href, const char* prefix) {
  xmlNsPtr ns = xmlNewNs(root, reinterpret_cast<const xmlChar*>(href), reinterpret_cast<const xmlChar*>(prefix));
  if (!ns || !ns->href || (prefix && !ns->prefix)) throw std::bad_alloc();
}

// A part that cannot be created, declared, serialised or linked would leave
// a package that reads as complete and is not: every such failure throws,
// and the document's failure path reports it.
uint32_t WordProcessingMLPart::Save(WordProcessingMLDocument& document, Package* package,
                                    const char* parentPart) {
  const char* partHandle = CreatePart(package, partName.c_str(), contentType);
  // A stream that cannot be opened has recorded the package's error already.
  OpenPartStream stream{PackageOpenPartStream(package, partHandle, 0)};
  XmlErrorWatch errors;
  XmlDoc xml = BuildXml(document, package, partHandle);

  if (xmlNodePtr root = FirstElementChild(xml.get())) {
    for (const auto& [prefix, href] : kRootNamespaces) DeclareNamespace(root, href, prefix);
  }

  // The save context's output buffer passes each chunk to the part stream and
  // closes the stream when the buffer is closed.
  xmlSaveCtxtPtr context = xmlSaveToIO(WriteToPart, ClosePart, stream.get(), "UTF-8", 0);
  if (!context) throw std::bad_alloc();
  stream.release();
  const long dumped = xml ? xmlSaveDoc(context, xml.get()) : 0;
  if (xmlSaveClose(context) < 0 || dumped < 0 || errors.Failed())
    throw std::runtime_error("part not built or serialised in full");
  xml.reset();
  return RegisterRelationship(document, package, parentPart, partHandle);
}

uint32_t WordProcessingMLPart::RegisterRelationship(WordProcessingMLDocument&, Package* package,
                                                    const char* parentPart, const char* partHandle) {
  return Relate(package, parentPart, relationshipId.c_str(), partHandle, relationshipType);
}

}  // namespace ooxml
