// A host whose stream files live in memory, as an embedding program
// registers one: it answers isStreamFile as told, keeps every stream written
// through openU8/write/close under its name, serves settings from a map and
// records the calls. Header-only, so that it links with the shared library
// and with the internal one alike.
#pragma once

#include <cassert>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml_test {

class MemoryHost {
 public:
  // Installs the host's services; the destructor restores the defaults.
  MemoryHost() {
    assert(current == nullptr && "one MemoryHost at a time");
    current = this;
    OOXMLHostServices services{};
    services.structSize = sizeof services;
    services.isStreamFile = &IsStreamFile;
    services.openU8 = &OpenU8;
    services.write = &Write;
    services.close = &Close;
    services.settingGetHandle = &SettingGetHandle;
    services.settingGetInt = &SettingGetInt;
    OOXMLSetHostServices(&services);
  }
  ~MemoryHost() {
    OOXMLSetHostServices(nullptr);
    current = nullptr;
  }
  MemoryHost(const MemoryHost&) = delete;
  MemoryHost& operator=(const MemoryHost&) = delete;

  int32_t streamFileAnswer = 0;  // what isStreamFile answers
  bool refuseOpen = false;       // openU8 fails
  std::map<std::string, int32_t> settings;
  std::map<std::string, std::string> streams;  // closed streams by name
  std::vector<std::string> calls;              // "openU8 NAME 5", "write N", "close", ...

 private:
  struct Stream {
    std::string name, bytes;
  };

  static int32_t IsStreamFile(const char16_t*) {
    current->calls.push_back("isStreamFile");
    return current->streamFileAnswer;
  }
  static int32_t OpenU8(const char* name, int32_t mode, void** handle, int32_t flags) {
    current->calls.push_back("openU8 " + std::string(name) + " " + std::to_string(mode) + " " +
                             std::to_string(flags));
    if (current->refuseOpen) return 1;
    *handle = new Stream{name, {}};
    return 0;
  }
  static int32_t Write(void* handle, const void* bytes, uint32_t length, uint32_t* written) {
    current->calls.push_back("write " + std::to_string(length));
    static_cast<Stream*>(handle)->bytes.append(static_cast<const char*>(bytes), length);
    *written = length;
    return 0;
  }
  static int32_t Close(void* handle) {
    current->calls.push_back("close");
    Stream* stream = static_cast<Stream*>(handle);
    current->streams[stream->name] = std::move(stream->bytes);
    delete stream;
    return 0;
  }
  // Handles are 1 + the setting's position in the map.
  static int32_t SettingGetHandle(void*, const char* name, uint64_t* handle, int32_t) {
    current->calls.push_back("settingGetHandle " + std::string(name));
    const auto found = current->settings.find(name);
    if (found == current->settings.end()) return 1;
    *handle = 1 + static_cast<uint64_t>(std::distance(current->settings.begin(), found));
    return 0;
  }
  static int32_t SettingGetInt(void*, uint64_t handle, int32_t* value) {
    current->calls.push_back("settingGetInt");
    if (handle == 0 || handle > current->settings.size()) return 1;
    *value = std::next(current->settings.begin(), static_cast<long>(handle - 1))->second;
    return 0;
  }

  static inline MemoryHost* current = nullptr;
};

}  // namespace ooxml_test
