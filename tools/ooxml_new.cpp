// ooxml-new OUT.docx: writes an empty document (one blank page) to OUT.docx.
#include <cstdio>
#include <string>

#include "ooxmlwriter/ooxmlwriter.h"

namespace {

std::u16string Utf16(const std::string& utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = c;
    // The lead byte tells how many bytes follow, and the mask keeps its payload: 0x1F for one,
    // 0x0F for two, 0x07 for three. For C3 A9, 0xC3 gives 3, and 3 << 6 | 0x29 is U+00E9.
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    if (extra) cp = c & (0x3F >> extra);
    for (++i; extra-- > 0 && i < utf8.size(); ++i) cp = cp << 6 | (utf8[i] & 0x3F);
    if (cp >= 0x10000) {
      // Code points above U+FFFF need a surrogate pair: U+1F600 less 0x10000 is 0xF600, which
      // gives D83D and DE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::fprintf(stderr, "usage: ooxml-new OUT.docx\n");
    // Two arguments get here only with --help, which is no error.
    return argc == 2 ? 0 : 2;
  }
  const std::u16string path = Utf16(argv[1]);
  try {
    if (!CreateOOXMLDocument(path.c_str())) {
      std::fprintf(stderr, "%s: cannot be created\n", argv[1]);
      return 1;
    }
    // No content call comes in between; generating at once is what gives the blank page.
    if (!GenerateOOXMLDocument()) {
      std::fprintf(stderr, "%s: the package could not be written\n", argv[1]);
      return 1;
    }
  } catch (ZANERR error) {
    std::fprintf(stderr, "%s: failed (ZANERR 0x%08X)\n", argv[1], static_cast<unsigned>(error));
    return 1;
  }
  std::printf("%s\n", argv[1]);
  return 0;
}
