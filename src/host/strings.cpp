// The host's string utilities: UTF-16 conversion, bounded copies and the
// printf-style buffers.
#include <cstring>

#include "host/host.h"
#include "host/utf16.h"

namespace ooxml::host {

Utf8Str::Utf8Str(const char16_t* text) {
  if (text != nullptr) {
    AppendUtf16AsUtf8<Utf16Mode::kConvert>(text_, text, std::char_traits<char16_t>::length(text));
  }
}

char* strcpy_r(char* dest, size_t size, const char* src) {
  if (dest == nullptr || size == 0) return dest;
  size_t n = src != nullptr ? strnlen(src, size) : 0;
  if (n == size) {
    // Cut: keep size-1 bytes, then step back over a UTF-8 sequence the cut
    // would split (continuation bytes are 10xxxxxx).
    n = size - 1;
    size_t lead = n;
    while (lead > 0 && n - lead < 3 && (static_cast<unsigned char>(src[lead]) & 0xC0) == 0x80) {
      --lead;
    }
    if (lead < n) n = lead;
  }
  std::memcpy(dest, src != nullptr ? src : "", n);
  dest[n] = '\0';
  return dest;
}

buff_of<char>& buff_of<char>::vaddf(const char* format, va_list arguments) {
  va_list measuring;
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length > 0) {
    const size_t start = text_.size();
    text_.resize(start + static_cast<size_t>(length));
    // The string keeps room for its terminator past size().
    std::vsnprintf(text_.data() + start, static_cast<size_t>(length) + 1, format, arguments);
  }
  return *this;
}

buff_of<char>& buff_of<char>::addf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  vaddf(format, arguments);
  va_end(arguments);
  return *this;
}

buff_of_f<char>::buff_of_f(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  vaddf(format, arguments);
  va_end(arguments);
}

}  // namespace ooxml::host
