// Destinations that fail while the package is written: a full file system,
// a file that may grow only so far, a memory block too small. Whatever
// fails, GenerateOOXMLDocument returns false, and a package it reports as
// written is complete; with the deflate thread and without it. A picture's
// part is written in the caller's thread when it comes; a long body is
// deflated (and its failure met) on the deflate thread.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "deflate_thread.h"
#include "docx.h"
#include "host_records.h"
#include "long_body.h"
#include "memory_host.h"
#include "package_check.h"
#include "test_images.h"
#include "text_and_picture.h"

using namespace ooxml_test;

namespace {

namespace fs = std::filesystem;

// A page of text and one picture of `image`.
void WriteContent(const std::string& image) { WriteTextAndPicture(u"Some text before the picture.", image); }

// The document in file mode at `path`; what GenerateOOXMLDocument said.
bool WriteFile(const std::string& path, const std::function<void()>& content) {
  if (!CreateOOXMLDocument(U16(path).c_str())) return false;
  content();
  return GenerateOOXMLDocument();
}

class WriteFaults : public ::testing::TestWithParam<bool> {
  DeflateThreadSwitch deflateThread_{GetParam()};
};

// About 80 KiB of package, nearly all of it the main document.
void LongBody() { WriteLongBody(2000, 60); }

TEST_P(WriteFaults, FullFileSystemIsReportedAsFalse) {
  for (const auto& content : {std::function<void()>([] { WriteContent(IncompressiblePng(20000)); }),
                              std::function<void()>(LongBody)}) {
    ASSERT_TRUE(CreateOOXMLDocument(u"/dev/full"));
    content();
    EXPECT_FALSE(GenerateOOXMLDocument());
    EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << "the document stays closed";
  }
}

// The file may grow to `limit` bytes only (RLIMIT_FSIZE): every write past
// it fails, as on a file system that fills up there.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit reduced = old_;
    reduced.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &reduced);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int);
};

TEST_P(WriteFaults, FileThatCannotGrowToThePackageSizeIsReportedAsFalse) {
  const std::string image = IncompressiblePng(24000);
  const struct {
    const char* what;
    std::function<void()> content;
    size_t fineUpTo, step;  // limits every 97 bytes up to fineUpTo, then every step
    std::function<void(const Docx&)> check;
  } cases[] = {
      {"a picture", [&] { WriteContent(image); }, 8192, 499,
       [&](const Docx& docx) { EXPECT_EQ(docx.Raw("word/media/image1.png"), image); }},
      {"a long body", LongBody, 0, 997,
       [](const Docx& docx) { EXPECT_EQ(docx.Xml("word/document.xml").Count("//w:p"), 2001); }},
  };
  const std::string folder = TempPath("size-limit");
  fs::create_directories(folder);
  const std::string path = folder + "/size_limit.docx";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFile(path, c.content));
    const std::string complete = ReadFileBytes(path);
    ASSERT_EQ(PackageFault(complete), "");

    int failures = 0;
    for (size_t limit = 0; limit <= complete.size() + 512; limit += limit < c.fineUpTo ? 97 : c.step) {
      bool written;
      {
        FileSizeLimit fileSize(limit);
        written = WriteFile(path, c.content);
      }
      if (!written) {
        // The earlier package stays, and no temporary file beside it.
        ++failures;
        EXPECT_EQ(ReadFileBytes(path), complete) << limit;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1) << limit;
        continue;
      }
      // Reported as written: the file holds all of it.
      const std::string bytes = ReadFileBytes(path);
      EXPECT_GE(limit, complete.size()) << limit;
      EXPECT_EQ(PackageFault(bytes), "") << limit;
      c.check(Docx::FromBytes(bytes));
    }
    EXPECT_GT(failures, 40);
    EXPECT_TRUE(WriteFile(path, c.content)) << "the limit is lifted";
  }
}

TEST_P(WriteFaults, PackagesAroundTheMemoryBlockSizeAreDeliveredWholeOrNotAtAll) {
  constexpr size_t kBlock = 1u << 20;  // the setting 1
  int delivered = 0, refused = 0;
  for (size_t image = kBlock - 24 * 1024; image <= kBlock + 2048; image += 1024) {
    MemoryHost host;
    host.settings["Global.MaxOOXMLMemFileSizeGB"] = 1;
    ASSERT_TRUE(CreateOOXMLDocument(u"memory*block.docx"));
    const std::string bytes = IncompressiblePng(image, image);
    WriteContent(bytes);
    if (!GenerateOOXMLDocument()) {
      ++refused;
      EXPECT_TRUE(host.streams.empty()) << image << ": a package reported as not written was delivered";
      continue;
    }
    ++delivered;
    ASSERT_EQ(host.streams.size(), 1u) << image;
    const std::string& package = host.streams.begin()->second;
    EXPECT_LE(package.size(), kBlock) << image;
    EXPECT_EQ(PackageFault(package), "") << image;
    EXPECT_EQ(Docx::FromBytes(package).Raw("word/media/image1.png"), bytes) << image;
  }
  // The sweep crosses the edge of the block.
  EXPECT_GT(delivered, 0);
  EXPECT_GT(refused, 0);
}

// A body whose main document alone outgrows the block: its deflate output
// meets the block's end on the deflate thread.
TEST_P(WriteFaults, LongBodyBeyondTheMemoryBlockIsNotDelivered) {
  for (const int32_t units : {1, 3}) {
    MemoryHost host;
    host.settings["Global.MaxOOXMLMemFileSizeGB"] = units;
    ASSERT_TRUE(CreateOOXMLDocument(u"memory*long.docx"));
    WriteLongBody(12000, 150);
    const bool written = GenerateOOXMLDocument();
    EXPECT_EQ(written, units == 3) << units;
    EXPECT_EQ(host.streams.size(), written ? 1u : 0u) << units;
    if (written) {
      const std::string& package = host.streams.begin()->second;
      EXPECT_GT(package.size(), 1u << 20) << "the package did not outgrow the smaller block";
      EXPECT_EQ(PackageFault(package), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, WriteFaults, ::testing::Bool(), DeflateThreadName);

}  // namespace
