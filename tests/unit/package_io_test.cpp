// The back-ends and the sticky error code: a package that could not be
// written in full is reported by PackageClose.
#include <gtest/gtest.h>

#include "package/package.h"
#include "package_test_io.h"
#include "test_paths.h"
#include "zip_reader.h"

using namespace ooxml;
using namespace ooxml_test;

namespace {

// Drives the package writer through a file, a memory block and scripted callbacks, and checks both
// the bytes and the error code. The usual path is to open a package, create parts, write them
// through part streams and close the package, which gives the final verdict. The first failure is
// recorded in the package, so later calls do nothing useful and PackageClose still reports it.
// Successful output is parsed again as a ZIP.
TEST(FileBackEnd, WritesAValidPackageOverAnExistingFile) {
  std::string path = KeptPath("package_file_minimal.docx");
  WriteFileBytes(path, std::string(100000, 'j'));  // longer than the package: must go
  Package* package = PackageOpenFile(path.c_str());
  ASSERT_NE(package, nullptr);
  WriteMinimalDocument(package);
  ASSERT_EQ(PackageClose(package, 1), kPackageOk);
  std::string bytes = ReadFileBytes(path);
  ZipArchive archive = ParseZip(bytes);
  // The ZIP end record is 22 bytes long without a comment, so it must finish exactly at the end of
  // the file. Leftover bytes of the longer old file would break this.
  EXPECT_EQ(archive.endRecordOffset + 22, bytes.size());
  EXPECT_EQ(archive.Find("word/document.xml")->data, kMinimalDocument);
  ExpectOtherReadersAccept(path);
}

TEST(FileBackEnd, LargeMovedPartsSurviveCompaction) {
  std::string path = TempPath("moved.zip");
  Package* package = PackageOpenFile(path.c_str());
  ASSERT_NE(package, nullptr);
  const char* first = PackageCreatePart(package, "first.bin", "t");
  // The first stream is opened before the second part is written and filled after it. The second
  // part then stands in its way, so 3 MiB of data has to move.
  PartStream* stream = PackageOpenPartStream(package, first, 0);
  WritePart(package, "second.bin", RandomBytes(5000, 3));
  std::string big = RandomBytes(3 << 20, 4);
  WriteChunked(stream, big);
  PartStreamClose(stream);
  ASSERT_EQ(PackageClose(package, 1), kPackageOk);
  ZipArchive archive = ParseZip(ReadFileBytes(path));
  // Moving a part leaves a hole where it began; closing must have closed that gap.
  EXPECT_TRUE(archive.Contiguous());
  EXPECT_EQ(archive.Find("first.bin")->data, big);
  ExpectOtherReadersAccept(path);
}

TEST(FileBackEnd, UnopenablePathGivesNoPackage) {
  // The folder in the path does not exist, so the file cannot be created, and the caller gets null
  // instead of a package with an error.
  EXPECT_EQ(PackageOpenFile((TempPath("no-such-folder") + "/x.docx").c_str()), nullptr);
  EXPECT_EQ(PackageOpenFile(nullptr), nullptr);
}

TEST(MemoryBackEnd, BlockShrinksToThePackage) {
  MemoryPackage memory(10u << 20);
  WriteMinimalDocument(memory.package);
  ASSERT_EQ(memory.Close(), kPackageOk);
  std::string bytes = memory.Bytes();
  // The block starts at 10 MiB, and closing lowers its capacity to the package's real size, so
  // capacity doubles as the length of the result.
  EXPECT_LT(memory.buffer->capacity, 2000u);
  EXPECT_EQ(ParseZip(bytes).endRecordOffset + 22, bytes.size());
  std::string path = KeptPath("package_memory_minimal.docx");
  WriteFileBytes(path, bytes);
  ExpectOtherReadersAccept(path);
}

TEST(MemoryBackEnd, TooSmallBlockIsReportedAtTheCut) {
  // The sizes put the cut at different places, and a block of 0 bytes must still open.
  for (uint32_t capacity : {0u, 100u, 700u, 5000u}) {
    MemoryPackage memory(capacity);
    ASSERT_NE(memory.package, nullptr);
    const char* part = PackageCreatePart(memory.package, "a.bin", "t");
    PartStream* stream = PackageOpenPartStream(memory.package, part, 0);
    // The data is 1000 bytes larger than the block, so it cannot fit at any of these capacities.
    std::string bytes = RandomBytes(capacity + 1000);
    WriteChunked(stream, bytes, 100);
    PartStreamClose(stream);
    EXPECT_EQ(PackageErrorCode(memory.package), kPackageIoError) << capacity;  // before any later seek
    EXPECT_EQ(memory.Close(), kPackageIoError) << capacity;
  }
  MemoryPackage exact(0);
  EXPECT_NE(exact.Close(), kPackageOk);  // not even the content types fit
}

// Each failing callback sticks: PackageClose reports it, and no write
// reaches the stream after the first failure.
TEST(PackageErrors, FailingCallbacksAreReported) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*arrange)(ScriptedStream&);
    uint32_t expected;
  };
  // failWriteCall picks a write by its number, so a change to the calls below or to the order of
  // the writer's output can make 6 hit something other than a header.
  const Case cases[] = {
      {"short write in a part", [](ScriptedStream& s) { s.failWriteCall = 0; }, kPackageIoError},
      {"short write of a header", [](ScriptedStream& s) { s.failWriteCall = 6; }, kPackageIoError},
      {"seek", [](ScriptedStream& s) { s.failSeek = true; }, kPackageIoError},
      {"read while moving", [](ScriptedStream& s) { s.failRead = true; }, kPackageIoError},
      {"flush", [](ScriptedStream& s) { s.failFlush = true; }, kPackageIoError},
      {"truncate", [](ScriptedStream& s) { s.failTruncate = true; }, kPackageIoError},
      {"close", [](ScriptedStream& s) { s.failClose = true; }, kPackageIoError},
      {"nothing", [](ScriptedStream&) {}, kPackageOk},
  };
  for (const Case& c : cases) {
    ScriptedStream scripted;
    c.arrange(scripted);
    Package* package = PackageOpen(scripted.Io());
    ASSERT_NE(package, nullptr);
    const char* moving = PackageCreatePart(package, "m.bin", "t");
    PartStream* stream = PackageOpenPartStream(package, moving, 0);
    // Written while m.bin is still open, this part blocks its growth. Without it nothing would
    // move, and the read failure would never be triggered.
    WritePart(package, "b.xml", "b");
    WriteChunked(stream, RandomBytes(20000));  // moves: needs a read
    PartStreamClose(stream);
    EXPECT_EQ(PackageClose(package, 1), c.expected) << c.what;
    EXPECT_EQ(scripted.writesAfterFailure, 0) << c.what;
    // The close callback must run in each case, failed or not, or the caller's stream would stay
    // open.
    EXPECT_TRUE(scripted.closed) << c.what;
    if (c.expected == kPackageOk) {
      EXPECT_NO_THROW(ParseZip(scripted.bytes));
    }
  }
}

