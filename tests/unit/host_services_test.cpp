// The default host services and their replacement through
// OOXMLSetHostServices.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "host/host.h"
#include "memory_host.h"
#include "ooxmlwriter/ooxmlwriter.h"
#include "test_paths.h"

namespace {

namespace host = ooxml::host;

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Widens each byte to one code unit, which is right for ASCII only.
std::u16string Utf16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Registered services are shared by the whole process, so the defaults are restored on both sides
// of each test: before, in case something else left services behind, and after, because tests
// register records that live on their own stack.
class HostServicesTest : public testing::Test {
 protected:
  void SetUp() override { OOXMLSetHostServices(nullptr); }
  void TearDown() override { OOXMLSetHostServices(nullptr); }
};

// ---- stream files -------------------------------------------------------

TEST_F(HostServicesTest, DefaultStreamFileRuleTakesEveryPlainPath) {
  const std::string folder = ooxml_test::ScratchFolder();
  // A plain path is always a file, so one that cannot be created fails when
  // the document is created instead of at the end.
  const std::pair<std::string, int32_t> cases[] = {
      {folder + "/out.docx", 1},
      {"relative.docx", 1},
      {folder + "/missing/out.docx", 1},
      {folder, 1},
      {folder + "/*out.docx", 0},  // '*' names a host stream
      {"*", 0},
      {"", 0},
  };
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(host::kZanIsStreamFile(Utf16(path).c_str()), expected) << path;
  }
  EXPECT_EQ(host::kZanIsStreamFile(nullptr), 0);
}

TEST_F(HostServicesTest, DefaultStreamFileWritesAndTruncatesTheFile) {
  const std::string path = ooxml_test::ScratchPath("stream.bin");
  // The temporary stream closes at the end of this statement, so the old content is on disk before
  // the file is opened again. It is longer than the four new bytes; without truncation its tail
  // would show up in the comparison.
  std::ofstream(path) << "old content that is longer";
  void* handle = nullptr;
  ASSERT_EQ(host::kZanOpenU8(path.c_str(), host::kStreamCreateForWriting, &handle, 0), 0);
  uint32_t written = 0;
  EXPECT_EQ(host::kZanWrite(handle, "PK\3\4", 4, &written), 0);
  EXPECT_EQ(written, 4u);
  // Closed before the file is read back, so that no written bytes can still be waiting in a
  // buffer.
  EXPECT_EQ(host::kZanClose(handle), 0);
  EXPECT_EQ(ReadFile(path), std::string("PK\3\4"));
}

TEST_F(HostServicesTest, DefaultStreamFileRefusesWhatItCannotOpen) {
  // Checked once at the end: none of the three refused calls may have set it.
  void* handle = nullptr;
  const std::string missing = ooxml_test::ScratchPath("missing/stream.bin");
  EXPECT_NE(host::kZanOpenU8(missing.c_str(), host::kStreamCreateForWriting, &handle, 0), 0);
  const std::string path = ooxml_test::ScratchPath("mode.bin");
  EXPECT_NE(host::kZanOpenU8(path.c_str(), 1, &handle, 0), 0);  // only mode 5 is known
  EXPECT_NE(host::kZanOpenU8(nullptr, host::kStreamCreateForWriting, &handle, 0), 0);
  EXPECT_EQ(handle, nullptr);
}

// The name holds the UTF-8 bytes of two accented letters. Finding the file with stat() under the
// same bytes shows that the path was not converted on the way.
TEST_F(HostServicesTest, FopenU8OpensTheUtf8Path) {
  const std::string path = ooxml_test::ScratchPath("\xC3\xA9t\xC3\xA9.docx");
  FILE* stream = host::fopenU8(path.c_str(), "w+b");
  ASSERT_NE(stream, nullptr);
  std::fclose(stream);
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(host::fopenU8(ooxml_test::ScratchPath("missing/x").c_str(), "w+b"), nullptr);
}

// ---- settings -----------------------------------------------------------

constexpr char kSizeSetting[] = "Global.MaxOOXMLMemFileSizeGB";
// The setting's name behind a fixed prefix, with its dot turned into an underscore.
constexpr char kSizeVariable[] = "OOXMLWRITER_SETTING_Global_MaxOOXMLMemFileSizeGB";

