// A part's relationships object: ids per prefix and registration, an image
// related once, and what it writes into the package (hyperlinks, then
// images), read back from the package's relationships part.
#include <gtest/gtest.h>

#include <string>

#include "docx.h"
#include "package_test_io.h"
#include "parts/relationships.h"
#include "zip_reader.h"

using namespace ooxml;

namespace {

TEST(Relationships, RegistersLooksUpAndWrites) {
  ooxml_test::MemoryPackage memory;
  ooxml_test::WriteMinimalDocument(memory.package);
  const char* image = ooxml_test::WritePart(memory.package, "/word/media/image1.png", "png", "image/png");

  Relationships relationships("hhId");
  // The same target twice gets two ids: each hyperlink is its own relationship.
  EXPECT_EQ(relationships.RegisterHyperlink("https://example.com/a?x=1&y=2"), "hhId1");
  EXPECT_EQ(relationships.RegisterHyperlink("https://example.com/a?x=1&y=2"), "hhId2");
  for (int i = 3; i <= 10; ++i) relationships.RegisterHyperlink("https://example.com/" + std::to_string(i));
  relationships.RegisterImage("prId1", image);
  relationships.RegisterImage("prId1", image);
  relationships.RegisterImage("prId2", nullptr);  // no part: nothing to relate
  EXPECT_EQ(relationships.ImageCount(), 1u);
  ASSERT_NE(relationships.HyperlinkTarget("hhId10"), nullptr);
  EXPECT_EQ(*relationships.HyperlinkTarget("hhId10"), "https://example.com/10");
  EXPECT_EQ(relationships.HyperlinkTarget("hhId11"), nullptr);
  EXPECT_STREQ(relationships.ImagePart("prId1"), image);

  relationships.WriteTo(memory.package, "word/document.xml");
  ASSERT_EQ(memory.Close(), kPackageOk);
  const ooxml_test::XmlPart rels(ooxml_test::ReadZip(memory.Bytes()).at("word/_rels/document.xml.rels"));
  EXPECT_EQ(rels.Value("//*[@Id='hhId1']/@Target"), "https://example.com/a?x=1&y=2");
  EXPECT_EQ(rels.Value("//*[@Id='hhId2']/@TargetMode"), "External");
  EXPECT_EQ(rels.Value("//*[@Id='prId1']/@Target"), "media/image1.png");
  // Every hyperlink and the image once, the image after them.
  EXPECT_EQ(rels.Value("/*/*[last()]/@Id"), "prId1");
  EXPECT_EQ(rels.Count("/*/*"), 11);
}

}  // namespace
