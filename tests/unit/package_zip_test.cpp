// The ZIP container: reservations that grow or move, several streams at
// once, compaction, and the exact header layouts.
#include <gtest/gtest.h>


#include "package/package_internal.h"
#include "package_test_io.h"
#include "test_paths.h"
#include "zip_reader.h"

using namespace ooxml;
using namespace ooxml_test;

namespace {

const std::string kGrowthHint("\x20\xA2\x04\x00\x28\xA0\x00\x02", 8);

std::vector<std::string> EntryNames(const ZipArchive& archive) {
  std::vector<std::string> names;
  for (const ZipEntry& entry : archive.entries) names.push_back(entry.name);
  return names;
}

// The value of attribute name in the element that starts at `at` of the
// one-line package XML, with "&amp;" undone; empty when it has none.
std::string Attribute(const std::string& xml, size_t at, const std::string& name) {
  size_t end = xml.find('>', at);
  size_t start = xml.find(" " + name + "=\"", at);
  if (start == std::string::npos || start > end) return "";
  start += name.size() + 3;
  std::string value = xml.substr(start, xml.find('"', start) - start);
  for (size_t amp; (amp = value.find("&amp;")) != std::string::npos;) value.replace(amp, 5, "&");
  return value;
}

uint32_t Read32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// 1980-01-01, the earliest MS-DOS date: day 1 in bits 0-4, month 1 in 5-8.
constexpr uint32_t kFirstDosDate = 0x0021;

// `zip` with the date of every local and central header set to `date`.
std::string WithEntryDate(std::string zip, uint32_t date) {
  const ZipArchive archive = ParseZip(zip);
  auto put16 = [&](size_t at) {
    zip[at] = static_cast<char>(date & 0xFF);
    zip[at + 1] = static_cast<char>(date >> 8);
  };
  size_t central = archive.directoryOffset;
  for (const ZipEntry& entry : archive.entries) {
    put16(entry.localHeaderOffset + 12);
    put16(central + 14);
    central += 46 + (Read32(zip, central + 28) & 0xFFFF) + (Read32(zip, central + 30) & 0xFFFF) +
               (Read32(zip, central + 32) & 0xFFFF);
  }
  return zip;
}

TEST(ZipItemNames, DerivedFromPartNames) {
  struct Case {
    const char* part;
    bool relationships;
    const char* expected;
  };
  const Case cases[] = {
      {"", true, "_rels/.rels"},
      {"word/document.xml", true, "word/_rels/document.xml.rels"},
      {"word/headerhId0.xml", true, "word/_rels/headerhId0.xml.rels"},
      {"top.xml", true, "_rels/top.xml.rels"},
      {"[Content_Types].xml", false, "[Content_Types].xml"},
      {"my file.xml", false, "my%20file.xml"},
      {"a%b\"c#d?e\\f", false, "a%25b%22c%23d%3Fe%5Cf"},
      {"@!$&'()*+,-.:;=_~/x", false, "@!$&'()*+,-.:;=_~/x"},
      {"caf\xC3\xA9.xml", false, "caf%C3%A9.xml"},  // each UTF-8 byte
  };
  for (const Case& c : cases) EXPECT_EQ(ZipItemName(c.part, c.relationships), c.expected) << c.part;
}

TEST(ZipLayout, NormalCloseGivesContiguousEntriesWithGrowthHints) {
  MemoryPackage memory;
  RegisterDefaults(memory.package);
  const char* document = WritePart(memory.package, "/word/document.xml", std::string(3000, 'a'));
  WritePart(memory.package, "/word/empty.xml", "");
  WritePart(memory.package, "/my file.xml", "x");
  PackageAddRelationship(memory.package, nullptr, "rId1", document, "t");
  ASSERT_EQ(memory.Close(), kPackageOk);
  std::string bytes = memory.Bytes();
  ZipArchive archive = ParseZip(bytes);
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"word/document.xml", "word/empty.xml", "my%20file.xml",
                                                           "[Content_Types].xml", "_rels/.rels"}));
  EXPECT_TRUE(archive.Contiguous());
  EXPECT_EQ(archive.endRecordOffset + 22, bytes.size());
  for (const ZipEntry& entry : archive.entries) {
    EXPECT_EQ(entry.localExtra, kGrowthHint) << entry.name;
    EXPECT_EQ(entry.versionNeeded, 20);
    EXPECT_EQ(entry.flags, 0);
    EXPECT_EQ(entry.method, 8);
  }
  const ZipEntry* empty = archive.Find("word/empty.xml");
  EXPECT_EQ(empty->compressedSize, 2u);  // an empty final block
  EXPECT_EQ(empty->uncompressedSize, 0u);
  EXPECT_EQ(empty->crc, 0u);
  // Fixed fields the reader does not insist on: times, dates (1980-01-01
  // 00:00), versions made by, attributes and the end record's disk fields.
  EXPECT_EQ(Read32(bytes, 10), kFirstDosDate << 16);  // first local header: time and date
  size_t central = archive.directoryOffset;
  EXPECT_EQ(Read32(bytes, central + 4), 20u | 20u << 16);  // made by, needed
  EXPECT_EQ(Read32(bytes, central + 12), kFirstDosDate << 16);  // time and date
  EXPECT_EQ(Read32(bytes, central + 34), 0u);              // disk, internal attributes
  EXPECT_EQ(Read32(bytes, central + 38), 0u);              // external attributes
  EXPECT_EQ(Read32(bytes, archive.endRecordOffset + 4), 0u);
  EXPECT_EQ(Read32(bytes, archive.endRecordOffset + 8), 5u | 5u << 16);
}

