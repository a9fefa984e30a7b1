// A document in file mode is written beside its destination and replaces it
// only when GenerateOOXMLDocument succeeds: whatever ends a document early
// leaves no temporary file and the earlier file at the destination as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <functional>
#include <set>
#include <string>

#include "docx.h"
#include "package_check.h"
#include "test_paths.h"
#include "text_and_picture.h"

using namespace ooxml_test;

namespace {

namespace fs = std::filesystem;

// A fresh folder holding `out.docx` with the text "earlier".
struct Destination {
  explicit Destination(const std::string& name) : folder(ScratchPath("destination-" + name)) {
    fs::create_directories(folder);
    WriteFileBytes(path, "earlier");
  }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }
  std::string folder;
  std::string path = folder + "/out.docx";
};

void SomeContent() { WriteTextAndPicture(u"Written before the document ends.", std::string("\x89PNG\r\n\x1a\n", 8)); }

struct EarlyEnd {
  const char* name;
  // Ends the open document at `d` some way other than a successful
  // GenerateOOXMLDocument.
  std::function<void(const Destination& d)> end;
};

const EarlyEnd kEarlyEnds[] = {
    {"ZanErrMidDocument",
     [](const Destination&) {
       EXPECT_TRUE(ThrowsZanErr([] { AddHyperLink(nullptr); }));
       EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << "the document is closed";
     }},
    {"SecondCreateOOXMLDocument",
     [](const Destination&) {
       const Destination other("second-document");
       ASSERT_TRUE(CreateOOXMLDocument(U16(other.path).c_str()));
       ASSERT_TRUE(GenerateOOXMLDocument());
       EXPECT_EQ(PackageFault(ReadFileBytes(other.path)), "");
       EXPECT_EQ(other.Entries(), std::set<std::string>{"out.docx"});
     }},
    {"FailedRename",
     [](const Destination& d) {
       // A directory that is not empty cannot be replaced by a file.
       fs::remove(d.path);
       fs::create_directories(d.path + "/kept");
       EXPECT_FALSE(GenerateOOXMLDocument());
       EXPECT_TRUE(fs::is_directory(d.path + "/kept"));
       EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << "the document is closed";
     }},
};

void PrintTo(const EarlyEnd& end, std::ostream* out) { *out << end.name; }

class EndedEarly : public testing::TestWithParam<EarlyEnd> {};

// A file system without files that have no name: the host's openUnnamed
// says so, and the library falls back to a named temporary file.
FILE* NoUnnamedFiles(const char*, uint32_t) {
  errno = EOPNOTSUPP;
  return nullptr;
}

struct UnnamedFilesUnsupported {
  UnnamedFilesUnsupported() {
    OOXMLHostServices services{};
    services.structSize = sizeof services;
    services.openUnnamed = NoUnnamedFiles;
    OOXMLSetHostServices(&services);
  }
  ~UnnamedFilesUnsupported() { OOXMLSetHostServices(nullptr); }
};

TEST_P(EndedEarly, LeavesNoTemporaryFileAndTheEarlierFile) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named temporary" : "temporary without a name");
    std::optional<UnnamedFilesUnsupported> fallback;
    if (named) fallback.emplace();
    const Destination d(GetParam().name + std::string(named ? "-named" : ""));
    ASSERT_TRUE(CreateOOXMLDocument(U16(d.path).c_str()));
    SomeContent();
    EXPECT_EQ(ReadFileBytes(d.path), "earlier") << "the destination is untouched while the document is open";
    EXPECT_EQ(d.Entries().size(), named ? 2u : 1u) << "only a named temporary file shows beside the destination";
    GetParam().end(d);
    EXPECT_EQ(d.Entries(), std::set<std::string>{"out.docx"});
    if (fs::is_regular_file(d.path)) {
      EXPECT_EQ(ReadFileBytes(d.path), "earlier");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FileDestination, EndedEarly, testing::ValuesIn(kEarlyEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileDestination, SuccessReplacesTheEarlierFileAndKeepsItsPermissions) {
  const Destination d("success");
  ASSERT_EQ(chmod(d.path.c_str(), 0640), 0);
  ASSERT_TRUE(CreateOOXMLDocument(U16(d.path).c_str()));
  SomeContent();
  ASSERT_TRUE(GenerateOOXMLDocument());
  EXPECT_EQ(d.Entries(), std::set<std::string>{"out.docx"});
  const std::string bytes = ReadFileBytes(d.path);
  EXPECT_EQ(PackageFault(bytes), "");
  EXPECT_NE(Docx::FromBytes(bytes).Raw("word/document.xml").find("Written before the document ends."),
            std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat(d.path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(FileDestination, ALinkedDestinationReplacesTheFileItNames) {
  const Destination d("linked");
  const std::string link = d.folder + "/link.docx";
  fs::create_symlink("out.docx", link);
  ASSERT_TRUE(CreateOOXMLDocument(U16(link).c_str()));
  ASSERT_TRUE(GenerateOOXMLDocument());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(PackageFault(ReadFileBytes(d.path)), "");
  EXPECT_EQ(d.Entries(), (std::set<std::string>{"link.docx", "out.docx"}));
}

TEST(FileDestination, DestinationsThatCannotBeWrittenGiveFalseAtOnce) {
  const Destination d("unwritable");
  for (const std::string& path : {d.folder, d.folder + "/", d.folder + "/missing/out.docx"}) {
    EXPECT_FALSE(CreateOOXMLDocument(U16(path).c_str())) << path;
  }
  EXPECT_EQ(d.Entries(), std::set<std::string>{"out.docx"});
  EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); }));
}

}  // namespace
