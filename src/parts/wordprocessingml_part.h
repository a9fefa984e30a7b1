// The part base: where a part goes in the package and the one way every XML
// part is saved (build a libxml2 tree, declare the namespaces on its root,
// serialise it into the part's stream, register the relationship to it).
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <memory>
#include <string>

#include "elements/element.h"

namespace ooxml {

struct Package;
class PartSerializer;

struct XmlDocFree {
  void operator()(xmlDocPtr doc) const;
};
using XmlDoc = std::unique_ptr<xmlDoc, XmlDocFree>;

class WordProcessingMLPart {
 public:
  WordProcessingMLPart(const char* contentType, const char* relationshipType, std::string partName,
                       std::string relationshipId)
      : contentType(contentType),
        relationshipType(relationshipType),
        partName(std::move(partName)),
        relationshipId(std::move(relationshipId)) {}

  virtual ~WordProcessingMLPart() = default;
  WordProcessingMLPart(const WordProcessingMLPart&) = default;
  WordProcessingMLPart& operator=(const WordProcessingMLPart&) = default;

  // Builds the part's whole XML tree; `partHandle` is this part's handle in
  // the package, the source of the relationships the part registers itself.
  virtual XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                          const char* partHandle) = 0;
  // `parentPart` null: a relationship of the package itself.
  uint32_t Save(WordProcessingMLDocument& document, Package* package, const char* parentPart);
  virtual uint32_t RegisterRelationship(WordProcessingMLDocument& document, Package* package,
                                        const char* parentPart, const char* partHandle);

  const char* contentType;
  const char* relationshipType;
  std::string partName;
  std::string relationshipId;
  // While the part is being saved: its serialiser, which may take the
  // completed blocks of a large body as they are built (PartSerializer).
  PartSerializer* serializer = nullptr;
};

// A new libxml2 document whose root element is `rootName`.
XmlDoc NewPartDocument(const char* rootName, xmlNodePtr* root);

// The package registrations a part makes. A package that runs out of memory
// for one returns null or no id and records nothing; the package would then
// read as complete without the part or relationship, so these throw
// std::bad_alloc instead.
const char* CreatePart(Package* package, const char* partName, const char* contentType);
uint64_t Relate(Package* package, const char* source, const char* id, const char* target,
                const char* type);
uint64_t RelateExternal(Package* package, const char* source, const char* id, const char* targetUri);

// Declares a namespace on a part's root (`prefix` null: the default one);
// throws std::bad_alloc when libxml2 cannot.
void DeclareNamespace(xmlNodePtr root, const char* href, const char* prefix);

}  // namespace ooxml