TEST(ZipLayout, OutgrownEntryMovesBehindLaterOnes) {
  MemoryPackage memory;
  const char* first = PackageCreatePart(memory.package, "first.xml", "t");
  PartStream* stream = PackageOpenPartStream(memory.package, first, 0);
  PartStreamWrite(stream, "small", 5);
  WritePart(memory.package, "second.xml", "later");
  // 512 - 38 - 9 bytes fit the first reservation; random data overflows it.
  std::string big = RandomBytes(20000);
  WriteChunked(stream, big);
  ASSERT_EQ(PartStreamClose(stream), kPackageOk);
  WritePart(memory.package, "last.xml", std::string(100000, 'z'));  // grows in place
  ASSERT_EQ(memory.Close(), kPackageOk);
  ZipArchive archive = ParseZip(memory.Bytes());
  EXPECT_EQ(EntryNames(archive),
            (std::vector<std::string>{"second.xml", "first.xml", "last.xml", "[Content_Types].xml"}));
  EXPECT_TRUE(archive.Contiguous());  // the released reservation left no trace
  EXPECT_EQ(archive.Find("first.xml")->data, "small" + big);
  EXPECT_EQ(archive.Find("last.xml")->data, std::string(100000, 'z'));
}

TEST(ZipLayout, InterleavedStreamsKeepTheirOwnData) {
  MemoryPackage memory(8u << 20);
  const int kStreams = 4;
  PartStream* streams[kStreams];
  std::string expected[kStreams];
  for (int i = 0; i < kStreams; ++i) {
    std::string name = "part" + std::to_string(i) + ".xml";
    streams[i] = PackageOpenPartStream(memory.package, PackageCreatePart(memory.package, name.c_str(), "t"), 0);
  }
  for (int round = 0; round < 200; ++round) {
    for (int i = 0; i < kStreams; ++i) {
      // Mixed random and repetitive bytes, in chunk sizes that vary.
      std::string chunk = (round + i) % 3 ? RandomBytes(100 + 37 * i + round, round * 7 + i)
                                          : std::string(500 + round, static_cast<char>('a' + i));
      PartStreamWrite(streams[i], chunk.data(), static_cast<uint32_t>(chunk.size()));
      expected[i] += chunk;
    }
  }
  for (int i : {2, 0, 3, 1}) ASSERT_EQ(PartStreamClose(streams[i]), kPackageOk);
  ASSERT_EQ(memory.Close(), kPackageOk);
  ZipArchive archive = ParseZip(memory.Bytes());
  EXPECT_TRUE(archive.Contiguous());
  for (int i = 0; i < kStreams; ++i)
    EXPECT_EQ(archive.Find("part" + std::to_string(i) + ".xml")->data, expected[i]) << i;
}

