#include "interface/char_format.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "elements/font.h"
#include "elements/run_properties.h"
#include "host/host.h"
#include "interface/host_text.h"
#include "ooxmlwriter/ooxmlwriter.h"
#include "parts/wordprocessingml_document.h"
#include "parts/wordprocessingml_fonts.h"

namespace ooxml {
namespace {

// Bits of _CHARFORMAT::mask.
constexpr uint32_t kMaskFontSize = 0x1;
constexpr uint32_t kMaskFontStyle = 0x2;
constexpr uint32_t kMaskUnderline = 0x4;
constexpr uint32_t kMaskStrikeout = 0x8;
constexpr uint32_t kMaskVerticalAlign = 0x10;
constexpr uint32_t kMaskColor = 0x20;
constexpr uint32_t kMaskBackColor = 0x40;
constexpr uint32_t kMaskLanguage = 0x80;
constexpr uint32_t kMaskSpacing = 0x100;
constexpr uint32_t kMaskStretch = 0x200;
constexpr uint32_t kMaskDirection = 0x400;

constexpr uint32_t kStyleBold = 1;
constexpr uint32_t kStyleItalic = 2;
constexpr uint32_t kStyleBoldItalic = 3;
constexpr uint32_t kVerticalAlignUnchanged = 4;
constexpr uint32_t kDirectionRightToLeft = 2;
constexpr uint32_t kLargestFamily = 5;

// A language tag such as "de-DE" from the host's language table.
std::string LanguageTag(uint32_t language) {
  host::LanguageInfo info;
  if (host::ChrGetLanguageInfo(language, &info) != 0) return "en-US";
  if (!info.languageCode) return {};
  std::string_view code(info.languageCode);
  std::string tag;
  if (code.size() == 2) {
    // "de" -> "de-DE": the region is the language with its letter case inverted.
    tag = {code[0], code[1], '-', static_cast<char>(code[0] ^ 0x20), static_cast<char>(code[1] ^ 0x20)};
  } else {
    // A list such as ",xx" or "zh,cn": the part after the first comma.
    if (!code.empty() && code[0] == ',')
      code.remove_prefix(1);
    else if (code.size() >= 3 && code[2] == ',')
      code.remove_prefix(3);
    tag = code.substr(0, 10);
  }
  // The tag reaches the part: cut or case-flipped bytes that XML does not
  // allow are removed.
  return CleanUtf8Text(tag.c_str());
}

std::string PanoseDigits(const uint8_t (&panose)[10]) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  digits.reserve(20);
  for (uint8_t byte : panose) {
    digits += kDigits[byte >> 4];
    digits += kDigits[byte & 0xF];
  }
  return digits;
}

// Adds the run's font to the font table (unless its name is there) and
// remembers its host name.
void RegisterHostFont(WordProcessingMLFonts& table, const _CHARFORMAT& format,
                      std::u16string_view hostName, const std::string& name) {
  Font font;
  font.name = name;
  if (format.fontFamily <= kLargestFamily) font.family.value = static_cast<int32_t>(format.fontFamily);
  font.charSet.value = static_cast<int32_t>(format.charSet);
  font.pitch.value = static_cast<int32_t>(format.pitch);
  if (format.panoseValid) font.panose.value = PanoseDigits(format.panose);
  table.RegisterFont(font);
  table.RememberHostName(hostName, font.name);
}

}  // namespace

void TranslateCharFormat(WordProcessingMLDocument& document, const _CHARFORMAT& format,
                         RunProperties& properties) {
  if (!format.fontName) throw std::invalid_argument("character format without a font name");
  const uint32_t mask = format.mask;

  if (mask & kMaskColor) properties.color.value = ElementColor(format.color);
  if ((mask & kMaskBackColor) && !IsNoBackground(format.backColor)) {
    CellShading& shading = properties.shading.Edit();
    shading.color = shading.fill = ElementColor(format.backColor);
    shading.pattern = CellShading::kSolid;
  }
  if (mask & kMaskLanguage) properties.language.Edit().value = LanguageTag(format.language);

  // A font name registered by one of the last few runs only needs its
  // table name: the first registration of a name wins.
  const std::u16string_view hostFontName(format.fontName);
  const std::string* recentName = document.fontTable.RecentHostName(hostFontName);
  properties.fonts.ascii = recentName ? *recentName : CleanHostText(hostFontName);

  if (mask & kMaskFontStyle) {
    switch (format.fontStyle) {
      case kStyleBold: properties.bold.value = 1; break;
      case kStyleItalic: properties.italic.value = 1; break;
      case kStyleBoldItalic: properties.bold.value = properties.italic.value = 1; break;
      case 0:
        if (format.plain) properties.bold.value = properties.italic.value = 0;
        break;
      default: break;
    }
  }
  if ((mask & kMaskUnderline) && format.underline != 0)
    properties.underline.value = static_cast<int32_t>(format.underline);
  if (mask & kMaskFontSize) {
    // Hundredths of a point to half-points.
    properties.size.value = properties.sizeCs.value = format.fontSize / 50;
  }
  if (mask & kMaskStrikeout) properties.strike.value = format.strikeout != 0 ? 1 : 0;
  if (mask & kMaskSpacing) properties.spacing.value = format.spacing;
  if (mask & kMaskStretch) properties.stretch.value = format.stretch / 10;  // tenths of a percent
  if ((mask & kMaskVerticalAlign) && format.verticalAlign != kVerticalAlignUnchanged)
    properties.verticalAlignment.value = static_cast<int32_t>(format.verticalAlign);
  if ((mask & kMaskDirection) && format.direction == kDirectionRightToLeft) {
    properties.rtl.value = 1;
    properties.fonts.complexScript = true;
  }
  // Twips to half-points.
  if (format.verticalOffset != 0) properties.verticalPosition.value = format.verticalOffset / 10;

  if (!recentName) RegisterHostFont(document.fontTable, format, hostFontName, properties.fonts.ascii);
}

}  // namespace ooxml
