// The two switches of the deflate thread: the environment variable and the
// host setting, each of which turns it off alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "interface/deflate_thread.h"
#include "memory_host.h"

using namespace ooxml_test;

namespace {

TEST(DeflateThreadSetting, EitherSwitchTurnsItOff) {
  const struct {
    const char* variable;            // null: unset
    std::optional<int32_t> setting;  // none: no such setting
    bool wanted;
  } cases[] = {
      {nullptr, std::nullopt, true},
      {"0", std::nullopt, false},
      {"1", std::nullopt, true},
      {"", std::nullopt, true},
      {"off", std::nullopt, true},  // only "0" turns it off
      {nullptr, 0, false},
      {nullptr, 1, true},
      {nullptr, -3, true},
      {"1", 0, false},
      {"0", 1, false},
  };
  for (const auto& c : cases) {
    MemoryHost host;
    if (c.setting) host.settings["Global.OOXMLDeflateThread"] = *c.setting;
    if (c.variable) setenv("OOXMLWRITER_DEFLATE_THREAD", c.variable, 1);
    else unsetenv("OOXMLWRITER_DEFLATE_THREAD");
    EXPECT_EQ(ooxml::DeflateThreadWanted(), c.wanted)
        << (c.variable ? c.variable : "(unset)") << " / " << (c.setting ? *c.setting : 999);
    unsetenv("OOXMLWRITER_DEFLATE_THREAD");
  }
}

}  // namespace
