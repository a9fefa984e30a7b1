#include "parts/wordprocessingml_part.h"

#include <array>
#include <new>
#include <utility>

#include "package/package.h"
#include "parts/document_write_context.h"
#include "parts/namespaces.h"
#include "parts/part_stream_sink.h"

namespace ooxml {
namespace {

// Every part's root declares all of these, whatever the part uses, so that
// the prefixed names of every element are namespace-well-formed.
constexpr std::array<NamespaceDeclaration, 11> kRootNamespaces{{
    {"xmlns:w", uri::kWordMain},
    {"xmlns:r", uri::kRelationships},
    {"xmlns:m", uri::kMath},
    {"xmlns:o", uri::kOffice},
    {"xmlns:v", uri::kVml},
    {"xmlns:wp", uri::kWordDrawing},
    {"xmlns:a", uri::kDrawingMain},
    {"xmlns:pic", uri::kPicture},
    {"xmlns:w10", uri::kWord10},
    {"xmlns:dc", uri::kDublinCore},
    {"xmlns:cp", uri::kCoreProperties},
}};

}  // namespace

void StartPartRoot(XmlWriter& out, const char* rootName,
                   std::initializer_list<NamespaceDeclaration> leading) {
  out.Declaration();
  out.Start(rootName);
  for (const NamespaceDeclaration& declaration : leading) out.Attribute(declaration.attribute, declaration.uri);
  for (const NamespaceDeclaration& declaration : kRootNamespaces)
    out.Attribute(declaration.attribute, declaration.uri);
}

void EndPartRoot(XmlWriter& out) {
  out.End();
  out.EndDocument();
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

// A part that cannot be created, written or linked would leave a package
// that reads as complete and is not: every such failure throws, and the
// document's failure path reports it. A write the package cannot take is
// recorded in the package, which reports the part at its close.
uint32_t WordProcessingMLPart::Save(WordProcessingMLDocument& document, Package* package,
                                    const char* parentPart) {
  const char* partHandle = CreatePart(package, partName.c_str(), contentType);
  // A stream that cannot be opened has recorded the package's error already.
  PartStreamSink sink(PackageOpenPartStream(package, partHandle, 0));
  XmlWriter out(sink, WriterChunk());
  DocumentWriteContext context(document, out);
  WriteXml(document, context, package, partHandle);
  out.Flush();
  sink.Close();
  return RegisterRelationship(document, package, parentPart, partHandle);
}

uint32_t WordProcessingMLPart::RegisterRelationship(WordProcessingMLDocument&, Package* package,
                                                    const char* parentPart, const char* partHandle) {
  return Relate(package, parentPart, relationshipId.c_str(), partHandle, relationshipType);
}

}  // namespace ooxml
