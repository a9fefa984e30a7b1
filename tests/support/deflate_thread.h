// Tests that run on both of the package writer's paths: with the deflate
// thread (the default) and without it (OOXMLWRITER_DEFLATE_THREAD=0).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ooxml_test {

// The deflate thread on or off while this lives; the default afterwards.
class DeflateThreadSwitch {
 public:
  explicit DeflateThreadSwitch(bool on) {
    if (on) unsetenv("OOXMLWRITER_DEFLATE_THREAD");
    else setenv("OOXMLWRITER_DEFLATE_THREAD", "0", 1);
  }
  ~DeflateThreadSwitch() { unsetenv("OOXMLWRITER_DEFLATE_THREAD"); }
  DeflateThreadSwitch(const DeflateThreadSwitch&) = delete;
  DeflateThreadSwitch& operator=(const DeflateThreadSwitch&) = delete;
};

// For INSTANTIATE_TEST_SUITE_P over ::testing::Bool(): true is the thread.
inline std::string DeflateThreadName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "DeflateThread" : "CallersThread";
}

}  // namespace ooxml_test
