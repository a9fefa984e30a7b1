// Replays a layout script: each line one exported call, made in order,
// between CreateOOXMLDocument and GenerateOOXMLDocument (which the replayer
// makes itself when the script leaves them out).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "output.h"

namespace replay {

// Exit statuses of the tool.
enum Status : int {
  kSucceeded = 0,
  kScriptError = 2,    // a line the tool cannot turn into a call; usage
  kCallFailed = 3,     // a call threw: the document was discarded
  kOutputFailed = 4,   // the package could not be created or written
};

// Why the replay stopped; `what()` is the whole message for the user.
class Failure : public std::runtime_error {
 public:
  Failure(Status status, const std::string& message) : std::runtime_error(message), status(status) {}
  Status status;
};

struct ReplayOptions {
  std::string script;  // its path: messages name it, picture files are found beside it
  std::optional<std::string> output;  // -o: overrides the script's CreateOOXMLDocument path
  bool memory = false;
};

class Replayer {
 public:
  explicit Replayer(ReplayOptions options);
  ~Replayer();

  // One line of the script (its number counts from 1). Blank lines and
  // lines starting with '#' are skipped.
  void Line(std::string_view text, uint64_t number);
  // After the last line: generates the document unless the script did, and
  // moves the package into place. Returns the output path and its size.
  std::pair<std::string, uint64_t> Finish();

  struct Context;

 private:
  ReplayOptions options_;
  std::optional<Output> output_;
  uint64_t calls_ = 0;
  uint64_t lastLine_ = 0;
  bool generated_ = false;
  std::optional<uint64_t> generateLine_;  // the script's GenerateOOXMLDocument line

  [[noreturn]] void Fail(Status status, uint64_t line, const std::string& what) const;
  void Create(const std::optional<std::string>& scriptPath, uint64_t line);
  void Generate(uint64_t line, bool explicitCall);
};

}  // namespace replay
