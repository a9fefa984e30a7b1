// Every false from CreateOOXMLDocument or GenerateOOXMLDocument comes with
// its reason in OOXMLLastError(), and a true leaves it empty.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "docx.h"
#include "memory_host.h"
#include "test_paths.h"
#include "test_images.h"
#include "text_and_picture.h"

using namespace ooxml_test;

namespace {

namespace fs = std::filesystem;

// A stream-file service that fails one way, for memory mode.
enum class StreamFault { kNone, kShortWrite, kFailedClose };
// The service callbacks are plain functions and carry no state of their own, so the chosen fault
// reaches them through this variable. FaultyStreams sets it before it registers them.
StreamFault streamFault = StreamFault::kNone;
int32_t AnyIsStream(const char16_t*) { return 0; }
int32_t OpenAny(const char*, int32_t, void** handle, int32_t) {
  *handle = &streamFault;
  return 0;
}
int32_t WriteHalf(void*, const void*, uint32_t length, uint32_t* written) {
  *written = streamFault == StreamFault::kShortWrite ? length / 2 : length;
  return 0;
}
int32_t CloseFailing(void*) { return streamFault == StreamFault::kFailedClose ? 1 : 0; }

// Registers the failing service for its own lifetime. Each case keeps it as a local, so it is
// still in place while GenerateOOXMLDocument runs and is gone before the test's follow-up
// document.
struct FaultyStreams {
  explicit FaultyStreams(StreamFault fault) {
    streamFault = fault;
    OOXMLHostServices services{};
    services.structSize = sizeof services;
    services.isStreamFile = AnyIsStream;
    services.openU8 = OpenAny;
    services.write = WriteHalf;
    services.close = CloseFailing;
    OOXMLSetHostServices(&services);
  }
  ~FaultyStreams() { OOXMLSetHostServices(nullptr); }
};

std::string Folder(const std::string& name) {
  const std::string folder = ScratchPath("reasons-" + name);
  // Clears what an earlier run left, such as the directory FailedRename puts at out.docx, which
  // would make the next Create fail too early.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

struct Case {
  const char* name;
  // Opens the document (and fills it, for a Generate case); returns what
  // the call that is to return false returned.
  std::function<bool()> run;
  std::string reason;  // OOXMLLastError() begins with it
  // The text between beginning and ending may hold a scratch path or a size, which the test leaves
  // unchecked. An empty ending matches every reason.
  std::string ending = "";  // ... and ends with it
};

bool Create(const std::string& path) { return CreateOOXMLDocument(U16(path).c_str()); }

bool CreateAndGenerate(const std::string& path, const std::string& image = "") {
  if (!Create(path)) return true;  // counted as no false from Generate
  WriteTextAndPicture(u"Text.", image.empty() ? std::string("\x89PNG\r\n\x1a\n", 8) : image);
  return GenerateOOXMLDocument();
}

// The name lengths sit one past their limits: 251 letters and ".docx" make 256 bytes, and '*' with
// 1023 letters makes 1024.
const Case kCases[] = {
    {"NoPath", [] { return CreateOOXMLDocument(nullptr); }, "CreateOOXMLDocument: no destination is given"},
    {"EmptyPath", [] { return CreateOOXMLDocument(u""); }, "CreateOOXMLDocument: no destination is given"},
    {"MissingFolder", [] { return Create("/nonexistent-folder/y.docx"); },
     "CreateOOXMLDocument: cannot create \"/nonexistent-folder/y.docx\": No such file or directory"},
    {"Folder", [] { return Create(Folder("folder")); }, "CreateOOXMLDocument: cannot create \"", "\": Is a directory"},
    {"FolderWithSlash", [] { return Create(Folder("slash") + "/"); }, "CreateOOXMLDocument: cannot create \"",
     "/\": Is a directory"},
    {"Fifo",
     [] {
       const std::string fifo = Folder("fifo") + "/pipe.docx";
       // Opening a FIFO for writing normally blocks until a reader comes, so a Create that opened
       // this one would hang the test instead of returning false.
       mkfifo(fifo.c_str(), 0600);
       return Create(fifo);
     },
     "CreateOOXMLDocument: cannot write \"", "pipe.docx\": it is a FIFO or socket, not a file or device"},
    {"NameOf256Bytes", [] { return Create(Folder("long") + "/" + std::string(251, 'n') + ".docx"); },
     "CreateOOXMLDocument: cannot create \"", "nnn.docx\": File name too long"},
    {"StreamNameOf1024Bytes", [] { return CreateOOXMLDocument(U16("*" + std::string(1023, 's')).c_str()); },
     "CreateOOXMLDocument: the stream name is 1024 bytes long; it may have at most 1023"},
    {"FullDevice", [] { return CreateAndGenerate("/dev/full"); },
     "GenerateOOXMLDocument: cannot write \"/dev/full\": No space left on device"},
    {"FailedRename",
     [] {
       const std::string path = Folder("rename") + "/out.docx";
       if (!Create(path)) return true;
       // Made only after Create, which already refuses a destination that is a folder.
       fs::create_directories(path + "/kept");  // a folder that is not empty cannot be replaced
       return GenerateOOXMLDocument();
     },
     "GenerateOOXMLDocument: cannot replace \"", "out.docx\": Is a directory"},
    {"MemoryBlockTooSmall",
     [] {
       MemoryHost host;
       host.settings["Global.MaxOOXMLMemFileSizeGB"] = 1;
       // The picture must not compress: one that shrank well could bring the package under 1 MiB
       // (1,048,576 bytes), and Generate would then succeed.
       return CreateAndGenerate("*block.docx", IncompressiblePng(1300 * 1000));
     },
     "GenerateOOXMLDocument: the package (more than 1.",
     "does not fit the memory block (1 MiB); raise the memory block setting Global.MaxOOXMLMemFileSizeGB"},
    {"StreamServiceRefusesTheOpen",
     [] {
       MemoryHost host;
       host.refuseOpen = true;
       return CreateAndGenerate("*refused.docx");
     },
     "GenerateOOXMLDocument: the stream-file service refused to open \"*refused.docx\""},
    {"StreamServiceTakesHalf",
     [] {
       FaultyStreams streams(StreamFault::kShortWrite);
       return CreateAndGenerate("*half.docx");
     },
     "GenerateOOXMLDocument: the stream-file service took ", "bytes for \"*half.docx\""},
    {"StreamServiceFailsTheClose",
     [] {
       FaultyStreams streams(StreamFault::kFailedClose);
       return CreateAndGenerate("*close.docx");
     },
     "GenerateOOXMLDocument: the stream-file service failed to close \"*close.docx\""},
};

// GoogleTest finds this by argument type and prints the case's name in place of the object's raw
// bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class FalseReturn : public testing::TestWithParam<Case> {};

TEST_P(FalseReturn, ComesWithItsReason) {
  EXPECT_FALSE(GetParam().run());
  const std::string reason = OOXMLLastError();
  // substr stops at the end of a shorter reason, so that one compares unequal.
  EXPECT_EQ(reason.substr(0, GetParam().reason.size()), GetParam().reason) << reason;
  const std::string& ending = GetParam().ending;
  // The size test comes first because the subtraction is unsigned: a 5-character reason with a
  // 10-character ending would wrap round, and compare would throw.
  EXPECT_TRUE(reason.size() >= ending.size() && reason.compare(reason.size() - ending.size(), ending.size(), ending) == 0)
      << reason;
  // A document left open without a package fails when generated, with its
  // own reason; any other is closed already.
  try {
    // The result is ignored, since this call only closes what may still be open; with no open
    // document it throws ZANERR.
    GenerateOOXMLDocument();
  } catch (ZANERR) {
  }
  // An ordinary document must work in the same process after each failure.
  EXPECT_TRUE(Create(TempPath("reasons_after.docx")));
  EXPECT_STREQ(OOXMLLastError(), "") << "a success clears the reason";
  EXPECT_TRUE(GenerateOOXMLDocument());
  EXPECT_STREQ(OOXMLLastError(), "");
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Reasons, FalseReturn, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
