#include "elements/xml_names.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

namespace ooxml {
namespace {

// Open addressing over the literal's address; a full table falls back to
// the dictionary itself. The table lives in the document's _private slot.
struct NameTable {
  static constexpr std::size_t kSize = 512;  // a power of two, more than the names of any part
  struct Entry {
    const char* literal = nullptr;
    const xmlChar* interned = nullptr;
    const xmlChar* lastValue = nullptr;  // interned too
    std::size_t lastLength = 0;
  };
  std::array<Entry, kSize> entries{};
};

const xmlChar* Lookup(xmlDocPtr doc, const char* text, int length = -1) {
  return xmlDictLookup(doc->dict, reinterpret_cast<const xmlChar*>(text), length);
}

// The table's entry of `name`, made on first use; null when the document has
// no dictionary, or no table, or the name has no room in it, or the
// dictionary cannot take the name.
NameTable::Entry* FindEntry(xmlDocPtr doc, const char* name) {
  if (!doc || !doc->dict || !name) return nullptr;
  auto* table = static_cast<NameTable*>(doc->_private);
  if (!table) {
    table = new (std::nothrow) NameTable;
    if (!table) return nullptr;
    doc->_private = table;
  }
  std::size_t slot = (reinterpret_cast<std::uintptr_t>(name) >> 3) & (NameTable::kSize - 1);
  for (std::size_t probe = 0; probe < 16; ++probe, slot = (slot + 1) & (NameTable::kSize - 1)) {
    NameTable::Entry& entry = table->entries[slot];
    if (entry.literal == name) return &entry;
    if (!entry.literal) {
      const xmlChar* interned = Lookup(doc, name);
      if (!interned) return nullptr;
      entry = {name, interned, nullptr, 0};
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

const xmlChar* InternedName(xmlDocPtr doc, const char* name) {
  if (NameTable::Entry* entry = FindEntry(doc, name)) return entry->interned;
  return doc && doc->dict && name ? Lookup(doc, name) : nullptr;
}

InternedAttribute InternAttribute(xmlDocPtr doc, const char* name, const char* value, std::size_t length) {
  if (!doc || !doc->dict || !name || (!value && length > 0) || length > INT_MAX) return {};
  NameTable::Entry* entry = FindEntry(doc, name);
  if (!entry) {
    const xmlChar* interned = Lookup(doc, name);
    const xmlChar* text = interned ? Lookup(doc, value ? value : "", static_cast<int>(length)) : nullptr;
    return text ? InternedAttribute{interned, text} : InternedAttribute{};
  }
  const xmlChar* last = entry->lastValue;
  if (last && length == entry->lastLength && (length == 0 || std::memcmp(last, value, length) == 0))
    return {entry->interned, last};
  const xmlChar* text = Lookup(doc, value ? value : "", static_cast<int>(length));
  if (!text) return {};
  entry->lastValue = text;
  entry->lastLength = length;
  return {entry->interned, text};
}

void ReleaseInternedNames(xmlDocPtr doc) {
  if (!doc) return;
  delete static_cast<NameTable*>(doc->_private);
  doc->_private = nullptr;
}

}  // namespace ooxml
