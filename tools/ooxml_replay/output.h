// Where the replayed package goes. The library writes a file next to the
// destination ("OUT.partial"), or in memory mode hands its bytes to stream
// services registered here; only a finished package becomes OUT, so a
// failed replay leaves no output and an earlier OUT untouched.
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
  std::string LibraryName() const;
  // Moves the finished package to `path`; returns its size. Throws
  // std::runtime_error with the reason when it cannot.
  uint64_t Commit();
  // Removes whatever was written.
  void Discard();

 private:
  std::string path_;
  std::string partial_;
  bool memory_;
};

}  // namespace replay
