// Where a package in file mode is written. Every file operation goes through
// the host services (host/host.h).
//
// A regular destination gets the package in a temporary file of its folder,
// which becomes the destination only once the package is complete: the file
// has no name at all until then where the file system allows it (so that
// even a killed process leaves nothing), else a short hidden name that a
// document which fails or is discarded removes. The file is synced before
// the rename and the folder after it. An earlier file at the destination
// stays as it was until the rename.
//
// A device (/dev/null, a terminal) cannot be replaced and cannot be
// positioned: the package is built in a temporary file with no name in the
// system's temporary folder and copied into the device at the end.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "package/package.h"

namespace ooxml {

class FileDestination {
 public:
  // Prepares the destination `utf8Path`. Null, with the reason (such as
  // `cannot create "/x/y.docx": No such file or directory`), when it cannot
  // be written: its folder is missing or not writable, its name is longer
  // than the folder takes, it is a folder, a FIFO or socket, or a file that
  // may not be written.
  static std::unique_ptr<FileDestination> Open(const std::string& utf8Path, std::string& reason);

  // Closes the stream and removes a temporary file that still has a name.
  ~FileDestination();
  FileDestination(const FileDestination&) = delete;
  FileDestination& operator=(const FileDestination&) = delete;

  // The stream the package is written into; it stays open, owned here,
  // after the package is closed.
  FileStream* stream() { return &file_; }

  // Called once the package is closed. A complete package is put at the
  // destination; true when it is there. Otherwise (or when that fails) the
  // destination keeps what it held, and false with the reason.
  bool Finish(bool complete, std::string& reason);

  // Why the package could not be written into the stream, from the errno
  // of the first failing call; empty when none failed.
  std::string WriteFailure() const;

 private:
  enum class Kind { kUnnamed, kNamed, kDevice };
  FileDestination(Kind kind, std::string destination, std::string temporary, FILE* stream, FILE* device);
  bool Replace(std::string& reason);
  bool CopyToDevice(std::string& reason);
  void CloseStreams();

  Kind kind_;
  std::string destination_;
  std::string temporary_;  // a named temporary's name while it has one
  FileStream file_;
  FILE* device_ = nullptr;  // kDevice: the device's own stream
};

}  // namespace ooxml
