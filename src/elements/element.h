// The element base: every WordprocessingML, DrawingML and VML element of the
// document tree derives from Element and writes its own XML through the
// part's writer; only the one-value elements of families.h, embedded by the
// million in properties, write themselves without a vtable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_arena.h"
#include "elements/write_context.h"

namespace ooxml {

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

  // Writes the element (its start tag, WriteContent, its end tag) and
  // returns true; returns false and writes nothing when it is not set.
  virtual bool Write(WriteContext& context) const;
  // Writes the start tag and WriteContent and leaves the element open for
  // content its owner adds; the owner ends it. False, and nothing written,
  // when the element is not set.
  bool WriteOpen(WriteContext& context) const;
  virtual bool IsSet() const { return true; }

  // Qualified XML name with its prefix ("w:p"); a string literal.
  const char* name;

 protected:
  // Writes the attributes, then the children, in the element's fixed order:
  // the writer takes no attribute after the first child.
  virtual void WriteContent(WriteContext& /*context*/) const {}
};

using ElementList = ArenaVector<std::unique_ptr<Element>>;

// An element with no attributes and no content: "<w:tab/>".
void WriteEmpty(XmlWriter& out, const char* name);
// An element holding nothing but `text` (none when it is empty).
void WriteTextElement(XmlWriter& out, const char* name, std::string_view text);

}  // namespace ooxml
