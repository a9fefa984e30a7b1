// The default stream-file service: stream files are plain files.
//
// Every non-empty path without a '*' counts as a stream file, so the library
// writes it directly (file mode) and a path that cannot be created (a missing
// folder, a directory, no permission) fails at once when the document is
// created. A '*' names a host stream, never a file: such a name is built in
// memory and then handed whole to OpenU8. Opening a name creates or empties
// the file of that path; the handle is its stdio stream.
#include <string>

#include "host/defaults.h"
#include "host/host.h"

namespace ooxml::host::defaults {
int32_t IsStreamFile(const char16_t* path) {
  if (path == nullptr || *path == u'\0') return 0;
  for (const char16_t* c = path; *c; ++c)
    if (*c == u'*') return 0;
  return 1;
}

int32_t OpenU8(const char* name, int32_t mode, void** handle, int32_t /*flags*/) {
  if (name == nullptr || handle == nullptr || mode != kStreamCreateForWriting) return -1;
  FILE* stream = std::fopen(name, "wb");
  if (stream == nullptr) return -1;
  *handle = stream;
  return 0;
}

int32_t Write(void* handle, const void* bytes, uint32_t length, uint32_t* written) {
  if (handle == nullptr || (bytes == nullptr && length != 0)) return -1;
  const size_t count = length != 0 ? std::fwrite(bytes, 1, length, static_cast<FILE*>(handle)) : 0;
  if (written != nullptr) *written = static_cast<uint32_t>(count);
  return count == length ? 0 : -1;
}

int32_t Close(void* handle) {
  if (handle == nullptr) return -1;
  return std::fclose(static_cast<FILE*>(handle)) == 0 ? 0 : -1;
}

FILE* FopenU8(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  return std::fopen(path, mode);
}

}  // namespace ooxml::host::defaults
