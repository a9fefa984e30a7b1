// A document in file mode is written beside its destination and replaces it
// only when GenerateOOXMLDocument succeeds: whatever ends a document early
// leaves no temporary file and the earlier file at the destination as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <functional>
#include <set>
#include <vector>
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
  // The text is no package, so a test can tell the old file from a new one.
  explicit Destination(const std::string& name) : folder(ScratchPath("destination-" + name)) {
    fs::create_directories(folder);
    WriteFileBytes(path, "earlier");
  }
  // Whole sets of names are compared, so a leftover temporary file shows up whatever it is called.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }
  // Must stay declared before path, whose initializer reads it.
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
       // The null link throws and destroys the open document; the second call shows that none is
       // left to generate.
       EXPECT_TRUE(ThrowsZanErr([] { AddHyperLink(nullptr); }));
       EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << "the document is closed";
     }},
    {"SecondCreateOOXMLDocument",
     [](const Destination&) {
       // Opening a second document ends the first. It has a folder of its own, so that the entries
       // of `d` show only what the first one left.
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
       // out.docx becomes a directory holding `kept`, so the final rename fails. That gives false,
       // not a throw, and still closes the document.
       fs::create_directories(d.path + "/kept");
       EXPECT_FALSE(GenerateOOXMLDocument());
       EXPECT_TRUE(fs::is_directory(d.path + "/kept"));
       EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << "the document is closed";
     }},
};

// Lets the test framework print a case by name instead of as raw bytes.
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
  // A mode unlike the usual 0644 of a new file: the replacement has to take it over from the file
  // it replaces.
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
  // The mask drops the file type bits and leaves the permissions.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(FileDestination, ALinkedDestinationReplacesTheFileItNames) {
  const Destination d("linked");
  const std::string link = d.folder + "/link.docx";
  // The relative target is resolved from the link's own folder. A rename onto the link itself
  // would replace the link and leave out.docx as it was, so the link has to be followed first.
  fs::create_symlink("out.docx", link);
  ASSERT_TRUE(CreateOOXMLDocument(U16(link).c_str()));
  ASSERT_TRUE(GenerateOOXMLDocument());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(PackageFault(ReadFileBytes(d.path)), "");
  EXPECT_EQ(d.Entries(), (std::set<std::string>{"link.docx", "out.docx"}));
}

TEST(FileDestination, DestinationsThatCannotBeWrittenGiveFalseAtOnce) {
  const Destination d("unwritable");
  // A directory, the same with a trailing slash, and a file in a folder that does not exist; the
  // missing folder is not created either.
  for (const std::string& path : {d.folder, d.folder + "/", d.folder + "/missing/out.docx"}) {
    EXPECT_FALSE(CreateOOXMLDocument(U16(path).c_str())) << path;
  }
  EXPECT_EQ(d.Entries(), std::set<std::string>{"out.docx"});
  // A failed create leaves no document open.
  EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); }));
}

// The longest name the file system takes is written, whichever temporary
// file the library uses (a named one keeps its own name short); one byte
// more is refused at CreateOOXMLDocument and leaves nothing behind.
TEST(FileDestination, A255ByteNameIsWrittenAnd256BytesAreRefusedAtCreate) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named temporary" : "temporary without a name");
    std::optional<UnnamedFilesUnsupported> fallback;
    if (named) fallback.emplace();
    const Destination d(named ? "long-name-named" : "long-name");
    const std::string longest = d.folder + "/" + std::string(250, 'n') + ".docx";
    ASSERT_TRUE(CreateOOXMLDocument(U16(longest).c_str())) << OOXMLLastError();
    SomeContent();
    ASSERT_TRUE(GenerateOOXMLDocument()) << OOXMLLastError();
    EXPECT_EQ(PackageFault(ReadFileBytes(longest)), "");
    fs::rename(longest, OutputPath(named ? "long_name_named.docx" : "long_name.docx"));
    const std::string tooLong = d.folder + "/" + std::string(251, 'n') + ".docx";
    EXPECT_FALSE(CreateOOXMLDocument(U16(tooLong).c_str()));
    EXPECT_NE(std::string(OOXMLLastError()).find("File name too long"), std::string::npos) << OOXMLLastError();
    EXPECT_EQ(d.Entries(), std::set<std::string>{"out.docx"});
  }
}

// A device is written in place, /dev/null included.
TEST(FileDestination, DevicesAreWrittenDirectly) {
  ASSERT_TRUE(CreateOOXMLDocument(u"/dev/null"));
  SomeContent();
  EXPECT_TRUE(GenerateOOXMLDocument()) << OOXMLLastError();
  EXPECT_STREQ(OOXMLLastError(), "");
}

// A host process killed while a document is open, during its content calls
// or inside GenerateOOXMLDocument once every byte is written (the moment the
// file is synced), leaves nothing beside its destination: the file it wrote
// into never had a name.
int killSignal = -1;  // the child's end of the pipe that tells the parent to kill

int32_t SyncThenWaitForTheKill(FILE*) {
  const char ready = 's';
  if (write(killSignal, &ready, 1) != 1) _exit(3);
  pause();
  return 0;
}

enum class KillPoint { kContentCalls, kInsideGenerate };

void KilledChild(const std::string& path, KillPoint point, int toParent) {
  killSignal = toParent;
  if (point == KillPoint::kInsideGenerate) {
    OOXMLHostServices services{};
    services.structSize = sizeof services;
    services.syncFile = SyncThenWaitForTheKill;
    OOXMLSetHostServices(&services);
  }
  if (!CreateOOXMLDocument(U16(path).c_str())) _exit(2);
  SomeContent();
  if (point == KillPoint::kContentCalls) {
    const char ready = 'c';
    if (write(toParent, &ready, 1) != 1) _exit(3);
    pause();
  }
  GenerateOOXMLDocument();
  _exit(4);  // the kill came too late
}

