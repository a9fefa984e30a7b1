// Where a package in file mode is written: a temporary file in the
// destination's folder, renamed over the destination only once the package
// is complete. A document that fails or is discarded leaves nothing where
// its result belongs, and an earlier file there stays as it was.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace ooxml {

class FileDestination {
 public:
  // Opens the file the package is written into, through the host's
  // fopenU8: a new temporary file beside `utf8Path` (its name unique, so
  // that documents written into one folder at once never meet), or the
  // destination itself when that exists and is not a regular file (a
  // device such as /dev/null, where nothing can be replaced). Null when
  // the destination cannot be written: its folder is missing or not
  // writable, or it is a directory or a file that may not be written.
  static std::unique_ptr<FileDestination> Open(const std::string& utf8Path);

  // Removes the temporary file unless it was renamed.
  ~FileDestination();
  FileDestination(const FileDestination&) = delete;
  FileDestination& operator=(const FileDestination&) = delete;

  // The open stream; the package takes it over and closes it.
  FILE* stream() const { return stream_; }

  // Called once the stream is closed. A complete package replaces the
  // destination; true when it is there. An incomplete one, or one that
  // cannot be renamed, is removed; false.
  bool Finish(bool complete);

 private:
  FileDestination(std::string destination, std::string temporary, FILE* stream)
      : destination_(std::move(destination)), temporary_(std::move(temporary)), stream_(stream) {}

  std::string destination_;
  std::string temporary_;  // empty when the destination is written directly
  FILE* stream_;
};

}  // namespace ooxml
