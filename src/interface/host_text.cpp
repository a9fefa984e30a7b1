#include "interface/host_text.h"

#include "host/utf16.h"

namespace ooxml {

std::string CleanHostText(const char16_t* text) {
  std::string out;
  if (text != nullptr) AppendCleanHostText(out, text, std::char_traits<char16_t>::length(text));
  return out;
}

std::string CleanHostText(const char16_t* text, size_t capacity) {
  std::string out;
  if (text != nullptr) AppendCleanHostText(out, text, host::Utf16Length(text, capacity));
  return out;
}

std::string CleanHostText(std::u16string_view text) {
  std::string out;
  AppendCleanHostText(out, text.data(), text.size());
  return out;
}

namespace {

// The length of the well-formed UTF-8 sequence at `s` (1 to 4), or, as a
// negative number, the length of the maximal ill-formed prefix to skip.
// Lead bytes and the allowed range of the second byte follow the table of
// well-formed sequences: E0 and F0 exclude overlong forms, ED excludes
// surrogates, F4 stops at U+10FFFF.
int SequenceLength(const unsigned char* s, const unsigned char* end) {
  const unsigned lead = s[0];
  int length;
  unsigned low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return -1;  // a continuation byte, C0, C1 or F5 to FF
  }
  int i = 1;
  for (; i < length; ++i) {
    if (s + i >= end) return -i;
    const unsigned byte = s[i];
    if (i == 1 ? (byte < low || byte > high) : (byte < 0x80 || byte > 0xBF)) return -i;
  }
  return length;
}

}  // namespace

std::string CleanUtf8Text(std::string_view text) {
  std::string out(text.size(), '\0');  // cleaning never lengthens
  char* p = out.data();
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = s + text.size();
  while (s < end) {
    // Most text is printable ASCII: copy such runs without further tests.
    while (s < end && *s >= 0x20 && *s < 0x80) *p++ = static_cast<char>(*s++);
    if (s == end) break;
    if (*s < 0x80) {
      if (host::IsXmlAsciiChar(*s)) *p++ = static_cast<char>(*s);
      ++s;
      continue;
    }
    const int length = SequenceLength(s, end);
    if (length < 0) {
      s += -length;
      continue;
    }
    // U+FFFE and U+FFFF are EF BF BE and EF BF BF.
    const bool nonCharacter = length == 3 && s[0] == 0xEF && s[1] == 0xBF && s[2] >= 0xBE;
    if (!nonCharacter) {
      for (int i = 0; i < length; ++i) *p++ = static_cast<char>(s[i]);
    }
    s += length;
  }
  out.resize(static_cast<size_t>(p - out.data()));
  return out;
}

std::string CleanUtf8Text(const char* text) {
  return text != nullptr ? CleanUtf8Text(std::string_view(text)) : std::string();
}

}  // namespace ooxml