TEST(FileDestination, AProcessKilledMidDocumentLeavesNothing) {
  for (const KillPoint point : {KillPoint::kContentCalls, KillPoint::kInsideGenerate}) {
    const bool inside = point == KillPoint::kInsideGenerate;
    SCOPED_TRACE(inside ? "inside GenerateOOXMLDocument" : "during the content calls");
    const Destination d(inside ? "killed-generate" : "killed-content");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      KilledChild(d.path, point, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    char ready = 0;
    ASSERT_EQ(read(pipeEnds[0], &ready, 1), 1) << "the child ended before its kill";
    close(pipeEnds[0]);
    EXPECT_EQ(ready, inside ? 's' : 'c');
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(d.Entries(), std::set<std::string>{"out.docx"});
    EXPECT_EQ(ReadFileBytes(d.path), "earlier");
  }
}

// A host that keeps its files elsewhere: it maps "/virtual/" to a real
// folder in every file operation it registers. A package written to
// "/virtual/out.docx" lands in that folder only if the destination makes
// every file operation through the services; any call on the raw path
// would find no "/virtual" folder.
namespace remapped {

std::string root;
std::vector<std::string> calls;

std::string Real(const char* path) {
  const std::string given = path ? path : "";
  const std::string prefix = "/virtual/";
  return given.compare(0, prefix.size(), prefix) == 0 ? root + "/" + given.substr(prefix.size()) : given;
}
int32_t Result(int status) { return status == 0 ? 0 : errno; }

FILE* FopenU8(const char* path, const char* mode) { return std::fopen(Real(path).c_str(), mode); }
int32_t FileStatus(const char* path, uint32_t* kind, uint32_t* permissions) {
  calls.push_back("fileStatus");
  struct stat info {};
  *kind = *permissions = 0;
  if (stat(Real(path).c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
  *kind = S_ISREG(info.st_mode) ? 1 : S_ISDIR(info.st_mode) ? 2 : 4;
  *permissions = info.st_mode & 07777;
  return 0;
}
int32_t CheckWritable(const char* path) { return Result(access(Real(path).c_str(), W_OK)); }
int32_t ResolveLink(const char*, char*, uint32_t) { return EINVAL; }
int32_t NameLimit(const char*) { return 255; }
FILE* OpenUnnamed(const char* folder, uint32_t permissions) {
  calls.push_back("openUnnamed");
  const int descriptor = open(Real(folder).c_str(), O_TMPFILE | O_RDWR, permissions);
  return descriptor < 0 ? nullptr : fdopen(descriptor, "w+b");
}
int32_t LinkUnnamed(FILE* stream, const char* path) {
  calls.push_back("linkUnnamed");
  const std::string self = "/proc/self/fd/" + std::to_string(fileno(stream));
  return Result(linkat(AT_FDCWD, self.c_str(), AT_FDCWD, Real(path).c_str(), AT_SYMLINK_FOLLOW));
}
int32_t RenameFile(const char* from, const char* to) {
  calls.push_back("renameFile");
  return Result(std::rename(Real(from).c_str(), Real(to).c_str()));
}
int32_t RemoveFile(const char* path) { return Result(unlink(Real(path).c_str())); }
int32_t SetPermissions(FILE* stream, uint32_t permissions) { return Result(fchmod(fileno(stream), permissions)); }
int32_t SyncFile(FILE* stream) {
  calls.push_back("syncFile");
  return Result(std::fflush(stream) == 0 ? fsync(fileno(stream)) : -1);
}
int32_t SyncFolder(const char* folder) {
  calls.push_back("syncFolder");
  const int descriptor = open(Real(folder).c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return errno;
  const int32_t result = Result(fsync(descriptor));
  close(descriptor);
  return result;
}

}  // namespace remapped

TEST(FileDestination, EveryFileOperationGoesThroughTheHostServices) {
  const Destination d("remapped");
  remapped::root = d.folder;
  remapped::calls.clear();
  OOXMLHostServices services{};
  services.structSize = sizeof services;
  services.fopenU8 = remapped::FopenU8;
  services.fileStatus = remapped::FileStatus;
  services.checkWritable = remapped::CheckWritable;
  services.resolveLink = remapped::ResolveLink;
  services.nameLimit = remapped::NameLimit;
  services.openUnnamed = remapped::OpenUnnamed;
  services.linkUnnamed = remapped::LinkUnnamed;
  services.renameFile = remapped::RenameFile;
  services.removeFile = remapped::RemoveFile;
  services.setPermissions = remapped::SetPermissions;
  services.syncFile = remapped::SyncFile;
  services.syncFolder = remapped::SyncFolder;
  OOXMLSetHostServices(&services);
  const bool created = CreateOOXMLDocument(u"/virtual/out.docx");
  if (created) SomeContent();
  const bool generated = created && GenerateOOXMLDocument();
  const std::string reason = OOXMLLastError();
  OOXMLSetHostServices(nullptr);
  ASSERT_TRUE(generated) << reason;
  EXPECT_EQ(PackageFault(ReadFileBytes(d.path)), "");
  EXPECT_EQ(d.Entries(), std::set<std::string>{"out.docx"});
  // Synced before it takes the name, the folder after.
  EXPECT_EQ(remapped::calls, (std::vector<std::string>{"fileStatus", "openUnnamed", "syncFile", "linkUnnamed",
                                                        "renameFile", "syncFolder"}));
}

}  // namespace
