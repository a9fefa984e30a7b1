#include "interface/hyperlink_target.h"

#include <cctype>
#include <string_view>

#include "interface/host_text.h"

namespace ooxml {
namespace {

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

void AppendPercentEncoded(std::string& out, char c) {
  constexpr char kHex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// Where the authority of "scheme://authority/..." ends; 0 when there is none.
// Brackets belong there (an IP literal) and nowhere else.
size_t AuthorityEnd(std::string_view target) {
  const size_t scheme = target.find("://");
  if (scheme == std::string_view::npos || target.find_first_of("/?#") < scheme) return 0;
  const size_t end = target.find_first_of("/?#", scheme + 3);
  return end == std::string_view::npos ? target.size() : end;
}

// Where the first segment of a target without a scheme ends; 0 when the
// target starts with a scheme ("name:", the name a letter and then letters,
// digits, "+", "-" or "."). A colon before that end would read as the end
// of a scheme: such a relative reference is not a URI reference.
size_t SchemelessSegmentEnd(std::string_view target) {
  size_t i = 0;
  if (!target.empty() && std::isalpha(static_cast<unsigned char>(target[0]))) {
    while (++i < target.size() && (std::isalnum(static_cast<unsigned char>(target[i])) ||
                                   target[i] == '+' || target[i] == '-' || target[i] == '.')) {
    }
    if (i < target.size() && target[i] == ':') return 0;
  }
  const size_t end = target.find_first_of("/?#");
  return end == std::string_view::npos ? target.size() : end;
}

}  // namespace

std::string HyperlinkTarget(const char16_t* url) {
  const std::string text = CleanHostText(url);
  const size_t authorityEnd = AuthorityEnd(text);
  const size_t schemelessEnd = SchemelessSegmentEnd(text);
  std::string target;
  target.reserve(text.size());
  bool fragment = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    bool encode = false;
    switch (c) {
      // XML turns these into spaces when it reads an attribute.
      case '\t': case '\n': case '\r': encode = true; break;
      // Neither a URI nor an IRI reference holds these as they stand, and
      // packaging libraries that parse targets as URIs refuse the package.
      case ' ': case '"': case '<': case '>': case '\\': case '^': case '`':
      case '{': case '|': case '}': case '\x7F': encode = true; break;
      // Not the start of an escape: a literal percent sign.
      case '%':
        encode = i + 2 >= text.size() || !IsHexDigit(text[i + 1]) || !IsHexDigit(text[i + 2]);
        break;
      // A URI has one fragment; later number signs are part of it.
      case '#': encode = fragment; fragment = true; break;
      case '[': case ']': encode = i >= authorityEnd; break;
      case ':': encode = i < schemelessEnd; break;
      default: break;
    }
    if (encode)
      AppendPercentEncoded(target, c);
    else
      target += c;
  }
  return target;
}

}  // namespace ooxml
