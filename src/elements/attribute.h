// The one way attributes are written: each overload formats its kind of value
// and adds the attribute only when the value is set.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "elements/element.h"

namespace ooxml {

// Kinds of attribute value besides integers and strings.
struct OnOff { int32_t value; };         // -1 unset; 1 "true", otherwise "false"
struct HexColor { uint32_t value; };     // 0xFFFFFFFF unset; "%06X" of the low 24 bits
struct HexByte { uint8_t value; };       // "%02X", always set
struct ShortNumber { double value; };    // "%.2f" without trailing zeros or point
struct HashColor { uint32_t value; };    // VML: "#" and "%06X"; 0xFFFFFFFF unset
struct Points { double value; };         // VML: the short number format and "pt"; -1.0 unset
struct Always { int32_t value; };        // decimal, no unset marker
struct AlwaysText { std::string_view value; };  // written even when empty (required attributes)
// A length the schema keeps unsigned (spacing, hanging indents, border
// widths, frame sizes): decimal, not set at `unset`, a negative value as 0.
struct NonNegative { int32_t value; int32_t unset = kUnset; };

// Null or empty text: not set.
void AddAttribute(XmlWriter& out, std::string_view name, const char* value);
void AddAttribute(XmlWriter& out, std::string_view name, const std::string& value);
void AddAttribute(XmlWriter& out, std::string_view name, std::string_view value);
// Decimal; not set when equal to `unset`.
void AddAttribute(XmlWriter& out, std::string_view name, int32_t value, int32_t unset = kUnset);
void AddAttribute(XmlWriter& out, std::string_view name, Always value);
void AddAttribute(XmlWriter& out, std::string_view name, AlwaysText value);
void AddAttribute(XmlWriter& out, std::string_view name, NonNegative value);
void AddAttribute(XmlWriter& out, std::string_view name, OnOff value);
void AddAttribute(XmlWriter& out, std::string_view name, HexColor value);
void AddAttribute(XmlWriter& out, std::string_view name, HexByte value);
void AddAttribute(XmlWriter& out, std::string_view name, ShortNumber value);
void AddAttribute(XmlWriter& out, std::string_view name, HashColor value);
void AddAttribute(XmlWriter& out, std::string_view name, Points value);

// An empty element with one attribute ("<w:tblLayout w:type="fixed"/>");
// the element is written even when the attribute is not set.
template <class Value>
void WriteEmptyWith(XmlWriter& out, const char* element, const char* attribute, Value value) {
  out.Start(element);
  AddAttribute(out, attribute, value);
  out.End();
}

// Locale-independent number text.
std::string FormatInt(int64_t value);
std::string FormatShortNumber(double value);
// "%06X" of the low 24 bits.
std::string FormatHexColor(uint32_t value);
// A VML length: the short number format followed by "pt".
std::string FormatPoints(double value);

// The name at `index` of a value table, or null outside it.
template <std::size_t N>
constexpr const char* TableName(const std::array<const char*, N>& table, int64_t index) {
  return index >= 0 && static_cast<uint64_t>(index) < N ? table[static_cast<std::size_t>(index)]
                                                         : nullptr;
}

}  // namespace ooxml
