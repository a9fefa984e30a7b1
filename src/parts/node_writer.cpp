#include "parts/node_writer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace ooxml {

void XmlBuffer::Grow(std::size_t length) {
  if (length > std::numeric_limits<std::size_t>::max() / 2 - size_) throw std::bad_alloc();
  std::size_t capacity = capacity_ ? capacity_ : 4096;
  while (capacity - size_ < length) capacity *= 2;
  std::unique_ptr<char[]> data(new char[capacity]);
  if (size_) std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

namespace {

// The replacements, longest first: no byte grows by more than this.
constexpr std::array<std::string_view, 8> kReplacements{"", "&lt;", "&gt;", "&amp;", "&quot;", "&#13;", "&#10;", "&#9;"};
constexpr std::size_t kLongestReplacement = 6;

// Per byte: 0 to copy it, otherwise its replacement's index.
struct EscapeTable {
  std::array<uint8_t, 256> code{};
};

// Character data: the markup characters and CR (which a reader would turn
// into a line feed).
constexpr EscapeTable kText = [] {
  EscapeTable table;
  table.code['<'] = 1;
  table.code['>'] = 2;
  table.code['&'] = 3;
  table.code['\r'] = 5;
  return table;
}();

// Attribute values: also the quote, and the white space that attribute
// value normalisation would turn into spaces.
constexpr EscapeTable kAttribute = [] {
  EscapeTable table = kText;
  table.code['"'] = 4;
  table.code['\n'] = 6;
  table.code['\t'] = 7;
  return table;
}();

std::string_view View(const xmlChar* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

char* Put(char* cursor, std::string_view text) {
  std::memcpy(cursor, text.data(), text.size());
  return cursor + text.size();
}

// The qualified name, and the room it takes.
struct Name {
  std::string_view prefix, local;
  Name(const xmlNs* ns, const xmlChar* name)
      : prefix(ns && ns->prefix ? View(ns->prefix) : std::string_view()), local(View(name)) {}
  std::size_t Length() const { return prefix.size() + (prefix.empty() ? 0 : 1) + local.size(); }
  char* PutTo(char* cursor) const {
    if (!prefix.empty()) {
      cursor = Put(cursor, prefix);
      *cursor++ = ':';
    }
    return Put(cursor, local);
  }
};

void AppendEscaped(XmlBuffer& out, std::string_view text, const EscapeTable& table) {
  char* cursor = out.Reserve(text.size() * kLongestReplacement);
  for (const char c : text) {
    const uint8_t code = table.code[static_cast<unsigned char>(c)];
    if (code == 0)
      *cursor++ = c;
    else
      cursor = Put(cursor, kReplacements[code]);
  }
  out.Commit(cursor);
}

void AppendRaw(XmlBuffer& out, std::string_view text) { out.Commit(Put(out.Reserve(text.size()), text)); }

bool AppendAttribute(XmlBuffer& out, const xmlAttr* attribute) {
  const Name name(attribute->ns, attribute->name);
  char* cursor = out.Reserve(name.Length() + 3);
  *cursor++ = ' ';
  cursor = name.PutTo(cursor);
  *cursor++ = '=';
  *cursor++ = '"';
  out.Commit(cursor);
  for (const xmlNode* text = attribute->children; text; text = text->next) {
    if (text->type != XML_TEXT_NODE) return false;
    AppendEscaped(out, View(text->content), kAttribute);
  }
  AppendRaw(out, "\"");
  return true;
}

void AppendEndTag(XmlBuffer& out, const xmlNode* node) {
  const Name name(node->ns, node->name);
  char* cursor = out.Reserve(name.Length() + 3);
  *cursor++ = '<';
  *cursor++ = '/';
  cursor = name.PutTo(cursor);
  *cursor++ = '>';
  out.Commit(cursor);
}

// Iterative, so that no depth of nesting can exhaust the stack.
bool AppendTree(XmlBuffer& out, const xmlNode* top) {
  const xmlNode* node = top;
  while (true) {
    bool descend = false;
    switch (node->type) {
      case XML_TEXT_NODE:
        // Text marked as not to be escaped is the save context's.
        if (View(node->name) == "textnoenc") return false;
        AppendEscaped(out, View(node->content), kText);
        break;
      case XML_ELEMENT_NODE: {
        if (node->nsDef) return false;
        const Name name(node->ns, node->name);
        char* cursor = out.Reserve(name.Length() + 1);
        *cursor++ = '<';
        out.Commit(name.PutTo(cursor));
        for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next)
          if (!AppendAttribute(out, attribute)) return false;
        descend = node->children != nullptr;
        AppendRaw(out, descend ? ">" : "/>");
        break;
      }
      default:
        return false;
    }
    if (descend) {
      node = node->children;
      continue;
    }
    // Up to the next sibling, closing the elements left on the way.
    while (node != top && !node->next) {
      node = node->parent;
      AppendEndTag(out, node);
    }
    if (node == top) return true;
    node = node->next;
  }
}

}  // namespace

bool AppendNodeXml(XmlBuffer& out, const xmlNode* node) {
  if (!node) return true;
  const std::size_t size = out.Size();
  if (AppendTree(out, node)) return true;
  out.Truncate(size);
  return false;
}

}  // namespace ooxml
