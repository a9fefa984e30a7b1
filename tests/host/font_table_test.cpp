// The font table: one entry per font name in name order, the first
// registration's description, the schema's order of a font's children.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "docx.h"
#include "text_support.h"

using namespace ooxml_test;
using namespace text_test;

namespace {

_CHARFORMAT Described(const char16_t* name, uint32_t family, uint32_t charSet, uint32_t pitch) {
  _CHARFORMAT format = CharFormat(name);
  format.fontFamily = family;
  format.charSet = charSet;
  format.pitch = pitch;
  return format;
}

std::vector<std::string> FontsOf(const std::function<void()>& runs, const std::string& name) {
  const Docx docx = WriteDocument(name, [&] {
    Section();
    Paragraph(runs);
  });
  return docx.Xml("word/fontTable.xml").Flat("/w:fonts/w:font");
}

TEST(FontTable, FontIsDescribedAsFirstRegistered) {
  _CHARFORMAT arial = Described(u"Arial", 2, 0, 2);
  const uint8_t panose[10] = {0x02, 0x0B, 0x06, 0x04, 0x02, 0x02, 0x02, 0x02, 0x02, 0x04};
  std::memcpy(arial.panose, panose, sizeof panose);
  arial.panoseValid = 1;
  const auto fonts = FontsOf([&] {
    text_test::Run(u"a", arial);
    text_test::Run(u"b", Described(u"Arial", 1, 161, 1));  // the first description stays
  }, "font_table_first.docx");
  EXPECT_EQ(fonts, std::vector<std::string>{
                       "w:font{w:name=Arial}/(w:panose1{w:val=020B0604020202020204},w:charset{w:val=00},"
                       "w:family{w:val=swiss},w:pitch{w:val=variable})"});
}

TEST(FontTable, NamesInByteOrderOnceEach) {
  const auto fonts = FontsOf([] {
    for (int i = 0; i < 50; ++i) text_test::Run(u"x", Described(u"arial", 9, 0x100, 3));
    text_test::Run(u"x", Described(u"Arial", 0, 161, 0));
    text_test::Run(u"x", Described(u"\u00C9l\u00E9gante", 5, 255, 1));
    text_test::Run(u"x", Described(u"Zapf", 4, 2, 2));
  }, "font_table_order.docx");
  EXPECT_EQ(fonts, (std::vector<std::string>{
                       "w:font{w:name=Arial}/(w:charset{w:val=A1},w:family{w:val=auto},w:pitch{w:val=default})",
                       "w:font{w:name=Zapf}/(w:charset{w:val=02},w:family{w:val=script},w:pitch{w:val=variable})",
                       // family 9, character set 256 and pitch 3 have no value the schema takes
                       "w:font{w:name=arial}",
                       "w:font{w:name=\xC3\x89l\xC3\xA9gante}/(w:charset{w:val=FF},w:family{w:val=decorative},"
                       "w:pitch{w:val=fixed})"}));
}

TEST(FontTable, NamesAreCleanedAndEmptyOnesLeftOut) {
  const auto fonts = FontsOf([] {
    text_test::Run(u"x", Described(u"", 2, 0, 2));
    text_test::Run(u"x", Described(u"\x01\x02", 2, 0, 2));  // nothing left of it
    text_test::Run(u"x", Described(u"Sym\x1F" u"bol\uFFFF", 0, 2, 0));
  }, "font_table_clean.docx");
  EXPECT_EQ(fonts, std::vector<std::string>{
                       "w:font{w:name=Symbol}/(w:charset{w:val=02},w:family{w:val=auto},w:pitch{w:val=default})"});
}

// More fonts in turn than the library keeps at hand, each described anew
// on its later runs, and two host names that clean to one table name: every
// run keeps its own name, and the table the first description of each.
TEST(FontTable, FirstDescriptionStaysWhateverTheOrderOfRuns) {
  const char16_t* const names[] = {u"A1", u"A2", u"A3", u"A4", u"A5", u"A6"};
  const Docx docx = WriteDocument("font_table_cycled.docx", [&] {
    Section();
    Paragraph([&] {
      for (uint32_t round = 0; round < 3; ++round)
        for (const char16_t* name : names) text_test::Run(u"x", Described(name, round, round, round));
      text_test::Run(u"x", Described(u"Sym\x1F" u"bol", 2, 2, 2));
      text_test::Run(u"x", Described(u"Symbol", 1, 1, 1));
      text_test::Run(u"x", Described(u"Sym\x1F" u"bol", 1, 1, 1));
    });
  });
  std::vector<std::string> expected;
  for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6"})
    expected.push_back(std::string("w:font{w:name=") + name +
                       "}/(w:charset{w:val=00},w:family{w:val=auto},w:pitch{w:val=default})");
  expected.push_back("w:font{w:name=Symbol}/(w:charset{w:val=02},w:family{w:val=swiss},w:pitch{w:val=variable})");
  EXPECT_EQ(docx.Xml("word/fontTable.xml").Flat("/w:fonts/w:font"), expected);
  std::vector<std::string> runFonts;
  for (const std::string& font : docx.Xml("word/document.xml").Flat("//w:r/w:rPr/w:rFonts"))
    runFonts.push_back(font);
  ASSERT_EQ(runFonts.size(), 21u);
  EXPECT_EQ(runFonts[13], "w:rFonts{w:ascii=A2,w:hAnsi=A2,w:eastAsia=A2}");
  EXPECT_EQ(runFonts[18], runFonts[20]);
  EXPECT_EQ(runFonts[19], runFonts[20]);
}

// Each document has a font table of its own: a font that the last document
// registered is registered again.
TEST(FontTable, NextDocumentRegistersItsFontsAgain) {
  FontsOf([] { text_test::Run(u"x", Described(u"Arial", 2, 0, 2)); }, "font_table_before.docx");
  EXPECT_EQ(FontsOf([] { text_test::Run(u"x", Described(u"Arial", 1, 0, 1)); }, "font_table_after.docx"),
            std::vector<std::string>{
                "w:font{w:name=Arial}/(w:charset{w:val=00},w:family{w:val=roman},w:pitch{w:val=fixed})"});
}

TEST(FontTable, DocumentWithoutTextHasAnEmptyTable) {
  const Docx docx = WriteDocument("font_table_empty.docx", [] {});
  EXPECT_EQ(docx.Xml("word/fontTable.xml").FlatOne("/w:fonts"), "w:fonts");
}

}  // namespace
