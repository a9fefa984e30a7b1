#include "interface/deflate_thread.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "host/host.h"

namespace ooxml {

bool DeflateThreadWanted() {
  const char* variable = std::getenv("OOXMLWRITER_DEFLATE_THREAD");
  if (variable && std::strcmp(variable, "0") == 0) return false;
  int32_t value = 1;
  uint64_t handle = 0;
  host::kZanSettingGetHandle(nullptr, "Global.OOXMLDeflateThread", &handle, 0);
  if (handle != 0) host::kZanSettingGetInt(nullptr, handle, &value);
  return value != 0;
}

}  // namespace ooxml
