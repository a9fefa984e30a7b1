// The library's version as a host sees it: the call, the header's macros and
// the build's pkg-config file give one version.
#include <gtest/gtest.h>
#include <ooxmlwriter/ooxmlwriter.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

TEST(Version, CallHeaderAndPkgConfigAgree) {
  const std::string expected = std::to_string(OOXMLWRITER_VERSION_MAJOR) + "." +
                               std::to_string(OOXMLWRITER_VERSION_MINOR) + "." +
                               std::to_string(OOXMLWRITER_VERSION_PATCH);
  EXPECT_EQ(expected, OOXMLWRITER_VERSION_STRING);
  ASSERT_NE(OOXMLVersion(), nullptr);
  EXPECT_STREQ(OOXMLVersion(), OOXMLWRITER_VERSION_STRING);

  std::ifstream pc(OOXML_PKG_CONFIG_FILE);
  ASSERT_TRUE(pc) << OOXML_PKG_CONFIG_FILE;
  std::string line, version;
  while (std::getline(pc, line))
    if (line.rfind("Version: ", 0) == 0) version = line.substr(std::strlen("Version: "));
  EXPECT_EQ(version, OOXMLVersion());
}

TEST(Version, LeavesTheLastErrorAsItWas) {
  EXPECT_THROW(AddParagraph(nullptr), ZANERR);
  const std::string reason = OOXMLLastError();
  ASSERT_EQ(reason, "AddParagraph: no document is open");
  OOXMLVersion();
  EXPECT_EQ(reason, OOXMLLastError());
}

}  // namespace
