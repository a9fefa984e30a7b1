#include "package/file_destination.h"

#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "host/host.h"
#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml {
namespace {

// What fileStatus says a path is.
enum PathKind : uint32_t { kMissing = 0, kRegular = 1, kFolder = 2, kDevice = 3, kOther = 4 };

// Attempts at a fresh name before the folder counts as unwritable.
constexpr int kNameAttempts = 16;
// Bytes of the destination's name kept in a named temporary's name, which
// adds 18 to it: short, whatever the destination's length.
constexpr size_t kKeptNameBytes = 16;
constexpr uint32_t kNewFilePermissions = 0666;  // less the process's umask
constexpr size_t kLinkTargetSize = 4096;
constexpr size_t kCopyChunk = 1 << 16;

const OOXMLHostServices& Services() { return host::ActiveServices(); }

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string Failure(const char* what, const std::string& path, int error) {
  return std::string(what) + " " + Quoted(path) + ": " + std::strerror(error != 0 ? error : EIO);
}

uint64_t RandomBits() {
  uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) return bits;
  // No entropy yet: the process, the clock and a counter still differ
  // between any two callers.
  static uint64_t counter = 0;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return (static_cast<uint64_t>(getpid()) << 40) ^ static_cast<uint64_t>(now) ^ (++counter * 0x9E3779B97F4A7C15ull);
}

// The folder part of a path, its slash included ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder as the services take it: "." for a bare name's.
std::string FolderArgument(const std::string& folder) { return folder.empty() ? "." : folder; }

// The first `bytes` bytes of a UTF-8 name, never ending inside a character.
std::string Head(const std::string& name, size_t bytes) {
  if (name.size() <= bytes) return name;
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

// "<folder>.<head of name>.<16 hex digits>": hidden, in the destination's
// folder, so that the rename never crosses a file system.
std::string TemporaryName(const std::string& destination) {
  char suffix[18];
  std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(RandomBits()));
  return FolderOf(destination) + "." + Head(NameOf(destination), kKeptNameBytes) + suffix;
}

// A destination given through a symbolic link replaces the file the link
// names, as writing through the link did.
std::string ResolvedDestination(const std::string& path) {
  std::vector<char> target(kLinkTargetSize);
  if (Services().resolveLink(path.c_str(), target.data(), static_cast<uint32_t>(target.size())) != 0) return path;
  target.back() = '\0';
  return target.data();
}

bool IsUnsupported(int error) { return error == EOPNOTSUPP || error == EINVAL || error == EISDIR; }

}  // namespace

FileDestination::FileDestination(Kind kind, std::string destination, std::string temporary, FILE* stream,
                                 FILE* device)
    : kind_(kind), destination_(std::move(destination)), temporary_(std::move(temporary)), device_(device) {
  file_.stream = stream;
}

std::unique_ptr<FileDestination> FileDestination::Open(const std::string& utf8Path, std::string& reason) {
  const OOXMLHostServices& services = Services();
  if (utf8Path.empty()) {
    reason = "no destination is given";
    return nullptr;
  }
  if (utf8Path.back() == '/') {
    reason = Failure("cannot create", utf8Path, EISDIR);
    return nullptr;
  }
  const std::string destination = ResolvedDestination(utf8Path);
  uint32_t kind = kMissing, permissions = 0;
  if (const int32_t error = services.fileStatus(destination.c_str(), &kind, &permissions)) {
    reason = Failure("cannot create", utf8Path, error);
    return nullptr;
  }
  if (kind == kFolder) {
    reason = Failure("cannot create", utf8Path, EISDIR);
    return nullptr;
  }
  if (kind == kOther) {
    // Writing a FIFO or socket blocks until someone reads it, or forever.
    reason = "cannot write " + Quoted(utf8Path) + ": it is a FIFO or socket, not a file or device";
    return nullptr;
  }
  if (kind == kDevice) {
    errno = 0;
    FILE* device = host::fopenU8(destination.c_str(), "wb");
    if (!device) {
      reason = Failure("cannot open", utf8Path, errno);
      return nullptr;
    }
    errno = 0;
    FILE* stream = services.openUnnamed(nullptr, 0600);
    if (!stream) {
      reason = Failure("cannot create a temporary file for", utf8Path, errno);
      std::fclose(device);
      return nullptr;
    }
    return std::unique_ptr<FileDestination>(new FileDestination(Kind::kDevice, destination, "", stream, device));
  }
  // A file that may not be written may not be replaced either.
  if (kind == kRegular) {
    if (const int32_t error = services.checkWritable(destination.c_str())) {
      reason = Failure("cannot replace", utf8Path, error);
      return nullptr;
    }
  }
  const std::string folder = FolderOf(destination);
  const std::string name = NameOf(destination);
  const int32_t nameLimit = services.nameLimit(FolderArgument(folder).c_str());
  if (nameLimit > 0 && name.size() > static_cast<size_t>(nameLimit)) {
    reason = Failure("cannot create", utf8Path, ENAMETOOLONG);
    return nullptr;
  }
  // The replacement keeps the permissions of the file it replaces.
  const uint32_t mode = kind == kRegular ? permissions : kNewFilePermissions;
  errno = 0;
  if (FILE* stream = services.openUnnamed(FolderArgument(folder).c_str(), mode)) {
    if (kind == kRegular) services.setPermissions(stream, permissions);
    return std::unique_ptr<FileDestination>(new FileDestination(Kind::kUnnamed, destination, "", stream, nullptr));
  }
  if (!IsUnsupported(errno)) {
    reason = Failure("cannot create", utf8Path, errno);
    return nullptr;
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string temporary = TemporaryName(destination);
    errno = 0;
    // "x": created here, never an existing file taken over.
    FILE* stream = host::fopenU8(temporary.c_str(), "w+bx");
    if (!stream) {
      if (errno == EEXIST) continue;
      reason = Failure("cannot create", utf8Path, errno);
      return nullptr;
    }
    if (kind == kRegular) services.setPermissions(stream, permissions);
    return std::unique_ptr<FileDestination>(
        new FileDestination(Kind::kNamed, destination, std::move(temporary), stream, nullptr));
  }
  reason = "cannot create " + Quoted(utf8Path) + ": no free temporary name in its folder";
  return nullptr;
}

