#include "elements/xml_names.h"

#include <array>
#include <cstdint>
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
  };
  std::array<Entry, kSize> entries{};
};

}  // namespace

const xmlChar* InternedName(xmlDocPtr doc, const char* name) {
  if (!doc || !doc->dict || !name) return nullptr;
  auto* table = static_cast<NameTable*>(doc->_private);
  if (!table) {
    table = new (std::nothrow) NameTable;
    if (!table) return xmlDictLookup(doc->dict, reinterpret_cast<const xmlChar*>(name), -1);
    doc->_private = table;
  }
  std::size_t slot = (reinterpret_cast<std::uintptr_t>(name) >> 3) & (NameTable::kSize - 1);
  for (std::size_t probe = 0; probe < 16; ++probe, slot = (slot + 1) & (NameTable::kSize - 1)) {
    NameTable::Entry& entry = table->entries[slot];
    if (entry.literal == name) return entry.interned;
    if (!entry.literal) {
      const xmlChar* interned = xmlDictLookup(doc->dict, reinterpret_cast<const xmlChar*>(name), -1);
      if (interned) entry = {name, interned};
      return interned;
    }
  }
  return xmlDictLookup(doc->dict, reinterpret_cast<const xmlChar*>(name), -1);
}

void ReleaseInternedNames(xmlDocPtr doc) {
  if (!doc) return;
  delete static_cast<NameTable*>(doc->_private);
  doc->_private = nullptr;
}

}  // namespace ooxml
