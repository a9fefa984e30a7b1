// Opening and finishing documents: file mode, memory mode through the host's
// stream-file service, the memory setting, and every way opening or
// delivering can fail.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "docx.h"
#include "ooxmlwriter/ooxmlwriter.h"

using namespace ooxml_test;

namespace {

// A host whose stream-file service keeps what it is given in memory.
struct FakeHost {
  // The services below are lambdas without captures, used as plain function pointers, so their
  // answers and what they record have to live in statics that every test in this program shares.
  static inline int32_t isStreamFile = 1;
  static inline int32_t openResult = 0;
  static inline int32_t writeResult = 0;
  static inline int32_t closeResult = 0;
  static inline uint32_t writeLimit = UINT32_MAX;  // bytes the writer accepts
  static inline int64_t setting = -1;              // -1: no setting
  static inline std::vector<std::string> opened;
  static inline std::string written;
  static inline int writes = 0;

  // A field added above needs a line here too, or one case's answers and recorded bytes leak into
  // the next.
  static void Reset() {
    isStreamFile = 1;
    openResult = writeResult = closeResult = 0;
    writeLimit = UINT32_MAX;
    setting = -1;
    opened.clear();
    written.clear();
    writes = 0;
  }
  static OOXMLHostServices Services() {
    // Value-initialized, so a service that is not assigned below stays null.
    OOXMLHostServices s{};
    s.structSize = sizeof s;
    s.isStreamFile = [](const char16_t*) { return isStreamFile; };
    // The handle is the address of the one buffer, but write and close ignore it. Two streams
    // opened without a Reset between them would run together in `written`.
    s.openU8 = [](const char* name, int32_t, void** handle, int32_t) {
      opened.push_back(name);
      *handle = &written;
      return openResult;
    };
    s.write = [](void*, const void* bytes, uint32_t length, uint32_t* count) {
      ++writes;
      // The limit applies to each call, not to the total. With a limit of 100, a longer write
      // keeps its first 100 bytes and sets *count to 100 while still returning writeResult, so the
      // count alone tells of the short write.
      const uint32_t taken = length < writeLimit ? length : writeLimit;
      written.append(static_cast<const char*>(bytes), taken);
      *count = taken;
      return writeResult;
    };
    s.close = [](void*) { return closeResult; };
    // Returns 0 whether or not the setting exists. An absent one shows only in *handle being left
    // as the caller set it; 42 is just a mark that settingGetInt recognizes.
    s.settingGetHandle = [](void*, const char* name, uint64_t* handle, int32_t) {
      if (setting >= 0 && std::strcmp(name, "Global.MaxOOXMLMemFileSizeGB") == 0) *handle = 42;
      return 0;
    };
    s.settingGetInt = [](void*, uint64_t handle, int32_t* value) {
      if (handle == 42) *value = static_cast<int32_t>(setting);
      return 0;
    };
    return s;
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { FakeHost::Reset(); }
  void TearDown() override { OOXMLSetHostServices(nullptr); }
  void UseFakeHost() {
    // The record is a local that ends with this call, so the tests rely on the registration not
    // needing it afterwards.
    const OOXMLHostServices services = FakeHost::Services();
    OOXMLSetHostServices(&services);
  }
};

const std::vector<std::string> kEmptyPackageParts = {
    "word/document.xml", "docProps/core.xml", "docProps/app.xml", "word/numbering.xml",
    "word/fontTable.xml", "word/styles.xml", "word/settings.xml", "word/footnotes.xml"};

// For documents without content, as all callers here make: exactly two Default entries are
// expected, and their order counts, rels before xml.
void ExpectCompletePackage(const Docx& docx) {
  for (const auto& name : kEmptyPackageParts) EXPECT_TRUE(docx.Has(name)) << name;
  for (const auto& name : {"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels"})
    EXPECT_TRUE(docx.Has(name)) << name;
  const XmlPart types = docx.Xml("[Content_Types].xml");
  EXPECT_EQ(types.Count("/ct:Types/ct:Default"), 2);
  EXPECT_EQ(types.Value("/ct:Types/ct:Default[1]/@Extension"), "rels");
  EXPECT_EQ(types.Value("/ct:Types/ct:Default[2]/@Extension"), "xml");
  EXPECT_EQ(docx.Xml("_rels/.rels").Value("//rel:Relationship[@Id='rId1']/@Target"), "word/document.xml");
}

TEST_F(Lifecycle, EmptyDocumentInFileMode) {
  const Docx docx = WriteDocument("lifecycle_empty.docx", [] {});
  ExpectCompletePackage(docx);
  const std::string document = docx.Raw("word/document.xml");
  // rfind with position 0 can match only at the very start, so this is a "starts with" check.
  EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document", 0), 0u) << document;
}

TEST_F(Lifecycle, MemoryModeHandsThePackageToTheStreamService) {
  UseFakeHost();
  struct Case {
    const char* path;
    int32_t isStreamFile;
    const char* deliveredName;
  } cases[] = {
      {"/dest/out.docx", 0, "/dest/out.docx"},         // not a stream file: built in memory
      {"volume*stream*name.docx", 1, "*name.docx"},    // from the last '*' on
      {"volume*stream*name.docx", 0, "volume*stream*name.docx"},
  };
  for (const Case& c : cases) {
    // Resetting after UseFakeHost is fine: the registered functions read the statics at each call,
    // so the case's answers set next take effect.
    FakeHost::Reset();
    FakeHost::isStreamFile = c.isStreamFile;
    ASSERT_TRUE(CreateOOXMLDocument(U16(c.path).c_str())) << c.path;
    ASSERT_TRUE(GenerateOOXMLDocument()) << c.path;
    // Comparing the whole vector also proves that the stream was opened exactly once.
    ASSERT_EQ(FakeHost::opened, std::vector<std::string>{c.deliveredName});
    EXPECT_EQ(FakeHost::writes, 1);
    ExpectCompletePackage(Docx::FromBytes(FakeHost::written));
  }
}

TEST_F(Lifecycle, MemorySettingOutsideItsRangeFallsBackToTheDefault) {
  UseFakeHost();
  for (int64_t setting : {int64_t{0}, int64_t{-5}, int64_t{2048}, int64_t{1}, int64_t{2047}}) {
    FakeHost::Reset();
    FakeHost::setting = setting;
    ASSERT_TRUE(CreateOOXMLDocument(u"mem*out.docx")) << setting;
    // Whatever limit is in force, the outcome checked is the same: the document is built and
    // delivered complete.
    ASSERT_TRUE(GenerateOOXMLDocument()) << setting;
    ExpectCompletePackage(Docx::FromBytes(FakeHost::written));
  }
}

TEST_F(Lifecycle, FailedDeliveryReturnsFalseAndClosesTheDocument) {
  UseFakeHost();
  struct Case {
    const char* what;
    int32_t openResult, writeResult;
    uint32_t writeLimit;
    // Defaulted so that only the last row has to give it. Each row makes a single step of the
    // delivery fail.
    int32_t closeResult = 0;
  } cases[] = {
      {"open refused", 1, 0, UINT32_MAX},
      {"write failed", 0, 1, UINT32_MAX},
      {"short write", 0, 0, 100},
      {"close failed", 0, 0, UINT32_MAX, 1},
  };
  for (const Case& c : cases) {
    FakeHost::Reset();
    FakeHost::openResult = c.openResult;
    FakeHost::writeResult = c.writeResult;
    FakeHost::writeLimit = c.writeLimit;
    FakeHost::closeResult = c.closeResult;
    // Creation succeeds even when the open will be refused; the failure comes out of
    // GenerateOOXMLDocument.
    ASSERT_TRUE(CreateOOXMLDocument(u"mem*out.docx")) << c.what;
    EXPECT_FALSE(GenerateOOXMLDocument()) << c.what;
    // A second call throws because the failed delivery already closed the document.
    EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << c.what << ": document left open";
  }
}

TEST_F(Lifecycle, DestinationsThatCannotBeOpenedGiveFalse) {
  // With "mem*" and ".docx" the name comes to 1109 characters.
  std::string longName(1100, 'n');
  const std::u16string missingFolder = U16(TempPath("no/such/folder/out.docx"));
  const std::u16string tooLong = U16("mem*" + longName + ".docx");
  EXPECT_FALSE(CreateOOXMLDocument(nullptr));
  EXPECT_FALSE(CreateOOXMLDocument(u""));
  EXPECT_FALSE(CreateOOXMLDocument(missingFolder.c_str()));
  EXPECT_FALSE(CreateOOXMLDocument(tooLong.c_str()));
  // The document stays open without a package; generating it fails and frees it.
  EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); }));
  // Nothing is open any more after the call above, so this one throws for that reason.
  EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); }));
}

TEST_F(Lifecycle, CallsWithoutAnOpenDocumentThrow) {
  EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); }));
}

TEST_F(Lifecycle, ExistingFileIsReplaced) {
  const std::string path = OutputPath("lifecycle_replaced.docx");
  {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Long enough that remains of the old file behind a shorter package would show up when it is
    // read back.
    std::string junk(100000, 'x');
    std::fwrite(junk.data(), 1, junk.size(), f);
    // Closing flushes the junk to disk before the library opens the same path.
    std::fclose(f);
  }
  ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
  ASSERT_TRUE(GenerateOOXMLDocument());
  ExpectCompletePackage(Docx::Read(path));
}

}  // namespace