FileDestination::~FileDestination() { CloseStreams(); }

void FileDestination::CloseStreams() {
  if (file_.stream) std::fclose(std::exchange(file_.stream, nullptr));
  if (device_) std::fclose(std::exchange(device_, nullptr));
  if (!temporary_.empty()) Services().removeFile(std::exchange(temporary_, std::string()).c_str());
}

std::string FileDestination::WriteFailure() const {
  if (file_.error == 0) return "";
  return Failure("cannot write", destination_, file_.error);
}

bool FileDestination::Finish(bool complete, std::string& reason) {
  bool result = false;
  if (!complete) {
    reason = WriteFailure();
  } else {
    result = kind_ == Kind::kDevice ? CopyToDevice(reason) : Replace(reason);
  }
  CloseStreams();
  return result;
}

// The file is on stable storage before it takes the destination's name, and
// the folder's new entry after: a power cut leaves the old file or the new
// one, never a name pointing at lost bytes.
bool FileDestination::Replace(std::string& reason) {
  const OOXMLHostServices& services = Services();
  if (const int32_t error = services.syncFile(file_.stream)) {
    reason = Failure("cannot write", destination_, error);
    return false;
  }
  if (kind_ == Kind::kUnnamed) {
    // linkat cannot replace a file: the new file gets a name of its own
    // first, then takes the destination's at once.
    for (int attempt = 0; attempt < kNameAttempts && temporary_.empty(); ++attempt) {
      std::string name = TemporaryName(destination_);
      const int32_t error = services.linkUnnamed(file_.stream, name.c_str());
      if (error == 0) temporary_ = std::move(name);
      else if (error != EEXIST) {
        reason = Failure("cannot create", destination_, error);
        return false;
      }
    }
    if (temporary_.empty()) {
      reason = "cannot create " + Quoted(destination_) + ": no free temporary name in its folder";
      return false;
    }
  }
  if (const int32_t error = services.renameFile(temporary_.c_str(), destination_.c_str())) {
    reason = Failure("cannot replace", destination_, error);
    return false;
  }
  temporary_.clear();
  // A file system that cannot sync a folder still holds the rename.
  services.syncFolder(FolderArgument(FolderOf(destination_)).c_str());
  return true;
}

bool FileDestination::CopyToDevice(std::string& reason) {
  FILE* source = file_.stream;
  if (std::fflush(source) != 0 || std::fseek(source, 0, SEEK_SET) != 0) {
    reason = Failure("cannot write", destination_, errno);
    return false;
  }
  std::vector<char> chunk(kCopyChunk);
  for (;;) {
    const size_t read = std::fread(chunk.data(), 1, chunk.size(), source);
    if (read == 0) break;
    errno = 0;
    if (std::fwrite(chunk.data(), 1, read, device_) != read) {
      reason = Failure("cannot write", destination_, errno);
      return false;
    }
  }
  errno = 0;
  if (std::ferror(source) || std::fflush(device_) != 0) {
    reason = Failure("cannot write", destination_, errno);
    return false;
  }
  return true;
}

}  // namespace ooxml
