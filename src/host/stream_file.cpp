// The default stream-file service: stream files are plain files.
//
// A destination counts as a stream file (file mode) when it can be a file:
// it is not empty, holds no '*' (a '*' names a host stream, never a file),
// does not end in '/', is not an existing directory, and its folder (the
// text before the last '/', or the working directory) exists and is
// writable. Opening a name creates or empties the file of that path; the
// handle is its stdio stream.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/defaults.h"
#include "host/host.h"

namespace ooxml::host::defaults {
namespace {

bool IsDirectory(const char* path) {
  struct stat status {};
  return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

int32_t IsStreamFile(const char16_t* path) {
  const Utf8Str name(path);
  const std::string& text = name.str();
  if (text.empty() || text.back() == '/' || text.find('*') != std::string::npos) return 0;
  if (IsDirectory(text.c_str())) return 0;
  const size_t slash = text.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
  return IsDirectory(folder.c_str()) && ::access(folder.c_str(), W_OK) == 0 ? 1 : 0;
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
