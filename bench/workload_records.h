// The host's records for W(N), filled as a host fills them for each
// paragraph and run, and the host's UTF-16 text.
#pragma once

#include <cstdint>
#include <string>

#include "ooxmlwriter/ooxmlwriter.h"

namespace workload {

// UTF-8 to the host's UTF-16.
inline std::u16string Utf16(const std::string& utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
      code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += 1 + extra;
    if (code < 0x10000) {
      out += static_cast<char16_t>(code);
    } else {
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (code >> 10));
      out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
  }
  return out;
}

inline constexpr char16_t kTimes[] = u"Times New Roman";
inline constexpr char16_t kArial[] = u"Arial";

inline constexpr uint32_t kCharSize = 0x1, kCharStyle = 0x2, kCharColor = 0x20;
inline constexpr uint32_t kRegular = 0, kBold = 1, kItalic = 2;

inline constexpr uint32_t kParaAlignment = 0x1, kParaFirstIndent = 0x2, kParaLeftIndent = 0x4,
                          kParaSpaceBefore = 0x10, kParaSpaceAfter = 0x20, kParaLineSpacing = 0x40,
                          kParaNumbering = 0x80;
inline constexpr uint32_t kAlignLeft = 1, kAlignCenter = 2, kAlignRight = 3, kAlignJustified = 4;

inline constexpr int32_t kHeadingCharStyle = 1;
inline constexpr int32_t kHeadingStyle = 1;
inline constexpr int32_t kColumnWidth = 2340;
inline constexpr int32_t kCellBorderSingle = 3;
inline constexpr int32_t kCellBorderWidth = 10;  // twips: half a point, "w:sz" 4

// Font size in points; colour in host order (red in the low byte), or none.
inline _CHARFORMAT CharFormat(const char16_t* font, int32_t points, uint32_t style, int64_t color = -1) {
  _CHARFORMAT format{};
  format.mask = kCharSize | kCharStyle;
  format.fontName = font;
  format.fontSize = points * 100;
  format.fontStyle = style;
  format.plain = style == kRegular;  // explicitly neither bold nor italic
  format.fontFamily = font == kArial ? 2 : 1;  // swiss, roman
  format.pitch = 2;                             // variable
  if (color >= 0) {
    format.mask |= kCharColor;
    format.color = static_cast<uint32_t>(color);
  }
  return format;
}

inline _PARAGRAPHFORMAT ParagraphFormat(uint32_t alignment, int32_t spaceBefore, int32_t spaceAfter) {
  _PARAGRAPHFORMAT format{};
  format.mask = kParaAlignment | kParaSpaceBefore | kParaSpaceAfter;
  format.alignment = alignment;
  format.spaceBefore = spaceBefore;
  format.spaceAfter = spaceAfter;
  format.breakKind = 2;  // no break before
  format.noDropCap = 1;
  return format;
}

// Body paragraph: justified, first line 360, after 120, single spacing.
inline _PARAGRAPHFORMAT BodyParagraphFormat() {
  _PARAGRAPHFORMAT format = ParagraphFormat(kAlignJustified, 0, 120);
  format.mask |= kParaFirstIndent | kParaLineSpacing;
  format.firstIndent = 360;
  format.lineSpacingRule = 0;  // single
  return format;
}

// Run 0 to 2 of a body paragraph: Times New Roman 11 pt plain, the same
// bold, Arial 12 pt italic red.
inline _CHARFORMAT BodyRunFormat(int run) {
  return run == 0 ? CharFormat(kTimes, 11, kRegular)
         : run == 1 ? CharFormat(kTimes, 11, kBold)
                    : CharFormat(kArial, 12, kItalic, 0x0000FF);
}

}  // namespace workload
