// The part base: where a part goes in the package, the relationship that
// leads to it, and the XML it writes (the packager saves it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "elements/element.h"

namespace ooxml {

struct Package;
class Relationships;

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

  // Writes the part's whole XML through `context`; reads the model and
  // changes nothing.
  virtual void WriteXml(WriteContext& context) const = 0;
  // The relationships the part holds to hyperlinks and images; null when it
  // holds none of its own.
  virtual const Relationships* OwnRelationships() const { return nullptr; }

  const char* contentType;
  const char* relationshipType;
  std::string partName;
  std::string relationshipId;

};

// The XML declaration and the start tag of a part's root with the
// namespaces every part's root declares, after the part's own `leading`
// ones.
struct NamespaceDeclaration {
  const char* attribute;  // "xmlns:dcterms", or "xmlns" for the default one
  const char* uri;
};
void StartPartRoot(XmlWriter& out, const char* rootName,
                   std::initializer_list<NamespaceDeclaration> leading = {});
// The root's end tag and the line feed after it.
void EndPartRoot(XmlWriter& out);

// The package registrations a part makes. A package that runs out of memory
// for one returns null or no id and records nothing; the package would then
// read as complete without the part or relationship, so these throw
// std::bad_alloc instead.
const char* CreatePart(Package* package, const char* partName, const char* contentType);
uint64_t Relate(Package* package, const char* source, const char* id, const char* target,
                const char* type);
uint64_t RelateExternal(Package* package, const char* source, const char* id, const char* targetUri);

}  // namespace ooxml
