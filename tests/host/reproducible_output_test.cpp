// SOURCE_DATE_EPOCH fixes the time of the core properties, so that the same
// calls give the same package byte for byte, in file mode and in memory mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "deflate_thread.h"
#include "docx.h"
#include "long_body.h"
#include "memory_host.h"
#include "test_paths.h"
#include "text_and_picture.h"

using namespace ooxml_test;

namespace {

// Sets SOURCE_DATE_EPOCH for its lifetime.
class SourceDateEpoch {
 public:
  // The 1 lets setenv replace a value already in the environment. The destructor removes the
  // variable altogether and does not put an earlier value back.
  explicit SourceDateEpoch(const char* value) { setenv("SOURCE_DATE_EPOCH", value, 1); }
  ~SourceDateEpoch() { unsetenv("SOURCE_DATE_EPOCH"); }
  // A copy would unset the variable when it dies, while the first object still counts on it.
  SourceDateEpoch(const SourceDateEpoch&) = delete;
  SourceDateEpoch& operator=(const SourceDateEpoch&) = delete;
};

std::string CreatedTime(const Docx& docx) { return docx.Xml("docProps/core.xml").Value("/cp:coreProperties/dcterms:created"); }

// The writers below call this between create and generate, so that their packages come from
// identical calls. The picture is the eight-byte PNG signature and 3000 letters, 3008 bytes that
// no decoder could show.
void Content() {
  _DOCPROPS properties{};
  properties.title = u"Reproducible";
  AddDocInfo(&properties);
  WriteTextAndPicture(u"The same calls, the same bytes.", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, 'p'));
}

// The checks are EXPECT because gtest's ASSERT macros return without a value and so do not compile
// here. The bytes are read only after generate has finished the file.
std::string WriteFileMode(const std::string& name) {
  const std::string path = OutputPath(name);
  EXPECT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
  Content();
  EXPECT_TRUE(GenerateOOXMLDocument());
  return ReadFileBytes(path);
}

std::string WriteMemoryMode() {
  MemoryHost host;
  EXPECT_TRUE(CreateOOXMLDocument(u"*reproducible.docx"));
  Content();
  EXPECT_TRUE(GenerateOOXMLDocument());
  // The string is copied out before the host, a local, is destroyed.
  return host.streams["*reproducible.docx"];
}

TEST(ReproducibleOutput, TheEpochIsTheTimeOfTheCoreProperties) {
  const struct {
    const char* epoch;
    const char* created;
  } cases[] = {
      {"1700000000", "2023-11-14T22:13:20Z"},
      {"0", "1970-01-01T00:00:00Z"},
      {"253402300799", "9999-12-31T23:59:59Z"},  // the last second W3CDTF shows
  };
  for (const auto& c : cases) {
    // Set before the document is written and unset at the end of each round, so no case sees the
    // value of the one before.
    const SourceDateEpoch epoch(c.epoch);
    const Docx docx = WriteDocument("reproducible_epoch.docx", [] {});
    EXPECT_EQ(CreatedTime(docx), c.created) << c.epoch;
    EXPECT_EQ(docx.Xml("docProps/core.xml").Value("/cp:coreProperties/dcterms:modified"), c.created);
  }
}

TEST(ReproducibleOutput, AnEpochThatIsNoNumberOfSecondsGivesTheCurrentTime) {
  // 253402300800 is one second past year 9999, and the last value does not fit in 64 bits.
  for (const char* value : {"", "12abc", "-5", " 42", "1.5", "253402300800", "99999999999999999999999"}) {
    const SourceDateEpoch epoch(value);
    const std::string created = CreatedTime(WriteDocument("reproducible_bad_epoch.docx", [] {}));
    // The year must start with 20, which catches a value read in part: "12abc" taken as 12 would
    // give 1970-01-01T00:00:12Z.
    EXPECT_TRUE(std::regex_match(created, std::regex(R"(20\d\d-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << value << ": " << created;
  }
}

TEST(ReproducibleOutput, SameCallsGiveTheSameBytesInFileAndMemoryMode) {
  const SourceDateEpoch epoch("1700000000");
  const std::string file = WriteFileMode("reproducible_file_1.docx");
  // The names differ from run to run, so a package that held its own file name would fail here.
  EXPECT_EQ(WriteFileMode("reproducible_file_2.docx"), file);
  EXPECT_EQ(WriteMemoryMode(), file);
  EXPECT_EQ(WriteMemoryMode(), file);
  EXPECT_EQ(CreatedTime(Docx::FromBytes(file)), "2023-11-14T22:13:20Z");
}

// Whichever switch keeps the deflate in the calling thread, the package is
// the one the deflate thread writes, for a body long enough that it is
// deflated while it is written.
TEST(ReproducibleOutput, TheDeflateThreadChangesNoByte) {
  const SourceDateEpoch epoch("1700000000");
  const auto content = [] {
    Content();
    WriteLongBody(3000, 80);
  };
  // With nullopt the setting stays absent, which is a different case from a setting of 0.
  const auto inMemory = [&](std::optional<int32_t> setting) {
    MemoryHost host;
    if (setting) host.settings["Global.OOXMLDeflateThread"] = *setting;
    host.settings["Global.MaxOOXMLMemFileSizeGB"] = 64;
    EXPECT_TRUE(CreateOOXMLDocument(u"*deflate_thread.docx"));
    content();
    EXPECT_TRUE(GenerateOOXMLDocument());
    return host.streams["*deflate_thread.docx"];
  };
  const auto inFile = [&](bool thread) {
    // Lives until the function returns, so the switch covers the whole writing of the package.
    const DeflateThreadSwitch threadSwitch(thread);
    const std::string path = OutputPath(thread ? "deflate_thread_on.docx" : "deflate_thread_off.docx");
    EXPECT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
    content();
    EXPECT_TRUE(GenerateOOXMLDocument());
    return ReadFileBytes(path);
  };
  const std::string beside = inFile(true);
  EXPECT_GT(beside.size(), 100000u);
  // Compared inside EXPECT_TRUE, so a mismatch prints the short label and not two packages of over
  // 100000 bytes.
  EXPECT_TRUE(inFile(false) == beside) << "the environment variable";
  EXPECT_TRUE(inMemory(0) == beside) << "the host setting";
  EXPECT_TRUE(inMemory(std::nullopt) == beside) << "in memory";
}

}  // namespace
