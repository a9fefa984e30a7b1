// Many documents in one process, as a conversion service makes them: the
// open file descriptors and the resident memory stay flat. (The figures for
// ten thousand documents come from bench/endurance_bench.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "docx.h"
#include "endurance.h"
#include "memory_host.h"

using namespace ooxml_test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasurable = false;  // the sanitizer's quarantine grows on purpose
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

TEST(Endurance, HundredsOfDocumentsLeaveDescriptorsAndMemoryFlat) {
  constexpr int kWarmUp = 50, kDocuments = 400;
  const std::u16string file = U16(TempPath("endurance.docx"));
  // Paths without '*' are files; memory mode hands its packages to the host,
  // which drops them as they come.
  MemoryHost host;
  host.streamFileAnswer = 1;
  const std::u16string memory = u"memory*endurance.docx";
  int descriptors = 0;
  long resident = 0;
  for (int i = 0; i < kDocuments; ++i) {
    ASSERT_TRUE(WriteSmallDocument(i % 2 ? file : memory, i)) << i;
    host.streams.clear();
    host.calls.clear();
    if (i + 1 == kWarmUp) {
      descriptors = OpenFileDescriptors();
      resident = ResidentKiB();
    }
  }
  EXPECT_EQ(OpenFileDescriptors(), descriptors);
  const long growth = ResidentKiB() - resident;
  RecordProperty("resident_growth_kib", std::to_string(growth));
  if (kMemoryIsMeasurable) {
    EXPECT_LT(growth, 2048) << "KiB after " << kDocuments - kWarmUp << " more documents";
  }
  EXPECT_EQ(Docx::Read(TempPath("endurance.docx")).Xml("word/document.xml").Count("//w:body/w:p"), 20);
}

}  // namespace
