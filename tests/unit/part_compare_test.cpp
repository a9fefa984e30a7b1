// A written entry read back: PackageComparePartData inflates what the
// package holds for a part and compares it with the caller's bytes, over
// both back-ends, and the entries written after it come out intact.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "failing_allocator.h"
#include "package/package.h"
#include "package_test_io.h"
#include "test_paths.h"
#include "zip_reader.h"

using namespace ooxml;
using namespace ooxml_test;

namespace {

// Text that deflate shrinks, then noise that it cannot: read back in
// several chunks, and inflated into several.
std::string Image() {
  // The 2000 rows come to 42,890 bytes, and the noise brings the whole to 72,890.
  std::string bytes;
  for (int i = 0; i < 2000; ++i) bytes += "row " + std::to_string(i) + " of the image\n";
  return bytes + RandomBytes(30000, 7);
}

std::string Changed(std::string bytes, size_t at) {
  // Flipping the lowest bit gives a different byte whatever was there, and the length stays the
  // same. `bytes` is a copy, so the caller's image is untouched; `at` must lie inside it.
  bytes[at] = static_cast<char>(bytes[at] ^ 1);
  return bytes;
}

PartComparison Compare(Package* package, const char* part, const std::string& bytes) {
  return PackageComparePartData(package, part, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

class PartComparisonOver : public ::testing::TestWithParam<bool> {};

// GetParam(): a file (true) or a memory block.
TEST_P(PartComparisonOver, TellsTheWrittenBytesFromAnyOthers) {
  const std::string path = TempPath("compare.zip");
  std::unique_ptr<MemoryPackage> memory;
  Package* package = nullptr;
  if (GetParam()) {
    package = PackageOpenFile(path.c_str());
  } else {
    // The package is taken out of its helper so that both back-ends run through the one `package`
    // pointer. The helper holds null until the pointer is given back before Close.
    memory = std::make_unique<MemoryPackage>();
    package = std::exchange(memory->package, nullptr);
  }
  ASSERT_NE(package, nullptr);
  const std::string image = Image();
  WritePart(package, "/word/media/image1.png", image, "image/png");
  WritePart(package, "/word/media/empty.png", "", "image/png");
  // Created but never written, so it differs even from zero bytes, whereas empty.png, written with
  // no data, equals them.
  PackageCreatePart(package, "/word/media/unwritten.png", "image/png");
  // The image is tried with its first byte changed, its last byte changed, one byte less and one
  // byte more. The last two catch a comparison that stops at the shorter end: 72,889 or 72,891
  // bytes must not match 72,890.
  struct Case {
    const char* part;
    std::string bytes;
    PartComparison expected;
  } cases[] = {
      {"word/media/image1.png", image, PartComparison::kEqual},
      {"word/media/image1.png", Changed(image, 0), PartComparison::kDifferent},
      {"word/media/image1.png", Changed(image, image.size() - 1), PartComparison::kDifferent},
      {"word/media/image1.png", image.substr(0, image.size() - 1), PartComparison::kDifferent},
      {"word/media/image1.png", image + "x", PartComparison::kDifferent},
      {"word/media/empty.png", "", PartComparison::kEqual},
      {"word/media/empty.png", "x", PartComparison::kDifferent},
      {"word/media/unwritten.png", "", PartComparison::kDifferent},
      {"word/media/missing.png", "", PartComparison::kDifferent},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Compare(package, c.part, c.bytes), c.expected) << c.part << ", " << c.bytes.size() << " bytes";

  // Reading leaves the stream ready for the next entry.
  const std::string after = RandomBytes(20000, 8);
  WritePart(package, "/word/after.bin", after);
  EXPECT_EQ(Compare(package, "word/after.bin", after), PartComparison::kEqual);
  // Differing, unwritten and missing parts are ordinary answers and must leave no error on the
  // package.
  ASSERT_EQ(PackageErrorCode(package), kPackageOk);
  if (GetParam()) {
    ASSERT_EQ(PackageClose(package, 1), kPackageOk);
  } else {
    // Close works on the helper's own pointer, so the package has to be back in place first.
    memory->package = package;
    ASSERT_EQ(memory->Close(), kPackageOk);
  }
  const auto entries = ReadZip(GetParam() ? ReadFileBytes(path) : memory->Bytes());
  // Comparing inside EXPECT_TRUE keeps a failure from printing tens of thousands of bytes.
  EXPECT_TRUE(entries.at("word/media/image1.png") == image);
  EXPECT_EQ(entries.at("word/media/empty.png"), "");
  EXPECT_TRUE(entries.at("word/after.bin") == after);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, PartComparisonOver, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(PartComparison, AnEntryStillBeingWrittenDiffers) {
  MemoryPackage memory;
  const char* part = PackageCreatePart(memory.package, "/word/media/image1.png", "image/png");
  PartStream* stream = PackageOpenPartStream(memory.package, part, 0);
  PartStreamWrite(stream, "abc", 3);
  // The three bytes handed over are the right ones, but the entry counts only once its stream is
  // closed; the same call after PartStreamClose gives kEqual.
  EXPECT_EQ(Compare(memory.package, part, "abc"), PartComparison::kDifferent);
  PartStreamClose(stream);
  EXPECT_EQ(Compare(memory.package, part, "abc"), PartComparison::kEqual);
}

TEST(PartComparison, AFailedReadIsThePackagesError) {
  ScriptedStream stream;
  Package* package = PackageOpen(stream.Io());
  ASSERT_NE(package, nullptr);
  const std::string image = Image();
  WritePart(package, "/word/media/image1.png", image, "image/png");
  // Set only after the part is written, so the failure hits the reading back and nothing before
  // it.
  stream.failRead = true;
  EXPECT_EQ(Compare(package, "word/media/image1.png", image), PartComparison::kDifferent);
  // The comparison itself answers just kDifferent; the package's error code is what tells a failed
  // read from other bytes. The error stays, so the matching image still differs afterwards and
  // closing returns the same code.
  EXPECT_EQ(PackageErrorCode(package), kPackageIoError);
  // A failed package is compared with nothing any more.
  stream.failRead = false;
  EXPECT_EQ(Compare(package, "word/media/image1.png", image), PartComparison::kDifferent);
  EXPECT_EQ(PackageClose(package, 1), kPackageIoError);
}

TEST(PartComparison, RunningOutOfMemoryIsToldApart) {
  MemoryPackage memory;
  const std::string image = Image();
  WritePart(memory.package, "/word/media/image1.png", image, "image/png");
  long k = 0;
  // Each round lets one more allocation succeed, so the failure moves through the comparison step
  // by step until a round needs no more than `k`. The same package serves all rounds, so the final
  // kEqual also shows that the failed ones did it no harm.
  for (;; ++k) {
    FailAllocationAfter(k);
    const PartComparison result = Compare(memory.package, "word/media/image1.png", image);
    const bool failed = AllocationFailed();
    // Reset before the expectation, which may itself allocate for its message; the result and the
    // flag are already saved.
    FailAllocationAfter(-1);
    EXPECT_EQ(result, failed ? PartComparison::kOutOfMemory : PartComparison::kEqual) << "allocation " << k;
    if (!failed) break;
  }
  EXPECT_GT(k, 0);  // inflating did allocate
  // Unlike a failed read, running out of memory is reported only by the result and is not recorded
  // on the package.
  EXPECT_EQ(PackageErrorCode(memory.package), kPackageOk);
}

}  // namespace
