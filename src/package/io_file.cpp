// The file back-end: the package is written straight into a stdio stream.
#include <unistd.h>

#include <cstdio>

#include "host/host.h"
#include "package/package.h"

namespace ooxml {

namespace {

FILE* StreamOf(void* context) { return static_cast<FILE*>(context); }

uint32_t FileRead(void* context, void* buffer, uint32_t count) {
  return static_cast<uint32_t>(std::fread(buffer, 1, count, StreamOf(context)));
}

uint32_t FileWrite(void* context, const void* bytes, uint32_t count) {
  return static_cast<uint32_t>(std::fwrite(bytes, 1, count, StreamOf(context)));
}

int32_t FileClose(void* context) { return std::fclose(StreamOf(context)); }

int64_t FileSeek(void* context, uint64_t offset) {
  FILE* stream = StreamOf(context);
  int result = std::fseek(stream, static_cast<long>(offset), SEEK_SET);
  if (result < 0) return result;
  return std::ftell(stream);
}

// Buffered bytes go out first, so that none of them lands behind the cut.
int32_t FileTruncate(void* context, uint64_t length) {
  FILE* stream = StreamOf(context);
  if (std::fflush(stream) != 0) return -1;
  return ftruncate(fileno(stream), static_cast<off_t>(length));
}

int32_t FileFlush(void* context) { return std::fflush(StreamOf(context)); }

}  // namespace

Package* PackageOpenFile(const char* utf8Path) {
  if (!utf8Path) return nullptr;
  FILE* stream = host::fopenU8(utf8Path, "w+b");
  if (!stream) return nullptr;
  return PackageOpenStream(stream);
}

Package* PackageOpenStream(FILE* stream) {
  // Measure the stream (an emptied file: 0 bytes) and return to where it was.
  long start = std::ftell(stream);
  long length = std::fseek(stream, 0, SEEK_END) == 0 ? std::ftell(stream) : -1;
  if (start < 0 || length < 0 || std::fseek(stream, start, SEEK_SET) != 0) {
    std::fclose(stream);
    return nullptr;
  }
  return PackageOpen({.read = FileRead,
                      .write = FileWrite,
                      .close = FileClose,
                      .seek = FileSeek,
                      .truncate = FileTruncate,
                      .flush = FileFlush,
                      .context = stream,
                      .logicalSize = static_cast<uint64_t>(length)});
}

}  // namespace ooxml
