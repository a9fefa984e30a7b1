// Which exported calls the library has only as placeholders so far (weak
// definitions that do nothing, src/interface/pending_calls.cpp). A test of
// what a call does skips a pending one; a test of what every call must
// never do (crash, throw another error) runs them all.
#pragma once

#include <string_view>

namespace ooxml_test {

// OOXML_PENDING_CALLS: the pending calls' names separated by spaces, read
// from the placeholders' file when the build is configured.
inline bool Pending(std::string_view call) {
  const std::string_view pending = OOXML_PENDING_CALLS;
  for (size_t start = 0; start < pending.size();) {
    const size_t end = std::min(pending.find(' ', start), pending.size());
    if (pending.substr(start, end - start) == call) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace ooxml_test
