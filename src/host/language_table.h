// The built-in table of host language ids (Windows LCIDs) and their
// language codes.
#pragma once

#include <cstdint>
#include <span>

namespace ooxml::host {

struct LanguageEntry {
  uint32_t id;
  // Two letters when the tag is those letters and the same in upper case
  // ("de" for "de-DE"); otherwise the tag after a comma, behind the
  // two-letter code when there is one ("en,en-GB", ",fil-PH").
  const char* code;
};

// Every entry, ascending by id.
std::span<const LanguageEntry> LanguageTable();

// The code of a language id, or null when the table does not know it.
const char* FindLanguageCode(uint32_t id);

}  // namespace ooxml::host
