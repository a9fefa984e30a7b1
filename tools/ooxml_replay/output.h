// Where the replayed package goes. The library writes OUT itself, through
// its file destination: a temporary file that replaces OUT only when the
// package is complete (and goes with a document that fails or is never
// finished). In memory mode the package is built in memory and handed to
// the library's default stream-file service, which writes OUT the same way.
// Either way a failed replay leaves no output and an earlier OUT untouched.
#pragma once

#include <cstdint>
#include <string>

namespace replay {

class Output {
 public:
  // Memory mode when asked for or when `path` holds a '*' (which the
  // library reads as a stream name).
  Output(std::string path, bool memory);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  const std::string& path() const { return path_; }
  bool memory() const { return memory_; }
  // The destination to give CreateOOXMLDocument (UTF-8).
  const std::string& LibraryName() const { return path_; }
  // The size of the finished package at `path`. Throws std::runtime_error
  // with the reason when it cannot be read.
  uint64_t Commit();

 private:
  std::string path_;
  bool memory_;
};

}  // namespace replay
