/*
 * Turns typed values into attribute text and hands it to the `XmlWriter`. An overload whose kind
 * has an unset marker tests it before formatting, so an unset value leaves no attribute at all.
 * Numbers go through `std::to_chars` or a hex digit table, neither of which depends on the C
 * locale.
 */
#include "elements/attribute.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <new>


namespace ooxml {
namespace {

void SetProp(XmlWriter& out, std::string_view name, const char* begin, std::size_t length) {
  // The view may cover a caller's local buffer, so it is valid only during this call.
  out.Attribute(name, std::string_view(begin, length));
}

void SetInt(XmlWriter& out, std::string_view name, int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run out
  // of room.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  SetProp(out, name, buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace

void AddAttribute(XmlWriter& out, std::string_view name, const char* value) {
  if (!value || !*value) return;
  SetProp(out, name, value, std::strlen(value));
}

void AddAttribute(XmlWriter& out, std::string_view name, const std::string& value) {
  // Going through `c_str()` ends the text at the first NUL character; the `string_view` overload
  // keeps the full length.
  if (!value.empty()) AddAttribute(out, name, value.c_str());
}

void AddAttribute(XmlWriter& out, std::string_view name, std::string_view value) {
  if (!value.empty()) SetProp(out, name, value.data(), value.size());
}

void AddAttribute(XmlWriter& out, std::string_view name, int32_t value, int32_t unset) {
  if (value != unset) SetInt(out, name, value);
}

void AddAttribute(XmlWriter& out, std::string_view name, Always value) { SetInt(out, name, value.value); }

void AddAttribute(XmlWriter& out, std::string_view name, AlwaysText value) {
  SetProp(out, name, value.value.data(), value.value.size());
}

void AddAttribute(XmlWriter& out, std::string_view name, NonNegative value) {
  // The marker is tested before clamping: with `unset` at -1, -1 writes nothing but -5 writes "0".
  if (value.value != value.unset) SetInt(out, name, value.value < 0 ? 0 : value.value);
}

void AddAttribute(XmlWriter& out, std::string_view name, OnOff value) {
  if (value.value != kUnset) AddAttribute(out, name, value.value == 0 ? "false" : "true");
}

void AddAttribute(XmlWriter& out, std::string_view name, HexColor value) {
  // Compared on all 32 bits before masking, so white given as 0x00FFFFFF is still written.
  if (value.value == kUnsetColor) return;
  const std::string text = FormatHexColor(value.value);
  SetProp(out, name, text.data(), text.size());
}

void AddAttribute(XmlWriter& out, std::string_view name, HexByte value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // High digit first: 10 gives "0A". There is no terminator, hence the explicit length.
  const char buffer[2] = {kDigits[value.value >> 4], kDigits[value.value & 0xF]};
  SetProp(out, name, buffer, 2);
}

void AddAttribute(XmlWriter& out, std::string_view name, ShortNumber value) {
  std::string text = FormatShortNumber(value.value);
  SetProp(out, name, text.data(), text.size());
}

void AddAttribute(XmlWriter& out, std::string_view name, HashColor value) {
  if (value.value == kUnsetColor) return;
  std::string text = "#";
  text += FormatHexColor(value.value);
  SetProp(out, name, text.data(), text.size());
}

void AddAttribute(XmlWriter& out, std::string_view name, Points value) {
  if (value.value == kUnsetLength) return;
  const std::string text = FormatPoints(value.value);
  SetProp(out, name, text.data(), text.size());
}

std::string FormatInt(int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatShortNumber(double value) {
  // Two decimals as printf's "%.2f" would give, whatever the C locale, then
  // trailing zeros and a dangling point removed ("12.50" -> "12.5", "3.00" -> "3").
  if (!std::isfinite(value)) value = 0.0;
  // The largest double has 309 digits before the point; sign, point and two decimals still fit.
  char buffer[512];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (result.ec != std::errc()) return "0";
  std::string text(buffer, result.ptr);
  // Zeros may go only after a point, or "100" would shrink to "1".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // A small negative such as -0.001 is rounded to "-0.00" and trimmed to "-0" by now.
  if (text == "-0") text.erase(0, 1);  // "0"
  return text;
}

std::string FormatHexColor(uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(6, '0');
  uint32_t v = value & 0xFFFFFFu;
  // Fills from the right, one digit per four bits, so 0xFF gives "0000FF".
  for (int i = 5; i >= 0; --i, v >>= 4) text[static_cast<std::size_t>(i)] = kDigits[v & 0xF];
  return text;
}

std::string FormatPoints(double value) {
  std::string text = FormatShortNumber(value);
  text += "pt";
  return text;
}

}  // namespace ooxml
