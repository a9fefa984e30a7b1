// The one-value children of "w:rPr": on/off, integer, colour and enumeration
// elements, one line each on top of their family.
#pragma once

#include <array>

#include "elements/families.h"

namespace ooxml {

// Index 0 is "none" for the host and writes no element.
inline constexpr std::array<const char*, 5> kUnderlineValues{nullptr, "single", "double", "dash",
                                                             "dotted"};
inline constexpr std::array<const char*, 4> kVerticalAlignments{nullptr, "baseline", "subscript",
                                                                "superscript"};

struct Bold final : OnOffElement<Bold> { static constexpr const char* kName = "w:b"; };
struct BoldCs final : OnOffElement<BoldCs> { static constexpr const char* kName = "w:bCs"; };
struct Italic final : OnOffElement<Italic> { static constexpr const char* kName = "w:i"; };
struct ItalicCs final : OnOffElement<ItalicCs> { static constexpr const char* kName = "w:iCs"; };
struct Rtl final : OnOffElement<Rtl> { static constexpr const char* kName = "w:rtl"; };
// Only "on" is written: a strike value of 0 is nothing.
struct Strike final : OnOffElement<Strike> {
  static constexpr const char* kName = "w:strike";
  bool IsSet() const { return value == 1; }
};

// Font sizes in half-points; the schema's measure is unsigned, so a negative
// size is not written.
struct Size final : IntegerElement<Size> {
  static constexpr const char* kName = "w:sz";
  bool IsSet() const { return value >= 0; }
};
struct SizeCs final : IntegerElement<SizeCs> {
  static constexpr const char* kName = "w:szCs";
  bool IsSet() const { return value >= 0; }
};

// Character spacing in twips; any value, negative ones condense.
struct RunSpacing final : IntegerElement<RunSpacing> {
  static constexpr const char* kName = "w:spacing";
  RunSpacing() { value = kUnsetSigned; }
  bool IsSet() const { return value != kUnsetSigned; }
};
// Horizontal scale in percent; the schema allows 0 to 600.
struct TextStretch final : IntegerElement<TextStretch> {
  static constexpr const char* kName = "w:w";
  bool IsSet() const { return value >= 0 && value <= 600; }
};
// Raised (positive) or lowered text in half-points; 0 is none.
struct VerticalPosition final : IntegerElement<VerticalPosition> {
  static constexpr const char* kName = "w:position";
  VerticalPosition() { value = 0; }
  bool IsSet() const { return value != 0; }
};

struct Color final : ColorElement<Color> { static constexpr const char* kName = "w:color"; };

struct UnderLine final : EnumElement<UnderLine, kUnderlineValues> {
  static constexpr const char* kName = "w:u";
};
struct VerticalAlignment final : EnumElement<VerticalAlignment, kVerticalAlignments> {
  static constexpr const char* kName = "w:vertAlign";
};

}  // namespace ooxml
