// The CSS-like "style" attribute of VML elements: items "name:value"
// separated by ";".
#pragma once

#include <string>
#include <string_view>

namespace ooxml {

// Appends ";name:value"; nothing when there is no value.
inline void AppendStyleItem(std::string& style, std::string_view name, const char* value) {
  if (!value) return;
  style += ';';
  style += name;
  style += ':';
  style += value;
}

inline void AppendStyleItem(std::string& style, std::string_view name, const std::string& value) {
  AppendStyleItem(style, name, value.c_str());
}

}  // namespace ooxml
