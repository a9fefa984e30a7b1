// The test helpers decide pass or fail, so they are tested too: the ZIP
// reader must reject what is broken, and the one-line form must show what is
// there.
#include <gtest/gtest.h>
#include <zlib.h>

#include "docx.h"

using namespace ooxml_test;

namespace {

// A stored one-entry ZIP file holding `data` under `name`.
std::string StoredZip(const std::string& name, const std::string& data, uint32_t crc) {
  auto le16 = [](std::string& s, uint16_t v) { s += char(v & 0xFF); s += char(v >> 8); };
  auto le32 = [&](std::string& s, uint32_t v) { le16(s, v & 0xFFFF); le16(s, v >> 16); };
  std::string z;
  le32(z, 0x04034b50); le16(z, 20); le16(z, 0); le16(z, 0); le16(z, 0); le16(z, 0);
  le32(z, crc); le32(z, data.size()); le32(z, data.size()); le16(z, name.size()); le16(z, 0);
  z += name + data;
  const uint32_t cd = z.size();
  le32(z, 0x02014b50); le16(z, 20); le16(z, 20); le16(z, 0); le16(z, 0); le16(z, 0); le16(z, 0);
  le32(z, crc); le32(z, data.size()); le32(z, data.size()); le16(z, name.size());
  le16(z, 0); le16(z, 0); le16(z, 0); le16(z, 0); le32(z, 0); le32(z, 0);
  z += name;
  const uint32_t cdSize = z.size() - cd;
  le32(z, 0x06054b50); le16(z, 0); le16(z, 0); le16(z, 1); le16(z, 1);
  le32(z, cdSize); le32(z, cd); le16(z, 0);
  return z;
}

TEST(TestSupport, ZipReaderAcceptsGoodAndRejectsBadCrc) {
  const std::string data = "hello";
  const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(data.data()), data.size());
  const auto entries = ReadZipEntries(StoredZip("a.txt", data, crc));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].data, "hello");
  EXPECT_THROW(ReadZipEntries(StoredZip("a.txt", data, crc ^ 1)), std::runtime_error);
  EXPECT_THROW(ReadZipEntries(StoredZip("a.txt", data, crc) + "trailing"), std::runtime_error);
}

TEST(TestSupport, FlatFormShowsAttributesChildrenAndText) {
  const XmlPart xml(
      "<w:p xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
      "<w:pPr><w:ind w:left='720' w:hanging='360'/><w:jc w:val='center'/></w:pPr>"
      "<w:r><w:t>a&amp;b</w:t></w:r></w:p>");
  EXPECT_EQ(xml.FlatOne("//w:pPr"), "w:pPr/(w:ind{w:left=720,w:hanging=360},w:jc{w:val=center})");
  EXPECT_EQ(xml.FlatOne("//w:r"), "w:r/(w:t=\"a&b\")");
  EXPECT_NE(xml.FlatOne("//w:pPr"), xml.FlatOne("//w:r"));
  EXPECT_EQ(xml.Count("//w:ind"), 1);
  EXPECT_THROW(XmlPart("<a><b></a>"), std::runtime_error);
}

}  // namespace