class SettingsTest : public HostServicesTest {
 protected:
  // Environment variables outlive a test, so the size variable is removed before the base class
  // restores the services.
  void TearDown() override {
    unsetenv(kSizeVariable);
    HostServicesTest::TearDown();
  }
  // The value the library would read: the handle, then the integer.
  static std::string Read(const char* name) {
    // A handle that stays 0 means that the setting does not exist.
    uint64_t handle = 0;
    host::kZanSettingGetHandle(nullptr, name, &handle, 0);
    if (handle == 0) return "absent";
    // A marker that no test uses as a real value. If it comes back, the setting exists but no
    // integer was stored, which is why the result of the next call is not needed.
    int32_t value = -12345;
    host::kZanSettingGetInt(nullptr, handle, &value);
    return std::to_string(value);
  }
};

TEST_F(SettingsTest, ComeFromTheEnvironment) {
  // The variable might be set in the environment the tests were started from.
  unsetenv(kSizeVariable);
  EXPECT_EQ(Read(kSizeSetting), "absent");
  // 2147483647 is the largest int32_t, and one more must be refused, not wrapped. "12 " shows that
  // the whole text has to be a number, not just its start.
  const std::pair<const char*, const char*> cases[] = {
      {"64", "64"},  {"1", "1"},           {"-5", "-5"},          {"2147483647", "2147483647"},
      // not an integer: the setting exists but has no value, so it is unchanged
      {"", "-12345"}, {"abc", "-12345"},   {"12 ", "-12345"},     {"2147483648", "-12345"},
  };
  for (const auto& [text, expected] : cases) {
    setenv(kSizeVariable, text, 1);
    EXPECT_EQ(Read(kSizeSetting), expected) << '"' << text << '"';
  }
}

// The dot and the dash both become underscores, while letters keep their case and the digit and
// underscore stay.
TEST_F(SettingsTest, NamesMapToVariablesCharacterByCharacter) {
  setenv("OOXMLWRITER_SETTING_Some_Other_name_2", "7", 1);
  EXPECT_EQ(Read("Some.Other-name_2"), "7");
  // Removed here because TearDown() clears only the size variable.
  unsetenv("OOXMLWRITER_SETTING_Some_Other_name_2");
  EXPECT_EQ(Read("Some.Other-name_2"), "absent");
}

// A handle stands for the setting, not for the value it had when the handle was fetched: asking
// twice gives the same handle, and a later change of the variable is seen through it. Invalid
// handles fail and leave the output as it was.
TEST_F(SettingsTest, AHandleReadsTheCurrentValue) {
  setenv(kSizeVariable, "3", 1);
  uint64_t first = 0, second = 0;
  ASSERT_EQ(host::kZanSettingGetHandle(nullptr, kSizeSetting, &first, 0), 0);
  ASSERT_EQ(host::kZanSettingGetHandle(nullptr, kSizeSetting, &second, 0), 0);
  EXPECT_EQ(first, second);
  setenv(kSizeVariable, "4", 1);
  int32_t value = 0;
  EXPECT_EQ(host::kZanSettingGetInt(nullptr, first, &value), 0);
  EXPECT_EQ(value, 4);
  EXPECT_NE(host::kZanSettingGetInt(nullptr, 0, &value), 0);
  EXPECT_NE(host::kZanSettingGetInt(nullptr, first + 1000, &value), 0);
  EXPECT_EQ(value, 4);
}

// ---- registration -------------------------------------------------------

TEST_F(HostServicesTest, RegisteredServicesReplaceTheDefaults) {
  ooxml_test::MemoryHost memory;
  // The default rule answers only 0 or 1, so a 7 can come from nowhere but the registered host.
  memory.streamFileAnswer = 7;
  memory.settings[kSizeSetting] = 64;
  EXPECT_EQ(host::kZanIsStreamFile(u"anything"), 7);
  void* handle = nullptr;
  ASSERT_EQ(host::kZanOpenU8("*package", host::kStreamCreateForWriting, &handle, 0), 0);
  uint32_t written = 0;
  host::kZanWrite(handle, "PK", 2, &written);
  host::kZanClose(handle);
  EXPECT_EQ(memory.streams.at("*package"), "PK");
  uint64_t setting = 0;
  int32_t value = 0;
  ASSERT_EQ(host::kZanSettingGetHandle(nullptr, kSizeSetting, &setting, 0), 0);
  ASSERT_EQ(host::kZanSettingGetInt(nullptr, setting, &value), 0);
  EXPECT_EQ(value, 64);
  // Members the host left null keep their defaults.
  EXPECT_NE(host::ChrGetLanguageInfo(0x0407, nullptr), 0);
  host::LanguageInfo info;
  EXPECT_EQ(host::ChrGetLanguageInfo(0x0407, &info), 0);
  EXPECT_STREQ(info.languageCode, "de");
}

