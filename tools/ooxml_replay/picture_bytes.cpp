/*
 * Supplies a picture's raw bytes, decoded from base64 text or read whole from disk, in a
 * std::string used as a byte buffer, so zero bytes survive. Both functions report bad input by
 * throwing ValueError with the caller's `where`, never by returning partial data.
 */
#include "picture_bytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "interface/record_json.h"

namespace replay {

using ooxml::schema::ValueError;

std::string DecodeBase64(std::string_view text, const std::string& where) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  std::string bytes;
  bytes.reserve(text.size() * 3 / 4);
  uint32_t bits = 0;
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    int value = c >= 'A' && c <= 'Z'   ? c - 'A'
                : c >= 'a' && c <= 'z' ? c - 'a' + 26
                : c >= '0' && c <= '9' ? c - '0' + 52
                : c == '+'             ? 62
                : c == '/'             ? 63
                                       : -1;
    if (value < 0)
      throw ValueError(where, "not base64: character " + std::to_string(i + 1) + " is '" +
                                  std::string(1, c) + "'");
    // Four 6-bit values make 24 bits, written as three bytes from the top down; `bits` is then
    // cleared for the next group.
    bits = bits << 6 | static_cast<uint32_t>(value);
    if (++count == 4) {
      bytes += static_cast<char>(bits >> 16);
      bytes += static_cast<char>(bits >> 8 & 0xFF);
      bytes += static_cast<char>(bits & 0xFF);
      bits = 0;
      count = 0;
    }
  }
  // One leftover character holds 6 bits, too few for a byte. Three give two bytes and drop the low
  // 2 bits: "TWE" is 19, 22, 4, together 79236; >> 10 gives 77 and >> 2 & 0xFF gives 97, so "Ma".
  if (count == 1) throw ValueError(where, "not base64: its length is not possible");
  if (count == 2) bytes += static_cast<char>(bits >> 4);
  if (count == 3) {
    bytes += static_cast<char>(bits >> 10);
    bytes += static_cast<char>(bits >> 2 & 0xFF);
  }
  return bytes;
}

std::string ReadPictureFile(const std::string& path, const std::string& where) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ValueError(where, "cannot read \"" + path + "\": " + std::strerror(errno));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ValueError(where, "cannot read \"" + path + "\"");
  return bytes;
}

}  // namespace replay
