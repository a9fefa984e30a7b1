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

struct Bold final : OnOffElement { Bold() : OnOffElement("w:b") {} };
struct BoldCs final : OnOffElement { BoldCs() : OnOffElement("w:bCs") {} };
struct Italic final : OnOffElement { Italic() : OnOffElement("w:i") {} };
struct ItalicCs final : OnOffElement { ItalicCs() : OnOffElement("w:iCs") {} };
struct Rtl final : OnOffElement { Rtl() : OnOffElement("w:rtl") {} };
// Only "on" is written: a strike value of 0 is nothing.
struct Strike final : OnOffElement {
  Strike() : OnOffElement("w:strike") {}
  bool IsSet() const override { return value == 1; }
};

// Font sizes in half-points; the schema's measure is unsigned, so a negative
// size is not written.
struct Size final : IntegerElement {
  Size() : IntegerElement("w:sz") {}
  bool IsSet() const override { return value >= 0; }
};
struct SizeCs final : IntegerElement {
  SizeCs() : IntegerElement("w:szCs") {}
  bool IsSet() const override { return value >= 0; }
};

// Character spacing in twips; any value, negative ones condense.
struct RunSpacing final : IntegerElement {
  RunSpacing() : IntegerElement("w:spacing") { value = kUnsetSigned; }
  bool IsSet() const override { return value != kUnsetSigned; }
};
// Horizontal scale in percent; the schema allows 0 to 600.
struct TextStretch final : IntegerElement {
  TextStretch() : IntegerElement("w:w") {}
  bool IsSet() const override { return value >= 0 && value <= 600; }
};
// Raised (positive) or lowered text in half-points; 0 is none.
struct VerticalPosition final : IntegerElement {
  VerticalPosition() : IntegerElement("w:position") { value = 0; }
  bool IsSet() const override { return value != 0; }
};

struct Color final : ColorElement { Color() : ColorElement("w:color") {} };

struct UnderLine final : EnumElement<kUnderlineValues> { UnderLine() : EnumElement("w:u") {} };
struct VerticalAlignment final : EnumElement<kVerticalAlignments> {
  VerticalAlignment() : EnumElement("w:vertAlign") {}
};

}  // namespace ooxml