TEST(ZipLayout, ReopenedEntryIsRewrittenInPlace) {
  MemoryPackage memory;
  WritePart(memory.package, "a.xml", "old content");
  WritePart(memory.package, "b.xml", "b");
  WritePart(memory.package, "a.xml", "new");
  ASSERT_EQ(memory.Close(), kPackageOk);
  ZipArchive archive = ParseZip(memory.Bytes());
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"a.xml", "b.xml", "[Content_Types].xml"}));
  EXPECT_EQ(archive.Find("a.xml")->data, "new");
}

TEST(ZipLayout, SecondStreamOnAnOpenEntryIsRefused) {
  MemoryPackage memory;
  const char* part = PackageCreatePart(memory.package, "a.xml", "t");
  PartStream* stream = PackageOpenPartStream(memory.package, part, 0);
  EXPECT_EQ(PackageOpenPartStream(memory.package, part, 0), nullptr);
  PartStreamWrite(stream, "one", 3);
  PartStreamClose(stream);
  ASSERT_EQ(memory.Close(), kPackageOk);
  EXPECT_EQ(ReadZip(memory.Bytes())["a.xml"], "one");
}

// Without forced compaction the gaps stay and each header's extra field
// grows to reach its data; a gap too large for that field forces compaction.
TEST(ZipLayout, UncompactedGapsLiveInTheExtraField) {
  MemoryPackage memory;
  const char* moving = PackageCreatePart(memory.package, "m.xml", "t");
  PartStream* stream = PackageOpenPartStream(memory.package, moving, 0);
  WritePart(memory.package, "b.xml", "b");
  WriteChunked(stream, RandomBytes(3000));
  PartStreamClose(stream);
  ASSERT_EQ(memory.Close(0), kPackageOk);
  std::string bytes = memory.Bytes();
  ZipArchive archive = ParseZip(bytes);
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"b.xml", "m.xml", "[Content_Types].xml"}));
  EXPECT_TRUE(archive.Contiguous());
  EXPECT_EQ(archive.endRecordOffset + 22, bytes.size());
  // b.xml's header stands at 0; its data stays where it was reserved, behind
  // the released 512 bytes of m.xml's first reservation.
  const ZipEntry* b = archive.Find("b.xml");
  EXPECT_EQ(b->localHeaderOffset, 0u);
  EXPECT_EQ(b->dataOffset, 512u + 5 + 38);
  std::string expectedExtra = "\x20\xA2" + std::string(1, '\x04') + std::string(1, '\x02') + "\x28\xA0" +
                              std::string("\x00\x02", 2) + std::string(512, '\0');
  EXPECT_EQ(b->localExtra, expectedExtra);
  // m.xml's header follows b's data; its gap is b's unfilled reserve.
  const ZipEntry* m = archive.Find("m.xml");
  EXPECT_EQ(m->localHeaderOffset, b->dataOffset + b->compressedSize);
  EXPECT_EQ(m->localExtra.size(), 8 + (512 - (5 + 38 + b->compressedSize)));

  MemoryPackage large;
  const char* grown = PackageCreatePart(large.package, "g.xml", "t");
  PartStream* growing = PackageOpenPartStream(large.package, grown, 0);
  WriteChunked(growing, RandomBytes(70000));  // grows in place to over 65000 bytes
  WritePart(large.package, "b.xml", "b");
  WriteChunked(growing, RandomBytes(5000, 2));  // now it moves, leaving the large gap
  PartStreamClose(growing);
  ASSERT_EQ(large.Close(0), kPackageOk);
  ZipArchive compacted = ParseZip(large.Bytes());
  EXPECT_EQ(compacted.Find("b.xml")->localExtra, kGrowthHint);
  EXPECT_EQ(compacted.Find("g.xml")->localExtra, kGrowthHint);
  EXPECT_TRUE(compacted.Contiguous());
}

