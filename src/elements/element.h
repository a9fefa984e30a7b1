// The element base: every WordprocessingML, DrawingML and VML element of the
// document tree derives from Element and writes its own libxml2 node.
#pragma once

#include <libxml/tree.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_arena.h"

namespace ooxml {

class WordProcessingMLDocument;

// Unset markers of value fields.
inline constexpr int32_t kUnset = -1;
inline constexpr uint32_t kUnsetColor = 0xFFFFFFFFu;
inline constexpr int32_t kUnsetSigned = INT32_MIN;  // where negative values are legal
inline constexpr double kUnsetLength = -1.0;        // VML lengths in points

class Element {
 public:
  explicit Element(const char* name) : name(name) {}
  virtual ~Element() = default;
  Element(const Element&) = default;
  Element& operator=(const Element&) = default;

  // Elements on the heap live in the open document's arena.
  static void* operator new(size_t size) { return AllocateElementMemory(size, alignof(std::max_align_t)); }
  static void operator delete(void* memory, size_t size) noexcept { ReleaseElementMemory(memory, size); }

  // Creates this element's node as the last child of `parent` and returns it;
  // returns null and writes nothing when the element is not set.
  virtual xmlNodePtr Write(WordProcessingMLDocument& document, xmlNodePtr parent) const;
  virtual bool IsSet() const { return true; }

  // Qualified XML name with its prefix ("w:p"); a string literal.
  const char* name;

 protected:
  // Adds the attributes, then the children, in the element's fixed order.
  virtual void WriteContent(WordProcessingMLDocument& /*document*/, xmlNodePtr /*node*/) const {}
};

using ElementList = ArenaVector<std::unique_ptr<Element>>;

// Appends a child element node with no namespace object (every part's root
// declares the prefixes); null only when `parent` is null. Throws
// std::bad_alloc when libxml2 cannot create it.
xmlNodePtr AddNode(xmlNodePtr parent, const char* name);
// Appends character data (once per node); the serialiser escapes it.
// Throws std::bad_alloc when libxml2 cannot create it.
void AddText(xmlNodePtr node, std::string_view text);

}  // namespace ooxml
