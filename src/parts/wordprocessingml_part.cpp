/*
 * Frames the XML of a part and turns failed package registrations into exceptions. A part calls
 * StartPartRoot, writes its children into the root left open, then calls EndPartRoot. The
 * registration wrappers pass their arguments on unchanged and check only the result.
 */
#include "parts/wordprocessingml_part.h"

#include <array>
#include <new>

#include "package/package.h"
#include "parts/namespaces.h"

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
  // Nothing filters duplicates here: a leading declaration that repeats a prefix of
  // kRootNamespaces would put the same attribute on the root twice, which is not well-formed XML.
  for (const NamespaceDeclaration& declaration : leading) out.Attribute(declaration.attribute, declaration.uri);
  for (const NamespaceDeclaration& declaration : kRootNamespaces)
    out.Attribute(declaration.attribute, declaration.uri);
}

void EndPartRoot(XmlWriter& out) {
  // Ends one element only, so the caller must have ended every child it started.
  out.End();
  out.EndDocument();
}

const char* CreatePart(Package* package, const char* partName, const char* contentType) {
  const char* handle = PackageCreatePart(package, partName, contentType);
  if (!handle) throw std::bad_alloc();
  return handle;
}

uint64_t Relate(Package* package, const char* source, const char* id, const char* target,
                const char* type) {
  const uint64_t packed = PackageAddRelationship(package, source, id, target, type);
  // kRelationshipNone marks failure; any other value goes back to the caller as it came.
  if (packed == kRelationshipNone) throw std::bad_alloc();
  return packed;
}

// Unlike Relate, takes no relationship type, and the target is a URI rather than a part.
uint64_t RelateExternal(Package* package, const char* source, const char* id, const char* targetUri) {
  const uint64_t packed = PackageAddExternalRelationship(package, source, id, targetUri);
  if (packed == kRelationshipNone) throw std::bad_alloc();
  return packed;
}

}  // namespace ooxml