// Stubs that say they were called.
int32_t HostIsStreamFile(const char16_t*) { return 42; }
// 43 is neither success nor a default's result, so it proves that the stub was called. It opens
// nothing and leaves the handle alone.
int32_t HostOpenU8(const char*, int32_t, void**, int32_t) { return 43; }
// Knows a single made-up id. Every other id fails, even those in the built-in table, which lets a
// test tell the two tables apart.
int32_t HostLanguage(uint32_t id, const char** code) {
  if (id != 0x7777) return 1;
  *code = "xx";
  return 0;
}

// structSize tells how much of the record the host filled in, and a member counts only if it lies
// wholly inside that size. Both members are set throughout, so whether 42 and 43 come back depends
// on the size alone.
TEST_F(HostServicesTest, StructSizeLimitsWhatIsRead) {
  OOXMLHostServices services{};
  services.isStreamFile = HostIsStreamFile;
  services.openU8 = HostOpenU8;
  void* handle = nullptr;
  const std::string path = ooxml_test::ScratchPath("default.bin");

  // An older host's record that ends before openU8, or inside it.
  for (size_t size : {offsetof(OOXMLHostServices, openU8), offsetof(OOXMLHostServices, openU8) + 4}) {
    // The first size ends just before openU8 and the second four bytes into it. Half a pointer
    // must not be used, so both cases fall back to the default openU8.
    services.structSize = static_cast<uint32_t>(size);
    OOXMLSetHostServices(&services);
    // This member lies before the cut, so it is still taken.
    EXPECT_EQ(host::kZanIsStreamFile(u"x"), 42);
    // Returns 0 from the default, not the stub's 43, and really opens the file; the handle must
    // therefore be closed.
    ASSERT_EQ(host::kZanOpenU8(path.c_str(), host::kStreamCreateForWriting, &handle, 0), 0) << size;
    host::kZanClose(handle);
  }

  // A newer host's longer record: everything this library knows is read.
  struct Longer {
    // Has to come first, so that its address is also the start of the longer record.
    OOXMLHostServices known;
    void* future;
  } longer{services, nullptr};
  // The copy still carries the short size from the loop, so it is set again, now to more than the
  // library's own record.
  longer.known.structSize = sizeof longer;
  OOXMLSetHostServices(&longer.known);
  EXPECT_EQ(host::kZanOpenU8(path.c_str(), host::kStreamCreateForWriting, &handle, 0), 43);

  // structSize 0 takes nothing.
  services.structSize = 0;
  OOXMLSetHostServices(&services);
  // 1 is the default's answer. The 42 registered just before is gone too, so a record of size 0
  // still replaces the earlier one.
  EXPECT_EQ(host::kZanIsStreamFile(u"x"), 1);
}

TEST_F(HostServicesTest, NullRestoresEveryDefault) {
  OOXMLHostServices services{};
  services.structSize = sizeof services;
  services.isStreamFile = HostIsStreamFile;
  services.getLanguageInfo = HostLanguage;
  OOXMLSetHostServices(&services);
  host::LanguageInfo info;
  ASSERT_EQ(host::ChrGetLanguageInfo(0x7777, &info), 0);
  EXPECT_STREQ(info.languageCode, "xx");
  EXPECT_NE(host::ChrGetLanguageInfo(0x0409, &info), 0);  // the host's table, not ours
  EXPECT_EQ(host::kZanIsStreamFile(u"relative.docx"), 42);

  // The null pointer undoes the whole registration: each lookup below gives the opposite of its
  // result above.
  OOXMLSetHostServices(nullptr);
  EXPECT_EQ(host::kZanIsStreamFile(u"relative.docx"), 1);
  EXPECT_NE(host::ChrGetLanguageInfo(0x7777, &info), 0);
  ASSERT_EQ(host::ChrGetLanguageInfo(0x0409, &info), 0);
  // The code as the table stores it, with a short form and a comma before the full tag.
  EXPECT_STREQ(info.languageCode, "en,en-US");
}

}  // namespace
