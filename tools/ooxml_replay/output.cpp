/*
 * Collects the package through stream callbacks in memory mode, and in file mode only looks up the
 * size of what the library wrote. The callbacks and the Output methods meet in one static
 * memoryStream, so only one memory-mode Output can be in use at a time. The constructor registers
 * the callbacks, the library then opens, writes and closes the stream, and Commit accepts the
 * bytes only after that close. The destructor takes the callbacks back.
 */
#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

#include "ooxmlwriter/ooxmlwriter.h"

namespace replay {
namespace {

// The one stream the library opens in memory mode: the finished package.
struct MemoryStream {
  std::string bytes;
  bool delivered = false;
};
MemoryStream memoryStream;

int32_t IsStreamFile(const char16_t*) { return 1; }
int32_t OpenU8(const char*, int32_t, void** handle, int32_t) {
  // Starts empty, so nothing of an earlier stream is left. The handle points to the static object,
  // and Close has nothing to free.
  memoryStream = MemoryStream{};
  *handle = &memoryStream;
  return 0;
}
int32_t Write(void* handle, const void* bytes, uint32_t length, uint32_t* written) {
  static_cast<MemoryStream*>(handle)->bytes.append(static_cast<const char*>(bytes), length);
  *written = length;
  return 0;
}
int32_t Close(void* handle) {
  static_cast<MemoryStream*>(handle)->delivered = true;
  return 0;
}

std::string Reason() { return std::strerror(errno); }

}  // namespace

Output::Output(std::string path, bool memory)
    : path_(std::move(path)), partial_(path_ + ".partial"),
      memory_(memory || path_.find('*') != std::string::npos) {
  if (!memory_) return;
  OOXMLHostServices services{};
  services.structSize = sizeof services;
  services.isStreamFile = &IsStreamFile;
  services.openU8 = &OpenU8;
  services.write = &Write;
  services.close = &Close;
  OOXMLSetHostServices(&services);
}

Output::~Output() {
  if (memory_) OOXMLSetHostServices(nullptr);
}

// The leading '*' makes the library treat the name as a stream.
std::string Output::LibraryName() const { return memory_ ? "*ooxml-replay" : path_; }

uint64_t Output::Commit() {
  if (memory_) {
    if (!memoryStream.delivered) throw std::runtime_error("the library delivered no package");
    FILE* file = std::fopen(partial_.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + partial_ + ": " + Reason());
    const bool written = std::fwrite(memoryStream.bytes.data(), 1, memoryStream.bytes.size(), file) ==
                         memoryStream.bytes.size();
    // fclose comes first so that the file is closed even after a short write; it can also fail
    // itself when it flushes buffered bytes.
    if (std::fclose(file) != 0 || !written) {
      // The reason is taken before remove, which may change errno.
      const std::string reason = Reason();
      std::remove(partial_.c_str());
      throw std::runtime_error("cannot write " + partial_ + ": " + reason);
    }
    memoryStream = MemoryStream{};
    if (std::rename(partial_.c_str(), path_.c_str()) != 0) {
      const std::string reason = Reason();
      std::remove(partial_.c_str());
      throw std::runtime_error("cannot write " + path_ + ": " + reason);
    }
  }
  struct stat info {};
  if (stat(path_.c_str(), &info) != 0) throw std::runtime_error("cannot read " + path_ + ": " + Reason());
  return static_cast<uint64_t>(info.st_size);
}

void Output::Discard() {
  if (memory_) std::remove(partial_.c_str());
  memoryStream = MemoryStream{};
}

}  // namespace replay
