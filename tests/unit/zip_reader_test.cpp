// The test ZIP reader must fail on what it is there to catch.
#include <gtest/gtest.h>

#include "package_test_io.h"
#include "test_paths.h"
#include "zip_reader.h"

using namespace ooxml_test;

namespace {

std::string Fixture(const char* name) {
  return ReadFileBytes(std::string(OOXML_CONFORMANCE_DIR) + "/tools/validate-docx-tests/fixtures/" + name);
}

// These packages must parse without an exception; otherwise the rejections below could come from a
// reader that refuses everything.
TEST(ZipReader, AcceptsTheReferencePackages) {
  for (const char* name : {"good-reference-zip.docx", "good-stored.docx", "good-minimal.docx"})
    EXPECT_NO_THROW(ParseZip(Fixture(name))) << name;
}

TEST(ZipReader, RejectsDamagedPackages) {
  for (const char* name : {"bad-crc.docx", "bad-local-header-crc.docx", "bad-not-zip.docx", "bad-duplicate-entry.docx"})
    EXPECT_THROW(ParseZip(Fixture(name)), ZipError) << name;

  MemoryPackage memory;
  WritePart(memory.package, "a.xml", std::string(2000, 'a'));
  ASSERT_EQ(memory.Close(), 0u);
  std::string good = memory.Bytes();
  // Offsets come from the intact package and stay valid for each damaged copy, because flipping
  // bits never changes the length.
  ZipArchive archive = ParseZip(good);
  const ZipEntry& entry = archive.entries[0];
  // The value is an XOR mask, not the new byte: 'b' applied to 'a' gives 0x03. Every mask is
  // nonzero, so the byte is certain to change.
  struct Damage {
    const char* what;
    size_t at;
    char value;
  };
  const Damage damages[] = {
      {"data byte", entry.dataOffset + 1, '\x55'},
      {"local CRC", entry.localHeaderOffset + 14, '\x01'},
      {"local name", entry.localHeaderOffset + 30, 'b'},
      {"central size", archive.directoryOffset + 24, '\x01'},
      {"end record count", archive.endRecordOffset + 8, '\x05'},
  };
  for (const Damage& d : damages) {
    // Each case starts from the good bytes again, so one damage cannot hide another.
    std::string bad = good;
    bad[d.at] = static_cast<char>(bad[d.at] ^ d.value);
    EXPECT_THROW(ParseZip(bad), ZipError) << d.what;
  }
  EXPECT_THROW(ParseZip(good.substr(0, good.size() - 1)), ZipError);
  EXPECT_THROW(ParseZip(good + "x"), ZipError);  // bytes behind the end record
}

TEST(ZipReader, ContiguityCheckSeesHoles) {
  ZipArchive archive = ParseZip(Fixture("good-reference-zip.docx"));
  EXPECT_TRUE(archive.Contiguous());
  // Only the parsed offset moves, not the file: one byte of gap before the second entry is enough.
  archive.entries[1].localHeaderOffset += 1;
  EXPECT_FALSE(archive.Contiguous());
}

}  // namespace
