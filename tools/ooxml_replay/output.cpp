#include "output.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

#include "ooxmlwriter/ooxmlwriter.h"

namespace replay {
namespace {

// Every destination is a stream: the library builds the package in memory
// and hands it to its default stream-file service, which writes OUT.
int32_t NeverAFile(const char16_t*) { return 0; }

}  // namespace

Output::Output(std::string path, bool memory)
    : path_(std::move(path)), memory_(memory || path_.find('*') != std::string::npos) {
  if (!memory_) return;
  OOXMLHostServices services{};
  services.structSize = sizeof services;
  services.isStreamFile = &NeverAFile;
  OOXMLSetHostServices(&services);
}

Output::~Output() {
  if (memory_) OOXMLSetHostServices(nullptr);
}

uint64_t Output::Commit() {
  struct stat info {};
  if (stat(path_.c_str(), &info) != 0)
    throw std::runtime_error("cannot read " + path_ + ": " + std::strerror(errno));
  return static_cast<uint64_t>(info.st_size);
}

}  // namespace replay
