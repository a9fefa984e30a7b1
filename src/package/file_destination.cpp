#include "package/file_destination.h"

#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "host/host.h"

namespace ooxml {
namespace {

// Attempts at a fresh name before the folder counts as unwritable.
constexpr int kNameAttempts = 16;
// Bytes of the destination's name kept in the temporary's name, which adds
// 18 to it; file names may have 255.
constexpr size_t kKeptNameBytes = 200;

uint64_t RandomBits() {
  uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) return bits;
  // No entropy yet: the process, the clock and a counter still differ
  // between any two callers.
  static uint64_t counter = 0;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return (static_cast<uint64_t>(getpid()) << 40) ^ static_cast<uint64_t>(now) ^ (++counter * 0x9E3779B97F4A7C15ull);
}

// "<folder>/.<name>.<16 hex digits>": hidden, in the destination's folder,
// so that the rename never crosses a file system.
std::string TemporaryName(const std::string& destination) {
  const size_t slash = destination.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : destination.substr(0, slash + 1);
  const std::string name = destination.substr(slash == std::string::npos ? 0 : slash + 1);
  char suffix[18];
  std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(RandomBits()));
  return folder + "." + name.substr(0, kKeptNameBytes) + suffix;
}

// A destination given through a symbolic link replaces the file the link
// names, as writing through the link did.
std::string ResolvedDestination(const std::string& path) {
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* resolved = realpath(path.c_str(), nullptr);
  if (!resolved) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

}  // namespace

std::unique_ptr<FileDestination> FileDestination::Open(const std::string& utf8Path) {
  if (utf8Path.empty() || utf8Path.back() == '/') return nullptr;
  const std::string destination = ResolvedDestination(utf8Path);
  struct stat existing {};
  const bool exists = stat(destination.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return nullptr;
  if (exists && !S_ISREG(existing.st_mode)) {
    FILE* stream = host::fopenU8(destination.c_str(), "w+b");
    if (!stream) return nullptr;
    return std::unique_ptr<FileDestination>(new FileDestination(destination, "", stream));
  }
  // A file that may not be written may not be replaced either.
  if (exists && access(destination.c_str(), W_OK) != 0) return nullptr;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string temporary = TemporaryName(destination);
    errno = 0;
    // "x": created here, never an existing file taken over.
    FILE* stream = host::fopenU8(temporary.c_str(), "w+bx");
    if (!stream) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    // The replacement keeps the permissions of the file it replaces.
    if (exists) fchmod(fileno(stream), existing.st_mode & 07777);
    return std::unique_ptr<FileDestination>(new FileDestination(destination, std::move(temporary), stream));
  }
  return nullptr;
}

FileDestination::~FileDestination() {
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

bool FileDestination::Finish(bool complete) {
  if (temporary_.empty()) return complete;
  const bool replaced = complete && std::rename(temporary_.c_str(), destination_.c_str()) == 0;
  if (!replaced) unlink(temporary_.c_str());
  temporary_.clear();
  return replaced;
}

}  // namespace ooxml
