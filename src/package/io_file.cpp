// The file back-end: the package is written straight into a stdio stream.
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "host/host.h"
#include "package/package.h"

namespace ooxml {

namespace {

FileStream* FileOf(void* context) { return static_cast<FileStream*>(context); }

// Keeps the first errno of a failing call for the reason given to the host.
template <class T>
T Noted(FileStream* file, T result, bool failed) {
  if (failed && file->error == 0) file->error = errno != 0 ? errno : EIO;
  return result;
}

uint32_t FileRead(void* context, void* buffer, uint32_t count) {
  return static_cast<uint32_t>(std::fread(buffer, 1, count, FileOf(context)->stream));
}

uint32_t FileWrite(void* context, const void* bytes, uint32_t count) {
  FileStream* file = FileOf(context);
  errno = 0;
  const size_t written = std::fwrite(bytes, 1, count, file->stream);
  return Noted(file, static_cast<uint32_t>(written), written != count);
}

int64_t FileSeek(void* context, uint64_t offset) {
  FileStream* file = FileOf(context);
  errno = 0;
  int result = std::fseek(file->stream, static_cast<long>(offset), SEEK_SET);
  if (result < 0) return Noted(file, static_cast<int64_t>(result), true);
  return std::ftell(file->stream);
}

// Buffered bytes go out first, so that none of them lands behind the cut.
int32_t FileTruncate(void* context, uint64_t length) {
  FileStream* file = FileOf(context);
  errno = 0;
  if (std::fflush(file->stream) != 0) return Noted(file, -1, true);
  const int result = ftruncate(fileno(file->stream), static_cast<off_t>(length));
  return Noted(file, result, result != 0);
}

int32_t FileFlush(void* context) {
  FileStream* file = FileOf(context);
  errno = 0;
  const int result = std::fflush(file->stream);
  return Noted(file, result, result != 0);
}

// The stream outlives the package: closing it only flushes.
int32_t FileKeep(void* context) { return FileFlush(context); }

// PackageOpenFile's stream closes with the package.
int32_t FileCloseOwned(void* context) {
  FileStream* file = FileOf(context);
  const int result = std::fclose(file->stream);
  delete file;
  return result;
}

Package* OpenOver(FileStream* file, int32_t (*close)(void*)) {
  // Measure the stream (an emptied file: 0 bytes) and return to where it was.
  FILE* stream = file->stream;
  long start = std::ftell(stream);
  long length = std::fseek(stream, 0, SEEK_END) == 0 ? std::ftell(stream) : -1;
  if (start < 0 || length < 0 || std::fseek(stream, start, SEEK_SET) != 0) {
    Noted(file, 0, true);
    close(file);
    return nullptr;
  }
  return PackageOpen({.read = FileRead,
                      .write = FileWrite,
                      .close = close,
                      .seek = FileSeek,
                      .truncate = FileTruncate,
                      .flush = FileFlush,
                      .context = file,
                      .logicalSize = static_cast<uint64_t>(length)});
}

}  // namespace

Package* PackageOpenFile(const char* utf8Path) {
  if (!utf8Path) return nullptr;
  FILE* stream = host::fopenU8(utf8Path, "w+b");
  if (!stream) return nullptr;
  auto* file = new (std::nothrow) FileStream{stream, 0};
  if (!file) {
    std::fclose(stream);
    return nullptr;
  }
  return OpenOver(file, FileCloseOwned);
}

Package* PackageOpenStream(FileStream* file) {
  if (!file || !file->stream) return nullptr;
  return OpenOver(file, FileKeep);
}

}  // namespace ooxml
