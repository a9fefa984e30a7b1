// Where the replayed package goes. In file mode the library writes OUT
// itself, through a temporary file that replaces OUT only when the package
// is complete (and goes with a document that fails or is never finished);
// in memory mode it hands its bytes to stream services registered here,
// which are written to "OUT.partial" and renamed to OUT. Either way a failed
// replay leaves no output and an earlier OUT untouched.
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
  // Puts the finished package at `path` (memory mode) and returns its
  // size. Throws std::runtime_error with the reason when it cannot.
  uint64_t Commit();
  // Drops what memory mode received. A document still open in file mode
  // takes its temporary file with it when the library closes it.
  void Discard();

 private:
  std::string path_;
  std::string partial_;  // memory mode only
  bool memory_;
};

}  // namespace replay
