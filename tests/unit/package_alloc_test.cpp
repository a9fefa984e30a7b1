// Allocation failures inside the package writer: whichever allocation
// fails, no exception escapes, nothing leaks, and a package that PackageClose
// reports as written is a valid ZIP.
#include <gtest/gtest.h>

#include "failing_allocator.h"
#include "package/package.h"
#include "package_test_io.h"
#include "zip_reader.h"

namespace {

using namespace ooxml;
using namespace ooxml_test;

// The bytes the parts get, made before any allocation is made to fail.
struct DocumentBytes {
  std::string styles = std::string(300, 's');
  std::string image = RandomBytes(2000);
  // Past deflate's first block: the main document's entry moves while it
  // is written, behind the parts written meanwhile.
  std::string document = RandomBytes(40000, 2);
};

// A small document's worth of package calls; no test macros inside, since
// they allocate too.
uint32_t WriteDocument(MemoryBuffer* buffer, const DocumentBytes& bytes, bool deflateThread) {
  Package* package = PackageOpenMemory(buffer);
  RegisterDefaults(package);
  if (deflateThread) PackageStartDeflateWorker(package);
  const char* document = PackageCreatePart(package, "/word/document.xml", kMainDocumentType);
  PartStream* stream = PackageOpenPartStream(package, document, 0);
  const char* styles = WritePart(package, "/word/styles.xml", bytes.styles);
  const char* image = WritePart(package, "/word/media/image1.png", bytes.image, "image/png");
  WriteChunked(stream, bytes.document);
  PartStreamClose(stream);
  PackageAddRelationship(package, document, "stylesId", styles, "t:styles");
  PackageAddRelationship(package, document, "rIdImg1", image, "t:image");
  PackageAddExternalRelationship(package, document, "dhId1", "https://example.com/");
  PackageAddRelationship(package, nullptr, "rId1", document, "t:doc");
  return PackageClose(package, 1);
}

class PackageAllocation : public ::testing::TestWithParam<bool> {};

// With the deflate thread (GetParam() true) the main document's move happens
// there, and the thread and its buffers are allocations that may fail too.
TEST_P(PackageAllocation, EveryFailingAllocationIsSurvived) {
  const DocumentBytes bytes;
  for (long failAt = 0;; ++failAt) {
    auto buffer = MakeMemoryBuffer(1u << 20);
    FailAllocationAfter(failAt);
    uint32_t result = WriteDocument(buffer.get(), bytes, GetParam());
    const bool failed = AllocationFailed();
    FailAllocationAfter(-1);
    if (result == kPackageOk) {
      std::string written(reinterpret_cast<const char*>(buffer->data), buffer->capacity);
      EXPECT_NO_THROW(ParseZip(written)) << "allocation " << failAt;
    }
    if (!failed) {
      EXPECT_EQ(result, kPackageOk);
      EXPECT_GT(failAt, 20);  // the sequence did allocate
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DeflateThread, PackageAllocation, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Beside" : "Alone"; });

}  // namespace
