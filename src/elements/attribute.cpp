#include "elements/attribute.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <new>

#include "elements/xml_names.h"

namespace ooxml {
namespace {

// Adds the attribute. In a part document (which has a dictionary) its name
// and its value are the dictionary's strings: the attributes of a large part
// repeat a few dozen names and a few hundred values ("true", "22", "Times
// New Roman") millions of times, and interned strings need no copies of
// their own (libxml2 frees only the strings its dictionary does not own).
// The bytes written are the same either way.
void SetProp(xmlNodePtr node, const char* name, const char* begin, std::size_t length) {
  if (!node) return;
  xmlDocPtr doc = node->doc;
  const InternedAttribute interned = InternAttribute(doc, name, begin, length);
  if (!interned.value) {
    // xmlNewProp copies the name and the value. An attribute it cannot make
    // throws, as a node does (AddNode); so does one it made without its name
    // or value, which it does not report.
    const std::string copy(begin, length);
    xmlAttrPtr attribute = xmlNewProp(node, reinterpret_cast<const xmlChar*>(name),
                                      reinterpret_cast<const xmlChar*>(copy.c_str()));
    if (!attribute || !attribute->name || !attribute->children || !attribute->children->content)
      throw std::bad_alloc();
    return;
  }
  // Created without a value, the attribute has no text child yet; the
  // child made here holds the interned value.
  xmlAttrPtr attribute = xmlNewNsPropEatName(node, nullptr, const_cast<xmlChar*>(interned.name), nullptr);
  xmlNodePtr text = attribute ? xmlNewDocText(doc, nullptr) : nullptr;
  if (!text) throw std::bad_alloc();
  text->content = const_cast<xmlChar*>(interned.value);
  text->parent = reinterpret_cast<xmlNodePtr>(attribute);
  attribute->children = attribute->last = text;
}

void SetInt(xmlNodePtr node, const char* name, int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  SetProp(node, name, buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace

void AddAttribute(xmlNodePtr node, const char* name, const char* value) {
  if (!node || !value || !*value) return;
  SetProp(node, name, value, std::strlen(value));
}

void AddAttribute(xmlNodePtr node, const char* name, const std::string& value) {
  if (!value.empty()) AddAttribute(node, name, value.c_str());
}

void AddAttribute(xmlNodePtr node, const char* name, std::string_view value) {
  if (!value.empty()) SetProp(node, name, value.data(), value.size());
}

void AddAttribute(xmlNodePtr node, const char* name, int32_t value, int32_t unset) {
  if (value != unset) SetInt(node, name, value);
}

void AddAttribute(xmlNodePtr node, const char* name, Always value) { SetInt(node, name, value.value); }

void AddAttribute(xmlNodePtr node, const char* name, AlwaysText value) {
  SetProp(node, name, value.value.data(), value.value.size());
}

void AddAttribute(xmlNodePtr node, const char* name, NonNegative value) {
  if (value.value != value.unset) SetInt(node, name, value.value < 0 ? 0 : value.value);
}

void AddAttribute(xmlNodePtr node, const char* name, OnOff value) {
  if (value.value != kUnset) AddAttribute(node, name, value.value == 0 ? "false" : "true");
}

void AddAttribute(xmlNodePtr node, const char* name, HexColor value) {
  if (value.value == kUnsetColor) return;
  const std::string text = FormatHexColor(value.value);
  SetProp(node, name, text.data(), text.size());
}

void AddAttribute(xmlNodePtr node, const char* name, HexByte value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const char buffer[2] = {kDigits[value.value >> 4], kDigits[value.value & 0xF]};
  SetProp(node, name, buffer, 2);
}

void AddAttribute(xmlNodePtr node, const char* name, ShortNumber value) {
  std::string text = FormatShortNumber(value.value);
  SetProp(node, name, text.data(), text.size());
}

void AddAttribute(xmlNodePtr node, const char* name, HashColor value) {
  if (value.value == kUnsetColor) return;
  std::string text = "#";
  text += FormatHexColor(value.value);
  SetProp(node, name, text.data(), text.size());
}

void AddAttribute(xmlNodePtr node, const char* name, Points value) {
  if (value.value == kUnsetLength) return;
  const std::string text = FormatPoints(value.value);
  SetProp(node, name, text.data(), text.size());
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
  char buffer[512];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (result.ec != std::errc()) return "0";
  std::string text(buffer, result.ptr);
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text.erase(0, 1);  // "0"
  return text;
}

std::string FormatHexColor(uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(6, '0');
  uint32_t v = value & 0xFFFFFFu;
  for (int i = 5; i >= 0; --i, v >>= 4) text[static_cast<std::size_t>(i)] = kDigits[v & 0xF];
  return text;
}

std::string FormatPoints(double value) {
  std::string text = FormatShortNumber(value);
  text += "pt";
  return text;
}

}  // namespace ooxml
