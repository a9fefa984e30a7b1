// The bytes of a libxml2 element subtree as a save context writes them for a
// UTF-8 document without formatting: start tags with their attributes, the
// short form of an empty element, text with the markup characters and CR
// escaped, attribute values with markup characters, quotes, tab, LF and CR
// escaped, and non-ASCII characters kept as UTF-8.
//
// The body of a large part is written block by block through this writer:
// it fills one buffer of its own and hands the part stream large chunks,
// where the save context passes every name, value and bracket through its
// output buffer one at a time.
#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace ooxml {

// A growing byte buffer written through a cursor: room is made once for a
// whole piece, then its bytes are stored without further checks.
class XmlBuffer {
 public:
  std::string_view Bytes() const { return {data_.get(), size_}; }
  std::size_t Size() const { return size_; }
  void Truncate(std::size_t size) { if (size < size_) size_ = size; }
  void Clear() { size_ = 0; }

  // Room for `length` more bytes; returns where they go. Throws
  // std::bad_alloc when the buffer cannot grow.
  char* Reserve(std::size_t length) {
    if (capacity_ - size_ < length) Grow(length);
    return data_.get() + size_;
  }
  // The bytes up to `end` (from the last Reserve) are written.
  void Commit(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

 private:
  void Grow(std::size_t length);

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// Appends `node` (an element or a text node) and its subtree to `out` and
// returns true; returns false with `out` as it was when the subtree holds a
// node this writer does not write (comments, CDATA, entity references,
// namespace declarations, unescaped text, attributes with other than text
// content). A null node writes nothing.
bool AppendNodeXml(XmlBuffer& out, const xmlNode* node);

}  // namespace ooxml
