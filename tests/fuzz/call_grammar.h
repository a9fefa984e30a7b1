// The structure-aware part of the call format: kGrammar's choice bytes are
// expanded into a call sequence that opens and closes every container kind
// (section, header, footer, paragraph, table, row and cell, text box,
// footnote, form field) nested as hosts nest them, with records a host
// would send, and with random misuse mixed in. A mutated choice changes one
// step of the structure instead of the bytes of a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace ooxml_fuzz {

// The calls `choices` stand for, in the call format (call_format.h); never
// holds a kGrammar operation. Each step takes one choice byte, and some a
// second one for the variant of a record:
// - choices below kMisuse pick one of the productions the innermost open
//   container allows (for a paragraph: a run, a linked run, a footnote mark,
//   a field, a line break, a form field, a picture, a text box, a rule
//   line, a bookmark, or its close; a text box may give way to a floating
//   picture, and bookmarks come before tables, between their rows and in
//   every container);
// - choices from kMisuse on make one call of any kind, chosen by the next
//   byte, with records as they stand, wherever the structure is.
// Open containers are closed at the end, and the document is generated.
// With `tablesBeforeLine`, each AddRuleLine of a document without misuse
// so far is entered by its offset in the result, with the number of tables
// of the body given before it: the line must be anchored after them.
std::string ExpandGrammar(const uint8_t* choices, size_t count,
                          std::map<size_t, int>* tablesBeforeLine = nullptr);

inline constexpr uint8_t kMisuse = 240;

}  // namespace ooxml_fuzz
