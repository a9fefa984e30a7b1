// The default settings store: settings come from the environment.
//
// The setting "Section.Name" is the variable OOXMLWRITER_SETTING_Section_Name:
// the prefix, then the name with every character other than a letter, a
// digit or '_' replaced by '_'. "Global.MaxOOXMLMemFileSizeGB" is read from
// OOXMLWRITER_SETTING_Global_MaxOOXMLMemFileSizeGB. A setting exists when its
// variable is set; its integer value is a decimal number (optional '-', no
// other characters) within the signed 32-bit range.
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/defaults.h"

namespace ooxml::host::defaults {
namespace {

constexpr char kVariablePrefix[] = "OOXMLWRITER_SETTING_";

std::string VariableName(const char* setting) {
  std::string name = kVariablePrefix;
  for (const char* c = setting; *c != '\0'; ++c) {
    const bool keep = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') ||
                      (*c >= '0' && *c <= '9') || *c == '_';
    name += keep ? *c : '_';
  }
  return name;
}

// A handle is the position of its variable's name in this list, plus 1; a
// name looked up again gets its old handle, so the list stays as small as
// the set of settings the library reads.
std::vector<std::string>& VariableNames() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

int32_t SettingGetHandle(void* /*store*/, const char* name, uint64_t* handle, int32_t /*flags*/) {
  if (name == nullptr || handle == nullptr) return -1;
  std::string variable = VariableName(name);
  if (std::getenv(variable.c_str()) == nullptr) return -1;
  std::vector<std::string>& names = VariableNames();
  size_t index = 0;
  while (index < names.size() && names[index] != variable) ++index;
  if (index == names.size()) names.push_back(std::move(variable));
  *handle = index + 1;
  return 0;
}

int32_t SettingGetInt(void* /*store*/, uint64_t handle, int32_t* value) {
  const std::vector<std::string>& names = VariableNames();
  if (value == nullptr || handle == 0 || handle > names.size()) return -1;
  const char* text = std::getenv(names[handle - 1].c_str());
  if (text == nullptr) return -1;
  const char* end = text + std::strlen(text);
  int32_t parsed = 0;
  const auto [stop, error] = std::from_chars(text, end, parsed);
  if (error != std::errc() || stop != end || stop == text) return -1;
  *value = parsed;
  return 0;
}

}  // namespace ooxml::host::defaults
