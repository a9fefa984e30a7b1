// The one-line form decides many cases, so it is tested too: it must show
// what is there and tell different trees apart.
#include <gtest/gtest.h>

#include "docx.h"

using namespace ooxml_test;

namespace {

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
