// The default stream-file service: stream files are plain files.
//
// Every non-empty path without a '*' counts as a stream file, so the library
// writes it directly (file mode) and a path that cannot be created (a missing
// folder, a directory, no permission) fails at once when the document is
// created. A '*' names a host stream, never a file: such a name is built in
// memory and then handed whole to OpenU8. Opening a name prepares the file
// destination of that path, so that the file is replaced only by a package
// that arrived whole (and is synced) and a failed delivery leaves it as it
// was.
#include <memory>
#include <string>

#include "host/defaults.h"
#include "host/host.h"
#include "package/file_destination.h"

namespace ooxml::host::defaults {
int32_t IsStreamFile(const char16_t* path) {
  if (path == nullptr || *path == u'\0') return 0;
  for (const char16_t* c = path; *c; ++c)
    if (*c == u'*') return 0;
  return 1;
}

namespace {

struct Stream {
  std::unique_ptr<FileDestination> destination;
  bool failed = false;  // a write fell short: the close puts nothing in place
};

}  // namespace

int32_t OpenU8(const char* name, int32_t mode, void** handle, int32_t /*flags*/) {
  if (name == nullptr || handle == nullptr || mode != kStreamCreateForWriting) return -1;
  std::string reason;
  auto stream = std::make_unique<Stream>();
  stream->destination = FileDestination::Open(name, reason);
  if (!stream->destination) return -1;
  *handle = stream.release();
  return 0;
}

int32_t Write(void* handle, const void* bytes, uint32_t length, uint32_t* written) {
  if (handle == nullptr || (bytes == nullptr && length != 0)) return -1;
  auto* stream = static_cast<Stream*>(handle);
  const size_t count = length != 0 ? std::fwrite(bytes, 1, length, stream->destination->stream()->stream) : 0;
  if (written != nullptr) *written = static_cast<uint32_t>(count);
  if (count != length) stream->failed = true;
  return count == length ? 0 : -1;
}

int32_t Close(void* handle) {
  if (handle == nullptr) return -1;
  std::unique_ptr<Stream> stream(static_cast<Stream*>(handle));
  std::string reason;
  return stream->destination->Finish(!stream->failed, reason) ? 0 : -1;
}

FILE* FopenU8(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  return std::fopen(path, mode);
}

}  // namespace ooxml::host::defaults
