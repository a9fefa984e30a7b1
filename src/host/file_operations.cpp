// The default file operations of a destination, on POSIX. Each returns 0 or
// the errno value of the call that failed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/defaults.h"

namespace ooxml::host::defaults {
namespace {

// Must run straight after the failed call, while errno is still its own. EIO stands in for a zero
// errno, so that a failure never reads as success.
int32_t Result(int status) { return status == 0 ? 0 : (errno != 0 ? errno : EIO); }

}  // namespace

int32_t FileStatus(const char* path, uint32_t* kind, uint32_t* permissions) {
  if (!path || !kind || !permissions) return EINVAL;
  struct stat info {};
  *kind = 0;
  *permissions = 0;
  // A path that does not exist is an answer, not an error: 0 with kind 0. As stat follows links, a
  // link whose target is gone gives the same.
  if (stat(path, &info) != 0) return errno == ENOENT ? 0 : Result(-1);
  *permissions = static_cast<uint32_t>(info.st_mode & 07777);
  if (S_ISREG(info.st_mode)) *kind = 1;
  else if (S_ISDIR(info.st_mode)) *kind = 2;
  else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) *kind = 3;
  else *kind = 4;
  return 0;
}

int32_t CheckWritable(const char* path) {
  if (!path) return EINVAL;
  // access checks with the real user id, not the effective one.
  return Result(access(path, W_OK));
}

int32_t ResolveLink(const char* path, char* target, uint32_t size) {
  if (!path || !target || size == 0) return EINVAL;
  struct stat link {};
  if (lstat(path, &link) != 0) return Result(-1);
  if (!S_ISLNK(link.st_mode)) return EINVAL;
  char* resolved = realpath(path, nullptr);
  if (!resolved) return Result(-1);
  const size_t length = std::strlen(resolved);
  // The terminator needs a byte too: a path of 10 bytes fits a size of 11, not 10.
  const int32_t result = length < size ? 0 : ENAMETOOLONG;
  if (result == 0) std::memcpy(target, resolved, length + 1);
  std::free(resolved);
  return result;
}

// Gives 0 for a null folder, a failed query and a folder without a fixed limit alike.
int32_t NameLimit(const char* folder) {
  if (!folder) return 0;
  errno = 0;
  const long limit = pathconf(*folder ? folder : ".", _PC_NAME_MAX);
  return limit > 0 && limit <= INT32_MAX ? static_cast<int32_t>(limit) : 0;
}

FILE* OpenUnnamed(const char* folder, uint32_t permissions) {
#ifdef O_TMPFILE
  // The file has no name and vanishes on close unless LinkUnnamed names it first; adding O_EXCL
  // would forbid that. The umask still cuts the permissions.
  const int descriptor = open(folder ? (*folder ? folder : ".") : P_tmpdir, O_TMPFILE | O_RDWR | O_CLOEXEC,
                              static_cast<mode_t>(permissions & 07777));
  if (descriptor < 0) {
    // EISDIR: a kernel that does not know the flag took it for a folder.
    if (errno == EISDIR) errno = EOPNOTSUPP;
    return nullptr;
  }
  FILE* stream = fdopen(descriptor, "w+b");
  if (!stream) {
    // close may change errno, the only place where the caller finds the reason for a null stream.
    const int error = errno;
    close(descriptor);
    errno = error;
  }
  return stream;
#else
  (void)folder;
  (void)permissions;
  errno = EOPNOTSUPP;
  return nullptr;
#endif
}

int32_t LinkUnnamed(FILE* stream, const char* path) {
  if (!stream || !path) return EINVAL;
  // The descriptor's entry in /proc names the file; linking it needs no
  // privilege, unlike AT_EMPTY_PATH, which serves where /proc is missing.
  const std::string self = "/proc/self/fd/" + std::to_string(fileno(stream));
  // The /proc entry is a symbolic link, so without AT_SYMLINK_FOLLOW the link itself would be
  // linked, not the file. An existing path is not replaced: EEXIST.
  if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno != ENOENT) return Result(-1);
  return Result(linkat(fileno(stream), "", AT_FDCWD, path, AT_EMPTY_PATH));
}

int32_t RenameFile(const char* from, const char* to) {
  if (!from || !to) return EINVAL;
  return Result(std::rename(from, to));
}

int32_t RemoveFile(const char* path) {
  if (!path) return EINVAL;
  return Result(unlink(path));
}

int32_t SetPermissions(FILE* stream, uint32_t permissions) {
  if (!stream) return EINVAL;
  // Unlike the mode given to open, this one is not cut by the umask.
  return Result(fchmod(fileno(stream), static_cast<mode_t>(permissions & 07777)));
}

int32_t SyncFile(FILE* stream) {
  if (!stream) return EINVAL;
  // fsync covers only what the kernel has, so the stream's own buffer must go first.
  if (std::fflush(stream) != 0) return Result(-1);
  return Result(fsync(fileno(stream)));
}

// Makes new, renamed and removed names in the folder durable, which SyncFile does not do.
int32_t SyncFolder(const char* folder) {
  if (!folder) return EINVAL;
  const int descriptor = open(*folder ? folder : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return Result(-1);
  const int32_t result = Result(fsync(descriptor));
  close(descriptor);
  return result;
}

}  // namespace ooxml::host::defaults
