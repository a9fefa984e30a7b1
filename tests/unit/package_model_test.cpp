// The package model: content types, relationships and their ids, relative
// targets and the escaping of the package XML the writer makes itself.
#include <gtest/gtest.h>

#include "package/package_internal.h"
#include "package_test_io.h"
#include "zip_reader.h"

using namespace ooxml;
using namespace ooxml_test;

namespace {

// The expected XML is spelled out here and not taken from the writer, so any change in its output
// fails a test. Comparisons are of whole items, which start directly with the root element.
constexpr const char kTypesStart[] =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">";
// "rels" stands first although RegisterDefaults registers "xml" first: the output does not follow
// the order of registration.
constexpr const char kDefaults[] =
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
constexpr const char kRelsStart[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
// PackageAddExternalRelationship takes no type; the writer gives its relationships this one.
constexpr const char kHyperlink[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

// The element as the writer lays it out, attribute order included. Arguments are inserted as they
// are, so callers pass them already escaped. External relationships have a TargetMode before
// Target and are spelled out where they are expected.
std::string Rel(const std::string& id, const std::string& type, const std::string& target) {
  return "<Relationship Id=\"" + id + "\" Type=\"" + type + "\" Target=\"" + target + "\"/>";
}

TEST(PackageContentTypes, EmptyPackageHasOnlyTheTwoDefaults) {
  MemoryPackage memory;
  RegisterDefaults(memory.package);
  ASSERT_EQ(memory.Close(), kPackageOk);
  auto contents = ReadZip(memory.Bytes());
  ASSERT_EQ(contents.size(), 1u);  // no "_rels/.rels" without package relationships
  EXPECT_EQ(contents["[Content_Types].xml"], std::string(kTypesStart) + kDefaults + "</Types>");
}

TEST(PackageContentTypes, OverridesFollowInByteOrderWithTheFirstTypeKept) {
  MemoryPackage memory;
  RegisterDefaults(memory.package);
  Package* package = memory.package;
  PackageCreatePart(package, "/word/styles.xml", "text/b");
  PackageCreatePart(package, "word/document.xml", nullptr);  // no type yet: it gets one below
  PackageCreatePart(package, "/word/document.xml", "text/a");
  PackageCreatePart(package, "/word/document.xml", "text/other");  // first type stays
  PackageCreatePart(package, "/Word/upper.xml", "text/c");        // 'W' sorts before 'w'
  PackageCreatePart(package, "/word/untyped.bin", nullptr);       // no Override at all
  PackageSetExtensionContentType(PackageRegisterExtension(package, "png"), nullptr);  // no Default
  // The parts are opened by names without the leading slash they were created with: both spellings
  // mean the same part, and a plain name works as well as the returned handle.
  for (const char* name : {"Word/upper.xml", "word/document.xml", "word/styles.xml", "word/untyped.bin"})
    PartStreamClose(PackageOpenPartStream(package, name, 0));
  ASSERT_EQ(memory.Close(), kPackageOk);
  EXPECT_EQ(ReadZip(memory.Bytes())["[Content_Types].xml"],
            std::string(kTypesStart) + kDefaults +
                "<Override PartName=\"/Word/upper.xml\" ContentType=\"text/c\"/>"
                "<Override PartName=\"/word/document.xml\" ContentType=\"text/a\"/>"
                "<Override PartName=\"/word/styles.xml\" ContentType=\"text/b\"/>"
                "</Types>");
}

// Registered strings are stored once per package. Equal text gives the same entry, and the entry
// holds its own copy, so the caller's string may go away afterwards.
TEST(PackageContentTypes, RegistrationReturnsTheStoredCopyOnce) {
  MemoryPackage memory;
  std::string type = "application/xml";
  ContentTypeEntry* first = PackageRegisterContentType(memory.package, type.c_str());
  ContentTypeEntry* second = PackageRegisterContentType(memory.package, "application/xml");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_NE(first->contentType, type.c_str());
  const char* handle = PackageCreatePart(memory.package, "/a.xml", "application/xml");
  EXPECT_STREQ(handle, "a.xml");
  // EXPECT_EQ on char pointers compares addresses, unlike EXPECT_STREQ above: creating the part
  // again, now without slash or type, must return the very same handle.
  EXPECT_EQ(PackageCreatePart(memory.package, "a.xml", nullptr), handle);
}

// An id is split into a prefix and a trailing number. Relationships are written by prefix, in the
// order the package first met each prefix, and within a prefix by number.
TEST(PackageRelationships, WrittenInPackedIdOrder) {
  MemoryPackage memory;
  RegisterDefaults(memory.package);
  Package* package = memory.package;
  const char* document = WritePart(package, "/word/document.xml", "<a/>");
  const char* styles = WritePart(package, "/word/styles.xml", "<b/>");
  const char* image = WritePart(package, "/word/media/image1.png", "png", "image/png");
  // "prId" is used first, on the package; so its group comes first on the
  // document too, though "rId" is added there earlier.
  EXPECT_NE(PackageAddRelationship(package, nullptr, "prId1", document, "t:doc"), kRelationshipNone);
  struct Case {
    const char* id;
    const char* target;
    bool accepted;
  };
  // The rows depend on their order, since an id is refused only if an earlier row took it.
  // "rId007" becomes prefix "rId" with number 7, so the "rId7" after it collides, while "rId2"
  // fails as a plain repeat.
  const Case cases[] = {
      {"rId10", styles, true},
      {"rId2", image, true},
      {"prId3", styles, true},
      {"rId", image, true},         // no number: before every numbered rId
      {"rId007", styles, true},     // written back as rId7
      {"rId7", image, false},       // same packed id as rId007
      {"rId2", styles, false},      // duplicate
      {"rId11", "word/missing.xml", false},  // target never created
      {"rId70000", styles, true},   // too large for the number: kept whole
      {"12", image, true},          // empty prefix
  };
  for (const Case& c : cases) {
    uint64_t packed = PackageAddRelationship(package, document, c.id, c.target, "t:x");
    EXPECT_EQ(packed != kRelationshipNone, c.accepted) << c.id;
  }
  // The source must be a created part, just as the target must.
  EXPECT_EQ(PackageAddRelationship(package, "word/missing.xml", "rId1", styles, "t:x"), kRelationshipNone);
  // Ids need to be unique only within one source, so "rId2" is free here although the document
  // uses it.
  EXPECT_NE(PackageAddRelationship(package, styles, "rId2", image, "t:x"), kRelationshipNone);  // other source
  // An external target is not looked up among the parts. The id shares the "rId" group, so 5 lands
  // between 2 and 7 below.
  EXPECT_NE(PackageAddExternalRelationship(package, document, "rId5", "https://example.com/?a=1&b=2"),
            kRelationshipNone);
  ASSERT_EQ(memory.Close(), kPackageOk);
  auto contents = ReadZip(memory.Bytes());
  EXPECT_EQ(contents["_rels/.rels"],
            std::string(kRelsStart) + Rel("prId1", "t:doc", "word/document.xml") + "</Relationships>");
  // The prefixes were met in the order "prId", "rId", and the empty one of "12" last, hence "12"
  // at the end despite its small number. Targets are relative to word/, so "word/styles.xml"
  // becomes "styles.xml".
  EXPECT_EQ(contents["word/_rels/document.xml.rels"],
            std::string(kRelsStart) + Rel("prId3", "t:x", "styles.xml") + Rel("rId", "t:x", "media/image1.png") +
                Rel("rId2", "t:x", "media/image1.png") +
                "<Relationship Id=\"rId5\" Type=\"" + kHyperlink +
                "\" TargetMode=\"External\" Target=\"https://example.com/?a=1&amp;b=2\"/>" +
                Rel("rId7", "t:x", "styles.xml") + Rel("rId10", "t:x", "styles.xml") +
                Rel("rId70000", "t:x", "styles.xml") + Rel("12", "t:x", "media/image1.png") +
                "</Relationships>");
  EXPECT_EQ(contents["word/_rels/styles.xml.rels"],
            std::string(kRelsStart) + Rel("rId2", "t:x", "media/image1.png") + "</Relationships>");
}

TEST(PackageRelationships, AddedOrderDoesNotMatter) {
  // Each call uses a new package, because the ids taken and the order of prefixes belong to the
  // package and would carry over.
  auto write = [](std::initializer_list<const char*> ids) {
    MemoryPackage memory;
    const char* part = WritePart(memory.package, "a.xml", "");
    for (const char* id : ids) PackageAddRelationship(memory.package, nullptr, id, part, "t");
    EXPECT_EQ(memory.Close(), kPackageOk);
    return ReadZip(memory.Bytes())["_rels/.rels"];
  };
  std::string forward = write({"rId2", "rId10", "rId"});
  // The order is numeric: as text, "rId10" would come before "rId2". All three ids share one
  // prefix; with several, the order of first use would count.
  EXPECT_EQ(forward, write({"rId10", "rId", "rId2"}));
  EXPECT_EQ(forward, std::string(kRelsStart) + Rel("rId", "t", "a.xml") + Rel("rId2", "t", "a.xml") +
                         Rel("rId10", "t", "a.xml") + "</Relationships>");
}

// Ids beyond the 16 bits of number and of prefix index that a narrower
// packing would give: every one is kept, written back as given, in order.
TEST(PackageRelationships, IdsAreNotCappedAt65535NumbersOrPrefixes) {
  // The default block is 1 MiB, while the 65537 relationships below make about 3.4 MB of XML
  // before deflating.
  MemoryPackage memory(64u << 20);
  const char* part = WritePart(memory.package, "a.xml", "");
  // One more than 16 bits can index: the last prefix has index 65536, which would wrap to 0 and
  // collide with the first.
  constexpr uint32_t kPrefixes = 65537;
  for (uint32_t i = 0; i < kPrefixes; ++i) {
    std::string id = "p" + std::to_string(i) + "x";  // trailing letter: all of it is prefix
    // ASSERT stops at the first refusal, which spares the log tens of thousands of repeats.
    ASSERT_NE(PackageAddRelationship(memory.package, nullptr, id.c_str(), part, "t"), kRelationshipNone) << i;
  }
  const char* source = WritePart(memory.package, "b.xml", "");
  // Added out of order on purpose. The numbers sit on both sides of the 16-bit limit and at the
  // top of the 32-bit range, so a truncated number would collide or sort wrongly: 65536 cut to 16
  // bits would be 0.
  for (const char* id : {"dhId4294967294", "dhId65536", "dhId65535", "dhId65534", "dhId4294967295", "dhId1"})
    ASSERT_NE(PackageAddRelationship(memory.package, source, id, part, "t"), kRelationshipNone) << id;
  EXPECT_EQ(PackageAddRelationship(memory.package, source, "dhId065536", part, "t"), kRelationshipNone)
      << "the same number as dhId65536";
  ASSERT_EQ(memory.Close(), kPackageOk);
  auto contents = ReadZip(memory.Bytes());
  // Looking up the last prefix is enough here, as it is the one beyond 16 bits; the loop above
  // already checked that each id was accepted.
  EXPECT_NE(contents["_rels/.rels"].find(Rel("p65536x", "t", "a.xml")), std::string::npos);
  // 4294967295 does not fit the number: it is a prefix of its own, after dhId.
  EXPECT_EQ(contents["_rels/b.xml.rels"],
            std::string(kRelsStart) + Rel("dhId1", "t", "a.xml") + Rel("dhId65534", "t", "a.xml") +
                Rel("dhId65535", "t", "a.xml") + Rel("dhId65536", "t", "a.xml") +
                Rel("dhId4294967294", "t", "a.xml") + Rel("dhId4294967295", "t", "a.xml") + "</Relationships>");
}

// Shared leading folders are dropped and each folder left in the source becomes one "../". For
// "a/b/c/d.xml" and "a/x/y.xml" only "a/" is shared, so leaving c and b gives "../../x/y.xml".
TEST(PackageRelationships, RelativeTargets) {
  // An empty source stands for the package itself, whose targets are relative to the root.
  struct Case {
    const char* source;
    const char* target;
    const char* expected;
  };
  const Case cases[] = {
      {"", "word/document.xml", "word/document.xml"},
      {"word/document.xml", "word/media/image1.png", "media/image1.png"},
      {"word/sub/a.xml", "word/b.xml", "../b.xml"},
      {"word/document.xml", "docProps/core.xml", "../docProps/core.xml"},
      {"a/b/c/d.xml", "a/x/y.xml", "../../x/y.xml"},
      {"a/x.xml", "a", "../a"},               // a file named like the folder
      {"ab/x.xml", "a/y.xml", "../a/y.xml"},  // same start, other folder
      {"top.xml", "other.xml", "other.xml"},
  };
  for (const Case& c : cases) EXPECT_EQ(RelativeTarget(c.source, c.target), c.expected) << c.source;
}

// The five characters & < > " ' are spread over every kind of string the caller supplies:
// extension, content type, part name, id, relationship type and external target.
TEST(PackageXml, MarkupCharactersAreEscapedEverywhere) {
  MemoryPackage memory;
  Package* package = memory.package;
  // RegisterDefaults is not called, so this is the only Default in the expected output.
  PackageSetExtensionContentType(PackageRegisterExtension(package, "x&y"),
                                 PackageRegisterContentType(package, "t/\"q\""));
  const char* part = WritePart(package, "/a&b/c<d>.xml", "", "t/'a'");
  // The id ends in a digit, so it is split into prefix and number like any other; the special
  // characters in its prefix must come back whole, escaped only in the XML.
  PackageAddRelationship(package, nullptr, "i&d<1>'\"1", part, "u&v");
  PackageAddExternalRelationship(package, part, "h>1", "http://e/?a=1&b='2'");
  ASSERT_EQ(memory.Close(), kPackageOk);
  auto contents = ReadZip(memory.Bytes());
  EXPECT_EQ(contents["[Content_Types].xml"],
            std::string(kTypesStart) + "<Default Extension=\"x&amp;y\" ContentType=\"t/&quot;q&quot;\"/>" +
                "<Override PartName=\"/a&amp;b/c&lt;d&gt;.xml\" ContentType=\"t/&apos;a&apos;\"/></Types>");
  EXPECT_EQ(contents["_rels/.rels"],
            std::string(kRelsStart) + Rel("i&amp;d&lt;1&gt;&apos;&quot;1", "u&amp;v", "a&amp;b/c&lt;d&gt;.xml") +
                "</Relationships>");
  // ZIP item names are percent-encoded and not XML-escaped: "<" and ">" become %3C and %3E, while
  // "&" stays as it is.
  EXPECT_EQ(contents["a&b/_rels/c%3Cd%3E.xml.rels"],
            std::string(kRelsStart) + "<Relationship Id=\"h&gt;1\" Type=\"" + kHyperlink +
                "\" TargetMode=\"External\" Target=\"http://e/?a=1&amp;b=&apos;2&apos;\"/></Relationships>");
}

// Bad arguments give null or kRelationshipNone and leave the package usable: its error code stays
// kPackageOk and it still closes normally.
TEST(PackageModel, UnusableArgumentsAreRefused) {
  MemoryPackage memory;
  Package* package = memory.package;
  const char* part = WritePart(package, "a.xml", "");
  EXPECT_EQ(PackageRegisterContentType(nullptr, "t"), nullptr);
  EXPECT_EQ(PackageRegisterContentType(package, nullptr), nullptr);
  EXPECT_EQ(PackageRegisterExtension(package, nullptr), nullptr);
  PackageSetExtensionContentType(nullptr, nullptr);
  EXPECT_EQ(PackageCreatePart(package, nullptr, "t"), nullptr);
  // The leading slash is dropped first, which leaves nothing.
  EXPECT_EQ(PackageCreatePart(package, "/", "t"), nullptr);  // empty name
  // The writer makes this item itself at close, so no part may take its name.
  EXPECT_EQ(PackageCreatePart(package, "[Content_Types].xml", "t"), nullptr);
  // A null source is valid and means the package; it is the null id that is refused. In the
  // following calls it is the target or the type.
  EXPECT_EQ(PackageAddRelationship(package, nullptr, nullptr, part, "t"), kRelationshipNone);
  EXPECT_EQ(PackageAddRelationship(package, nullptr, "rId1", nullptr, "t"), kRelationshipNone);
  EXPECT_EQ(PackageAddRelationship(package, nullptr, "rId1", part, nullptr), kRelationshipNone);
  EXPECT_EQ(PackageAddExternalRelationship(package, nullptr, "rId1", nullptr), kRelationshipNone);
  EXPECT_EQ(PackageAddRelationship(nullptr, nullptr, "rId1", part, "t"), kRelationshipNone);
  EXPECT_EQ(PackageOpenPartStream(package, nullptr, 0), nullptr);
  EXPECT_EQ(PackageOpenPartStream(package, "missing.xml", 0), nullptr);
  EXPECT_EQ(PackageErrorCode(package), kPackageOk);  // asking for a missing part writes nothing
  ASSERT_EQ(memory.Close(), kPackageOk);
  // Only a.xml and [Content_Types].xml: the refused calls left no part behind, and no
  // "_rels/.rels" either. That also shows that none of the "rId1" calls was refused merely as a
  // duplicate of an earlier one.
  EXPECT_EQ(ReadZip(memory.Bytes()).size(), 2u);
}

// The name is 609 characters long and the id 633, so a fixed-size buffer of a few hundred bytes on
// the way to the output would cut them.
TEST(PackageModel, LongNamesAndIdsSurviveWhole) {
  MemoryPackage memory;
  std::string name = "word/" + std::string(600, 'n') + ".xml";
  // Thirty nines do not fit a 32-bit number, so the digits must survive as text and not be wrapped
  // or clamped.
  std::string id = "rId" + std::string(600, 'i') + std::string(30, '9');  // number far too large
  const char* part = WritePart(memory.package, name.c_str(), "<x/>");
  ASSERT_NE(PackageAddRelationship(memory.package, nullptr, id.c_str(), part, "t"), kRelationshipNone);
  ASSERT_EQ(memory.Close(), kPackageOk);
  auto contents = ReadZip(memory.Bytes());
  EXPECT_EQ(contents[name], "<x/>");
  EXPECT_EQ(contents["_rels/.rels"], std::string(kRelsStart) + Rel(id, "t", name) + "</Relationships>");
}

}  // namespace