TEST(PackageErrors, NoSeekCallbackIsCodeTwo) {
  ScriptedStream scripted;
  PackageIo io = scripted.Io();
  // The package still opens without this callback; the error appears when the first part is
  // written.
  io.seek = nullptr;
  Package* package = PackageOpen(io);
  WritePart(package, "a.xml", "a");
  EXPECT_EQ(PackageErrorCode(package), kPackageNoSeek);
  PartStream* later = PackageOpenPartStream(package, PackageCreatePart(package, "b.xml", "t"), 0);
  EXPECT_EQ(later, nullptr);  // no reservation once an error is recorded
  // The stream is null here, so both stream calls must accept null: a write reports 0 bytes and a
  // close reports an error.
  EXPECT_EQ(PartStreamWrite(later, "x", 1), 0u);
  EXPECT_NE(PartStreamClose(later), kPackageOk);
  // The first code stays: the failed calls in between do not replace it with another.
  EXPECT_EQ(PackageClose(package, 1), kPackageNoSeek);
  EXPECT_TRUE(scripted.bytes.empty());
}

// A package closed while a part's stream is still open (a part writer left
// by an exception) still gets a whole entry; the stream is then inert.
TEST(PackageErrors, CloseWithAnOpenStreamFinishesIt) {
  MemoryPackage memory;
  RegisterDefaults(memory.package);
  PartStream* stream = PackageOpenPartStream(memory.package, PackageCreatePart(memory.package, "a.xml", "t"), 0);
  PartStreamWrite(stream, "<partial", 8);
  ASSERT_EQ(memory.Close(0), kPackageOk);
  EXPECT_EQ(ReadZip(memory.Bytes())["a.xml"], "<partial");
  // The stream handle must outlive the package that made it. Closing the package cuts it off, so a
  // late write takes 0 bytes and the close afterwards is still a valid call that reports an error.
  EXPECT_EQ(PartStreamWrite(stream, "more", 4), 0u);
  EXPECT_NE(PartStreamClose(stream), kPackageOk);
}

}  // namespace
