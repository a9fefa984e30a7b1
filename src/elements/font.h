// "w:font": one entry of the font table, with the font's family, character
// set, pitch and PANOSE classification as the host described them.
#pragma once

#include <array>
#include <string>

#include "elements/families.h"

namespace ooxml {

inline constexpr std::array<const char*, 6> kFontFamilies{"auto",   "roman",  "swiss",
                                                          "modern", "script", "decorative"};
inline constexpr std::array<const char*, 3> kFontPitches{"default", "fixed", "variable"};

struct FontFamily final : EnumElement<FontFamily, kFontFamilies> {
  static constexpr const char* kName = "w:family";
};
struct Pitch final : EnumElement<Pitch, kFontPitches> {
  static constexpr const char* kName = "w:pitch";
};
// The character set code as two hexadecimal digits; the schema's type is one
// byte, so larger codes are not written.
struct CharSet final : IntegerElement<CharSet> {
  static constexpr const char* kName = "w:charset";
  bool IsSet() const { return value >= 0 && value <= 0xFF; }
  void WriteContent(WriteContext& context) const {
    AddAttribute(context.out, "w:val", HexByte{static_cast<uint8_t>(value)});
  }
};
// Ten bytes as twenty hexadecimal digits.
struct Panose final : StringElement { Panose() : StringElement("w:panose1") {} };

struct Font final : Element {
  Font() : Element("w:font") {}

  FontFamily family;
  std::string name;  // UTF-8; "w:name" is required, so the table holds no font without one
  CharSet charSet;
  Pitch pitch;
  Panose panose;

  bool IsSet() const override {
    return !name.empty() || family.IsSet() || charSet.IsSet() || pitch.IsSet() || panose.IsSet();
  }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
