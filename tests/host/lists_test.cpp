// List paragraphs: the level each one registers, how alike levels share one
// definition, and the numbering part that holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "paragraph_support.h"
#include "text_support.h"

using namespace ooxml_test;

namespace {

// Writes small documents through the host calls, then reads document.xml and numbering.xml back to
// see which definition each list paragraph refers to and what it holds. A bullet record is filled
// first, a paragraph record points at it, and ListItem sends the pair with one run. Definitions
// are numbered in the order they are first needed, so the expected ids depend on the order of the
// items. The bullet records are declared outside the writing callback because the paragraph
// records hold only their addresses.
_BULLETFORMAT Bullet(char16_t character, int32_t fontSize = 1100) {
  _BULLETFORMAT bullet{};
  const std::u16string font = u"Symbol";
  font.copy(bullet.fontName, font.size());
  bullet.character = character;
  bullet.charFormat.fontName = u"Arial";
  bullet.charFormat.mask = 0x1;
  // Fifty of these units make one half-point: 1100 is written as w:sz 22 and 1200 counts as 24.
  bullet.charFormat.fontSize = fontSize;
  return bullet;
}

// A list paragraph; `kind` 1 is a bullet list that takes the bullet record's
// character (extraMask 4), other kinds are numbered.
_PARAGRAPHFORMAT ListFormat(uint32_t kind, _BULLETFORMAT* bullet, const std::u16string& prefix = u"",
                            const std::u16string& suffix = u"") {
  _PARAGRAPHFORMAT format = paragraph_test::Format();
  format.mask = 0x86;  // numbering, left and first-line indents
  format.leftIndent = 720;
  format.firstIndent = -360;
  format.numberingType = kind;
  format.numberingTab = 720;
  format.extraMask = kind == 1 ? 0x4 : 0;
  format.bullet = bullet;
  // copy() takes at most the given length and adds no terminator; a shorter text ends at the zeros
  // Format() left behind.
  prefix.copy(format.numberPrefix, 4);
  suffix.copy(format.numberSuffix, 10);
  return format;
}

// The string value of every node the path selects, in document order.
std::vector<std::string> Values(const XmlPart& xml, const std::string& xpath) {
  std::vector<std::string> values;
  // XPath counts from 1. The parentheses apply the index to the whole selection; without them [2]
  // would mean the second match under each parent.
  for (int i = 1; i <= xml.Count(xpath); ++i)
    values.push_back(xml.Value("(" + xpath + ")[" + std::to_string(i) + "]"));
  return values;
}

// The record is taken by value, so AddParagraph gets a copy that lives until the paragraph is
// closed, and a caller can change and resend its own record. The bullet record behind it is still
// shared.
void ListItem(_PARAGRAPHFORMAT format, const char16_t* text) {
  AddParagraph(&format);
  text_test::Run(text, text_test::CharFormat(u"Arial"));
  ExitParagraph();
}

// Kept for the consumer check: a bulleted list, a paragraph, a numbered list.
TEST(Lists, BulletedAndNumberedLists) {
  _BULLETFORMAT dot = Bullet(u'\u2022');
  _BULLETFORMAT number = Bullet(0);
  const Docx docx = WriteDocument("lists_bulleted_numbered.docx", [&] {
    text_test::Section();
    for (const char16_t* item : {u"Apples", u"Pears", u"Plums"}) ListItem(ListFormat(1, &dot), item);
    text_test::Paragraph([] { text_test::Run(u"Between the lists", text_test::CharFormat(u"Arial")); });
    // The host numbers the items itself: each starts its own definition.
    uint32_t start = 1;
    for (const char16_t* item : {u"First step", u"Second step"}) {
      _PARAGRAPHFORMAT format = ListFormat(2, &number, u"", u".");
      format.numberingStart = start++;
      ListItem(format, item);
    }
    SetEndSection();
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(Values(document, "//w:numPr/w:numId/@w:val"),
            (std::vector<std::string>{"1", "1", "1", "2", "3"}));
  // The tab at 720 is cleared and one is set at 1080, which equals the left indent 720 less the
  // hanging 360 plus the tab 720.
  EXPECT_EQ(document.FlatOne("//w:body/w:p[1]/w:pPr"),
            "w:pPr/(w:numPr/(w:ilvl{w:val=0},w:numId{w:val=1}),"
            "w:tabs/(w:tab{w:val=clear,w:pos=720},w:tab{w:val=left,w:pos=1080}),"
            "w:ind{w:left=720,w:hanging=360},w:textAlignment{w:val=baseline})");
  const XmlPart numbering = docx.Xml("word/numbering.xml");
  EXPECT_EQ(numbering.Count("/w:numbering/w:abstractNum"), 3);
  EXPECT_EQ(numbering.Count("/w:numbering/w:num"), 3);
  // The bullet level takes its font from the bullet record's own name, Symbol, not from the
  // character format's Arial. The size does come from the character format: 1100 / 50 = 22.
  EXPECT_EQ(numbering.FlatOne("//w:abstractNum[@w:abstractNumId='1']"),
            "w:abstractNum{w:abstractNumId=1}/(w:lvl{w:ilvl=0}/(w:start{w:val=0},"
            "w:numFmt{w:val=bullet},w:lvlText{w:val=\u2022},"
            "w:pPr/(w:tabs/(w:tab{w:val=left,w:pos=720})),"
            "w:rPr/(w:rFonts{w:ascii=Symbol,w:hAnsi=Symbol,w:eastAsia=Symbol},w:sz{w:val=22})))");
  EXPECT_EQ(numbering.Value("//w:abstractNum[@w:abstractNumId='2']//w:numFmt/@w:val"), "decimal");
  EXPECT_EQ(numbering.Value("//w:abstractNum[@w:abstractNumId='2']//w:lvlText/@w:val"), "%1.");
  EXPECT_EQ(Values(numbering, "//w:abstractNum/w:lvl/w:start/@w:val"),
            (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(numbering.FlatOne("//w:num[@w:numId='2']"), "w:num{w:numId=2}/(w:abstractNumId{w:val=2})");
}

// A paragraph's level is one its list defines: levels 0 to 8 as the host
// gives them, deeper ones as 8. Definitions that differ only in level are
// different definitions; a level given as 9 is level 8 and shares its list.
TEST(Lists, EachParagraphsLevelIsDefinedByItsList) {
  struct Case {
    uint32_t given;
    std::string written;
    std::string bulletList, numberedList;  // the numbering instances
  };
  // Ids follow first use. Levels 0, 1 and 8 open lists 1 to 3, the two deeper values reuse list 3,
  // and level 2, being last, gets 4 because the reused rows took no id. The numbered half repeats
  // this from 5, so reordering rows changes the ids.
  const std::vector<Case> cases = {
      {0, "0", "1", "5"},
      {1, "1", "2", "6"},
      {8, "8", "3", "7"},
      {9, "8", "3", "7"},
      {0xFFFFFFFFu, "8", "3", "7"},
      {2, "2", "4", "8"},
  };
  _BULLETFORMAT dot = Bullet(u'\u2022');
  _BULLETFORMAT number = Bullet(0);
  const Docx docx = WriteDocument("lists_levels.docx", [&] {
    text_test::Section();
    for (uint32_t kind : {1u, 2u})
      for (const Case& c : cases) {
        // The start value stays 0, which lets equal numbered levels share; with a start given,
        // each item would open a definition.
        _PARAGRAPHFORMAT format = kind == 1 ? ListFormat(1, &dot) : ListFormat(2, &number, u"", u".");
        format.numberingLevel = c.given;
        ListItem(format, u"item");
      }
    SetEndSection();
  });
  const XmlPart document = docx.Xml("word/document.xml");
  const XmlPart numbering = docx.Xml("word/numbering.xml");
  ASSERT_EQ(document.Count("//w:numPr"), static_cast<int>(2 * cases.size()));
  EXPECT_EQ(numbering.Count("//w:abstractNum"), 8);
  EXPECT_EQ(numbering.Count("//w:abstractNum[count(w:lvl) != 1]"), 0);
  for (size_t i = 0; i < 2 * cases.size(); ++i) {
    const Case& c = cases[i % cases.size()];
    const std::string what = (i < cases.size() ? "bullet level " : "numbered level ") + std::to_string(c.given);
    const std::string numPr = "(//w:numPr)[" + std::to_string(i + 1) + "]";
    const std::string list = document.Value(numPr + "/w:numId/@w:val");
    EXPECT_EQ(list, i < cases.size() ? c.bulletList : c.numberedList) << what;
    EXPECT_EQ(document.Value(numPr + "/w:ilvl/@w:val"), c.written) << what;
    // The numId also serves as abstractNumId here, which works because an instance and its
    // definition carry the same number.
    EXPECT_EQ(numbering.Value("//w:abstractNum[@w:abstractNumId='" + list + "']/w:lvl/@w:ilvl"), c.written)
        << what;
  }
}

// Kept for the consumer checks: a bulleted list three levels deep, each
// level with a bullet and an indent of its own.
TEST(Lists, NestedBulletedList) {
  _BULLETFORMAT bullets[] = {Bullet(u'\u2022'), Bullet(u'o'), Bullet(u'\u25AA')};
  const std::vector<std::pair<uint32_t, const char16_t*>> items = {
      {0, u"Fruit"}, {1, u"Apples"}, {2, u"Cox"}, {2, u"Gala"}, {1, u"Pears"}, {0, u"Vegetables"}};
  const Docx docx = WriteDocument("lists_nested.docx", [&] {
    text_test::Section();
    for (const auto& [level, text] : items) {
      _PARAGRAPHFORMAT format = ListFormat(1, &bullets[level]);
      format.numberingLevel = level;
      format.leftIndent = 720 * static_cast<int32_t>(level + 1);
      ListItem(format, text);
    }
    SetEndSection();
  });
  EXPECT_EQ(Values(docx.Xml("word/document.xml"), "//w:numPr/w:ilvl/@w:val"),
            (std::vector<std::string>{"0", "1", "2", "2", "1", "0"}));
  // Six items give three definitions: going back to level 1 or 0 finds the one made on the way
  // down.
  EXPECT_EQ(Values(docx.Xml("word/numbering.xml"), "//w:lvl/@w:ilvl"),
            (std::vector<std::string>{"0", "1", "2"}));
}

struct LevelTextCase {
  const char* what;
  uint32_t kind;
  char16_t character;
  std::u16string prefix, suffix;
  const char* text;  // "" when the level has no text
};

// A level's text is the prefix, %1 for the number, then the suffix, with characters XML forbids
// left out. With neither prefix nor suffix there is no text at all, not even %1. A bullet uses its
// one character instead: '?' becomes '.', and a forbidden one leaves no text.
TEST(Lists, LevelText) {
  const std::vector<LevelTextCase> cases = {
      {"prefix and suffix", 2, 0, u"(", u")", "(%1)"},
      {"suffix only", 3, 0, u"", u")", "%1)"},
      {"neither", 4, 0, u"", u"", ""},
      {"prefix fills its array", 5, 0, u"abcd", u"", "abcd%1"},
      {"characters XML forbids", 6, 0, u"\x01<", u"\xFFFF>", "<%1>"},
      {"a bullet the host could not map", 1, u'?', u"", u"", "."},
      {"a bullet character XML forbids", 1, u'\x02', u"", u"", ""},
  };
  std::vector<_BULLETFORMAT> bullets;
  // The vector is filled before any address in it is taken, since push_back may move the elements
  // and leave earlier pointers dangling.
  for (const auto& c : cases) bullets.push_back(Bullet(c.character));
  const Docx docx = WriteDocument("lists_level_text.docx", [&] {
    text_test::Section();
    for (std::size_t i = 0; i < cases.size(); ++i)
      ListItem(ListFormat(cases[i].kind, &bullets[i], cases[i].prefix, cases[i].suffix), u"item");
    SetEndSection();
  });
  const XmlPart numbering = docx.Xml("word/numbering.xml");
  ASSERT_EQ(numbering.Count("//w:abstractNum"), static_cast<int>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string level = "//w:abstractNum[" + std::to_string(i + 1) + "]/w:lvl";
    EXPECT_EQ(numbering.Value(level + "/w:lvlText/@w:val"), cases[i].text) << cases[i].what;
    EXPECT_EQ(numbering.Count(level + "/w:lvlText"), *cases[i].text ? 1 : 0) << cases[i].what;
  }
}

// With extraMask 0 the '*' is ignored and a kind 1 list gets its text like a numbered one: %1 and
// the suffix. The font then follows the character format instead of the bullet's Symbol.
TEST(Lists, BulletListWithoutItsCharacterFlagUsesPrefixAndSuffix) {
  _BULLETFORMAT dot = Bullet(u'*');
  const Docx docx = WriteDocument("lists_bullet_prefix.docx", [&] {
    text_test::Section();
    _PARAGRAPHFORMAT format = ListFormat(1, &dot, u"", u"-");
    format.extraMask = 0;
    ListItem(format, u"item");
    SetEndSection();
  });
  const XmlPart numbering = docx.Xml("word/numbering.xml");
  EXPECT_EQ(numbering.Value("//w:lvlText/@w:val"), "%1-");
  EXPECT_EQ(numbering.Value("//w:rFonts/@w:ascii"), "Arial");  // the number's own font
}

// Two items alike in start, level and text still get lists 1 and 2, because a start value on a
// numbered item opens a definition. The bullet's 5 is dropped, and its definition starts at 0.
TEST(Lists, StartedListsGetADefinitionEach) {
  _BULLETFORMAT number = Bullet(0);
  const Docx docx = WriteDocument("lists_started.docx", [&] {
    text_test::Section();
    for (int i = 0; i < 2; ++i) {
      _PARAGRAPHFORMAT format = ListFormat(2, &number, u"", u".");
      format.numberingStart = 5;
      format.numberingLevel = 1;
      ListItem(format, u"item");
    }
    _PARAGRAPHFORMAT bulleted = ListFormat(1, &number);
    bulleted.numberingStart = 5;  // a bullet list has no start of its own
    ListItem(bulleted, u"bullet");
    SetEndSection();
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(Values(document, "//w:numPr/w:numId/@w:val"), (std::vector<std::string>{"1", "2", "3"}));
  // Each definition defines the level of its paragraphs.
  EXPECT_EQ(Values(document, "//w:numPr/w:ilvl/@w:val"), (std::vector<std::string>{"1", "1", "0"}));
  const XmlPart numbering = docx.Xml("word/numbering.xml");
  EXPECT_EQ(Values(numbering, "//w:start/@w:val"), (std::vector<std::string>{"5", "5", "0"}));
  EXPECT_EQ(Values(numbering, "//w:lvl/@w:ilvl"), (std::vector<std::string>{"1", "1", "0"}));
}

// Later items are compared with what definition 1 keeps: 22 half-points and a tab at 720. The size
// tolerance is 22 / 10 + 1 = 3, so 24 and 20, each 2 away, share. A tab 70 twips away shares,
// while one 80 away does not.
TEST(Lists, SizesAndTabsWithinTheTolerancesShare) {
  _BULLETFORMAT size22 = Bullet(u'o', 1100), size24 = Bullet(u'o', 1200), size20 = Bullet(u'o', 1000);
  const Docx docx = WriteDocument("lists_tolerances.docx", [&] {
    text_test::Section();
    ListItem(ListFormat(1, &size22), u"22 half-points");
    ListItem(ListFormat(1, &size24), u"24: within 22 / 10 + 1");
    _PARAGRAPHFORMAT tabbed = ListFormat(1, &size22);
    tabbed.numberingTab = 790;  // 70 twips from the kept 720
    ListItem(tabbed, u"tab at 790");
    tabbed.numberingTab = 800;
    ListItem(tabbed, u"tab at 800: a definition of its own");
    // Placed after the 24 item, this shows that sharing leaves the kept size alone: 20 is 4 away
    // from 24, which would be too far.
    ListItem(ListFormat(1, &size20), u"20 against 22: shares");
    SetEndSection();
  });
  EXPECT_EQ(Values(docx.Xml("word/document.xml"), "//w:numPr/w:numId/@w:val"),
            (std::vector<std::string>{"1", "1", "1", "2", "1"}));
}

// The numbering part is written even when no list was registered; its root then has no children.
TEST(Lists, DocumentWithoutListsHasAnEmptyNumberingPart) {
  const Docx docx = WriteDocument("lists_none.docx", [] {
    text_test::Section();
    text_test::Paragraph([] { text_test::Run(u"plain", text_test::CharFormat()); });
    SetEndSection();
  });
  EXPECT_EQ(docx.Xml("word/numbering.xml").FlatOne("/w:numbering"), "w:numbering");
}

}  // namespace
