// Host strings as the UTF-8 text that reaches a part. XML 1.0 allows no
// control characters but tab, line feed and carriage return, no surrogate
// code points and not U+FFFE or U+FFFF; these functions drop them, so that
// any host string can be stored in an element.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/utf16.h"

namespace ooxml {

// NUL-terminated UTF-16 (null gives ""). A well-formed surrogate pair is
// kept as its one supplementary character; lone surrogates are dropped.
std::string CleanHostText(const char16_t* text);

// A fixed array of `capacity` UTF-16 units, read up to its first NUL or its
// end, whichever comes first.
std::string CleanHostText(const char16_t* text, size_t capacity);

// Units read in place, NULs included (and dropped).
std::string CleanHostText(std::u16string_view text);

// Appends the cleaned form of `length` units (NULs included, and dropped)
// to `out` (a std::string or an arena's string), for callers that reuse
// one buffer or write straight into an element.
template <class String>
void AppendCleanHostText(String& out, const char16_t* text, size_t length) {
  if (text != nullptr) host::AppendUtf16AsUtf8<host::Utf16Mode::kXmlText>(out, text, length);
}

// UTF-8 from the host (null gives ""): invalid sequences are dropped (each
// maximal ill-formed subsequence: stray continuation bytes, truncated and
// overlong forms, encoded surrogates, code points above U+10FFFF), and so
// are the characters XML forbids.
std::string CleanUtf8Text(const char* text);
std::string CleanUtf8Text(std::string_view text);

}  // namespace ooxml
