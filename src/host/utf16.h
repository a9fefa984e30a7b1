// UTF-16 to UTF-8 conversion shared by the host's Utf8Str and the cleaning
// of host text. The output grows once per call, to its exact size.
#pragma once

#include <cstddef>
#include <string>

namespace ooxml::host {

// Writes the UTF-8 form of code point `c` (at most U+10FFFF, not a
// surrogate) at `out` and returns the end.
inline char* EncodeUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Characters XML 1.0 forbids below U+0080: every control but tab, line feed
// and carriage return.
constexpr bool IsXmlAsciiChar(unsigned c) { return c >= 0x20 || c == 0x9 || c == 0xA || c == 0xD; }

enum class Utf16Mode {
  kConvert,   // lone surrogates become U+FFFD; every other unit is kept
  kXmlText,   // lone surrogates, controls XML forbids and U+FFFE/U+FFFF are dropped
};

// Calls `emit` with each code point that `length` UTF-16 units of `text`
// stand for in `kMode`. A high surrogate followed by a low one is one
// supplementary character.
template <Utf16Mode kMode, class Emit>
inline void ForEachCodePoint(const char16_t* text, size_t length, Emit&& emit) {
  const char16_t* const end = text + length;
  while (text < end) {
    char32_t c = *text++;
    if (c < 0x80) {
      if (kMode == Utf16Mode::kConvert || IsXmlAsciiChar(c)) emit(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
      if (c <= 0xDBFF && text < end && *text >= 0xDC00 && *text <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (*text++ - 0xDC00);
      } else if (kMode == Utf16Mode::kXmlText) {
        continue;
      } else {
        c = 0xFFFD;
      }
    } else if (kMode == Utf16Mode::kXmlText && c >= 0xFFFE) {
      continue;
    }
    emit(c);
  }
}

// The number of bytes of the UTF-8 form of code point `c`.
constexpr size_t Utf8Size(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// Appends `length` UTF-16 units of `text` to `out` as UTF-8. The size is
// counted first, so that the string grows once, to exactly what it holds:
// a run's text keeps no slack for the rest of the document's life.
template <Utf16Mode kMode, class String>
void AppendUtf16AsUtf8(String& out, const char16_t* text, size_t length) {
  // Most text is printable ASCII, one byte per unit: it is counted and
  // copied without the decoder.
  size_t ascii = 0;
  while (ascii < length && text[ascii] >= 0x20 && text[ascii] < 0x80) ++ascii;
  size_t size = ascii;
  ForEachCodePoint<kMode>(text + ascii, length - ascii, [&](char32_t c) { size += Utf8Size(c); });
  const size_t start = out.size();
  out.resize(start + size);
  char* p = out.data() + start;
  for (size_t i = 0; i < ascii; ++i) *p++ = static_cast<char>(text[i]);
  ForEachCodePoint<kMode>(text + ascii, length - ascii, [&](char32_t c) { p = EncodeUtf8(c, p); });
}

// The number of units before the first NUL, at most `limit`.
inline size_t Utf16Length(const char16_t* text, size_t limit) {
  size_t n = 0;
  while (n < limit && text[n] != 0) ++n;
  return n;
}

}  // namespace ooxml::host