// A document whose main part moved, closed without forced compaction: the
// gaps inside the extra fields are no holes to other readers.
TEST(ZipLayout, UncompactedDocumentIsValid) {
  std::string path = KeptPath("package_uncompacted.docx");
  Package* package = PackageOpenFile(path.c_str());
  ASSERT_NE(package, nullptr);
  RegisterDefaults(package);
  const char* document = PackageCreatePart(package, "/word/document.xml", kMainDocumentType);
  PartStream* stream = PackageOpenPartStream(package, document, 0);
  const char* styles = WritePart(package, "/word/styles.xml",
                                 "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>",
                                 "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
  std::string body;
  std::mt19937 words(5);
  for (int i = 0; i < 300; ++i) body += "<w:p><w:r><w:t>Paragraph " + std::to_string(words()) + "</w:t></w:r></w:p>";
  WriteChunked(stream, "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                           body + "</w:body></w:document>");
  PartStreamClose(stream);
  PackageAddRelationship(package, document, "stylesId", styles,
                         "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles");
  PackageAddRelationship(package, nullptr, "rId1", document, kOfficeDocumentRelationship);
  ASSERT_EQ(PackageClose(package, 0), kPackageOk);
  ZipArchive archive = ParseZip(ReadFileBytes(path));
  EXPECT_EQ(archive.entries[0].name, "word/styles.xml");
  EXPECT_GT(archive.entries[0].localExtra.size(), 8u);  // the released reservation's gap
  ExpectOtherReadersAccept(path);
}

// The checker's reference package imitates the writer's layout byte for
// byte: write its parts the way a document saves them and compare.
TEST(ZipLayout, ReproducesTheReferenceLayout) {
  std::string reference = ReadFileBytes(std::string(OOXML_CONFORMANCE_DIR) +
                                        "/tools/validate-docx-tests/fixtures/good-reference-zip.docx");
  ZipArchive source = ParseZip(reference);
  std::map<std::string, std::string> types;
  std::string contentTypes = source.Find("[Content_Types].xml")->data;
  for (size_t at = 0; (at = contentTypes.find("<Override ", at)) != std::string::npos; ++at)
    types[Attribute(contentTypes, at, "PartName").substr(1)] = Attribute(contentTypes, at, "ContentType");

  MemoryPackage memory;
  Package* package = memory.package;
  RegisterDefaults(package);
  auto create = [&](const std::string& name) { return PackageCreatePart(package, name.c_str(), types[name].c_str()); };
  auto write = [&](const std::string& name) {
    PartStream* stream = PackageOpenPartStream(package, create(name), 0);
    WriteChunked(stream, source.Find(name)->data);
    PartStreamClose(stream);
  };
  // The image is stored when it arrives; the main document's stream is open
  // while every other part is saved, and its bytes come last.
  write("word/media/image1.png");
  const char* document = create("word/document.xml");
  PartStream* documentStream = PackageOpenPartStream(package, document, 0);
  for (const char* name : {"docProps/core.xml", "docProps/app.xml", "word/numbering.xml", "word/fontTable.xml",
                           "word/headerhId0.xml", "word/footerfId0.xml", "word/styles.xml", "word/settings.xml",
                           "word/footnotes.xml"})
    write(name);
  WriteChunked(documentStream, source.Find("word/document.xml")->data);
  PartStreamClose(documentStream);

  auto relate = [&](const char* sourcePart, const std::string& relsName, const std::string& folder) {
    std::string rels = source.Find(relsName)->data;
    for (size_t at = 0; (at = rels.find("<Relationship ", at)) != std::string::npos; ++at) {
      std::string id = Attribute(rels, at, "Id"), target = Attribute(rels, at, "Target");
      if (Attribute(rels, at, "TargetMode") == "External")
        PackageAddExternalRelationship(package, sourcePart, id.c_str(), target.c_str());
      else
        PackageAddRelationship(package, sourcePart, id.c_str(), create(folder + target),
                               Attribute(rels, at, "Type").c_str());
    }
  };
  relate(document, "word/_rels/document.xml.rels", "word/");
  relate(create("word/footnotes.xml"), "word/_rels/footnotes.xml.rels", "word/");
  relate(nullptr, "_rels/.rels", "");
  ASSERT_EQ(memory.Close(), kPackageOk);
  std::string written = memory.Bytes();
  ASSERT_EQ(written.size(), reference.size());
  // The reference dates its entries day 0 of month 0, which is no date; the
  // writer dates them 1980-01-01. Everything else is the same.
  EXPECT_TRUE(written == WithEntryDate(reference, kFirstDosDate));
}

}  // namespace
