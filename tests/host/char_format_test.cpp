// The character format record as run properties: every field, its unit and
// sentinel values, the schema's order of "w:rPr", values the schema's types
// do not take.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "docx.h"
#include "text_support.h"

using namespace ooxml_test;
using namespace text_test;

namespace {

// Checks how a _CHARFORMAT record becomes a run's w:rPr by writing whole packages and reading
// word/document.xml back as flattened text. A table pairs a change to a default record with the
// w:rPr it must give; the first test writes one paragraph per row into a single document and finds
// each row again by its position. The fixture puts a fake language table in place around every
// test, because the language rows depend on its codes. The other tests cover what one row cannot
// show: runs that follow each other, font names and character style ids.
struct FormatCase {
  const char* what;
  // Gets a fresh default record and changes only what the row is about, including the mask bit
  // that makes the field count.
  std::function<void(_CHARFORMAT&)> set;
  const char* runProperties;  // one-line "w:rPr", "" for none
};

// Language ids of the fake language table.
enum : uint32_t { kFrench = 1, kUnknown, kChinese, kHebrewList, kNoCode, kJapanese, kLong, kControl };

// Zero means success. A failed lookup and a successful one with a null code are different cases:
// the first must give en-US, the second no w:lang at all. kUnknown has no case of its own, so it
// takes the default branch and leaves *code untouched.
int32_t LanguageTable(uint32_t id, const char** code) {
  switch (id) {
    case kFrench: *code = "fr"; return 0;
    // The part after the comma is the one expected in the output, here CN.
    case kChinese: *code = "zh,CN"; return 0;
    case kHebrewList: *code = ",he-IL"; return 0;
    case kNoCode: *code = nullptr; return 0;
    case kJapanese: *code = "ja-JP"; return 0;
    // Sixteen letters, of which the first ten, abcdefghij, must survive.
    case kLong: *code = "abcdefghijklmnop"; return 0;
    // A two-character code is doubled as fr is into fr-FR. Flipping bit 0x20 turns 'a' into 'A'
    // and byte 1 into '!', while the control byte itself cannot stand in XML, which agrees with
    // the expected a-A!.
    case kControl: *code = "a\x01"; return 0;
    default: return 1;
  }
}

// Built once, on the first call, and returned by reference, so the writing and the checking loop
// see the same rows in the same order. A field counts only when its mask bit is set, as the row
// with clear bits shows; verticalOffset has no bit, and its rows leave the mask alone. Sizes
// divide by 50: 1150 gives 23, and 1149 gives 22.98, cut to 22. Offsets divide by 10: 45 twips
// give 4, -30 give -3, and 5 give 0, which is left out.
const std::vector<FormatCase>& Cases() {
  static const std::vector<FormatCase> cases = {
      {"nothing", [](_CHARFORMAT&) {}, ""},
      {"mask bits clear", [](_CHARFORMAT& f) { f.fontSize = 2400; f.fontStyle = 1; f.color = 0xFF; }, ""},
      // hundredths of a point to half-points, truncated toward zero
      {"size 1150", [](_CHARFORMAT& f) { f.mask = 0x1; f.fontSize = 1150; }, "w:rPr/(w:sz{w:val=23})"},
      {"size 1149", [](_CHARFORMAT& f) { f.mask = 0x1; f.fontSize = 1149; }, "w:rPr/(w:sz{w:val=22})"},
      {"size 0", [](_CHARFORMAT& f) { f.mask = 0x1; f.fontSize = 0; }, "w:rPr/(w:sz{w:val=0})"},
      {"negative size", [](_CHARFORMAT& f) { f.mask = 0x1; f.fontSize = -150; }, ""},
      {"bold", [](_CHARFORMAT& f) { f.mask = 0x2; f.fontStyle = 1; }, "w:rPr/(w:b{w:val=true})"},
      {"italic", [](_CHARFORMAT& f) { f.mask = 0x2; f.fontStyle = 2; }, "w:rPr/(w:i{w:val=true})"},
      {"bold italic", [](_CHARFORMAT& f) { f.mask = 0x2; f.fontStyle = 3; },
       "w:rPr/(w:b{w:val=true},w:i{w:val=true})"},
      {"plain", [](_CHARFORMAT& f) { f.mask = 0x2; f.fontStyle = 0; f.plain = 1; },
       "w:rPr/(w:b{w:val=false},w:i{w:val=false})"},
      {"regular, not plain", [](_CHARFORMAT& f) { f.mask = 0x2; f.fontStyle = 0; }, ""},
      {"style 7", [](_CHARFORMAT& f) { f.mask = 0x2; f.fontStyle = 7; f.plain = 1; }, ""},
      {"underline 0", [](_CHARFORMAT& f) { f.mask = 0x4; f.underline = 0; }, ""},
      {"underline single", [](_CHARFORMAT& f) { f.mask = 0x4; f.underline = 1; }, "w:rPr/(w:u{w:val=single})"},
      {"underline double", [](_CHARFORMAT& f) { f.mask = 0x4; f.underline = 2; }, "w:rPr/(w:u{w:val=double})"},
      {"underline dash", [](_CHARFORMAT& f) { f.mask = 0x4; f.underline = 3; }, "w:rPr/(w:u{w:val=dash})"},
      {"underline dotted", [](_CHARFORMAT& f) { f.mask = 0x4; f.underline = 4; }, "w:rPr/(w:u{w:val=dotted})"},
      {"underline 5", [](_CHARFORMAT& f) { f.mask = 0x4; f.underline = 5; }, ""},
      {"underline huge", [](_CHARFORMAT& f) { f.mask = 0x4; f.underline = 0xFFFFFFF0u; }, ""},
      {"strikeout", [](_CHARFORMAT& f) { f.mask = 0x8; f.strikeout = 5; }, "w:rPr/(w:strike{w:val=true})"},
      {"no strikeout", [](_CHARFORMAT& f) { f.mask = 0x8; f.strikeout = 0; }, ""},
      {"baseline", [](_CHARFORMAT& f) { f.mask = 0x10; f.verticalAlign = 1; },
       "w:rPr/(w:vertAlign{w:val=baseline})"},
      {"subscript", [](_CHARFORMAT& f) { f.mask = 0x10; f.verticalAlign = 2; },
       "w:rPr/(w:vertAlign{w:val=subscript})"},
      {"superscript", [](_CHARFORMAT& f) { f.mask = 0x10; f.verticalAlign = 3; },
       "w:rPr/(w:vertAlign{w:val=superscript})"},
      {"alignment unchanged", [](_CHARFORMAT& f) { f.mask = 0x10; f.verticalAlign = 4; }, ""},
      {"alignment 9", [](_CHARFORMAT& f) { f.mask = 0x10; f.verticalAlign = 9; }, ""},
      // host colours keep red in the low byte; the top byte is dropped
      {"red", [](_CHARFORMAT& f) { f.mask = 0x20; f.color = 0x000000FF; }, "w:rPr/(w:color{w:val=FF0000})"},
      {"colour bytes", [](_CHARFORMAT& f) { f.mask = 0x20; f.color = 0xAB123456; },
       "w:rPr/(w:color{w:val=563412})"},
      {"black", [](_CHARFORMAT& f) { f.mask = 0x20; f.color = 0; }, "w:rPr/(w:color{w:val=000000})"},
      {"background", [](_CHARFORMAT& f) { f.mask = 0x40; f.backColor = 0x0000FF00; },
       "w:rPr/(w:shd{w:val=solid,w:color=00FF00,w:fill=00FF00})"},
      {"no background FF000002", [](_CHARFORMAT& f) { f.mask = 0x40; f.backColor = 0xFF000002; }, ""},
      {"no background 80000000", [](_CHARFORMAT& f) { f.mask = 0x40; f.backColor = 0x80000000; }, ""},
      {"language fr", [](_CHARFORMAT& f) { f.mask = 0x80; f.language = kFrench; }, "w:rPr/(w:lang{w:val=fr-FR})"},
      {"language lookup fails", [](_CHARFORMAT& f) { f.mask = 0x80; f.language = kUnknown; },
       "w:rPr/(w:lang{w:val=en-US})"},
      {"language list", [](_CHARFORMAT& f) { f.mask = 0x80; f.language = kChinese; }, "w:rPr/(w:lang{w:val=CN})"},
      {"language after comma", [](_CHARFORMAT& f) { f.mask = 0x80; f.language = kHebrewList; },
       "w:rPr/(w:lang{w:val=he-IL,w:bidi=he-IL})"},
      {"language without code", [](_CHARFORMAT& f) { f.mask = 0x80; f.language = kNoCode; }, ""},
      {"east Asian language", [](_CHARFORMAT& f) { f.mask = 0x80; f.language = kJapanese; },
       "w:rPr/(w:lang{w:val=ja-JP,w:eastAsia=ja-JP})"},
      {"language cut to 10", [](_CHARFORMAT& f) { f.mask = 0x80; f.language = kLong; },
       "w:rPr/(w:lang{w:val=abcdefghij})"},
      {"language control byte", [](_CHARFORMAT& f) { f.mask = 0x80; f.language = kControl; },
       "w:rPr/(w:lang{w:val=a-A!})"},
      {"spacing 0", [](_CHARFORMAT& f) { f.mask = 0x100; f.spacing = 0; }, "w:rPr/(w:spacing{w:val=0})"},
      {"condensed", [](_CHARFORMAT& f) { f.mask = 0x100; f.spacing = -20; }, "w:rPr/(w:spacing{w:val=-20})"},
      // tenths of a percent to percent; the schema allows 0 to 600
      {"stretch 1005", [](_CHARFORMAT& f) { f.mask = 0x200; f.stretch = 1005; }, "w:rPr/(w:w{w:val=100})"},
      {"stretch 6009", [](_CHARFORMAT& f) { f.mask = 0x200; f.stretch = 6009; }, "w:rPr/(w:w{w:val=600})"},
      {"stretch 6010", [](_CHARFORMAT& f) { f.mask = 0x200; f.stretch = 6010; }, ""},
      {"negative stretch", [](_CHARFORMAT& f) { f.mask = 0x200; f.stretch = -100; }, ""},
      {"left to right", [](_CHARFORMAT& f) { f.mask = 0x400; f.direction = 1; }, ""},
      // twips to half-points
      {"lowered", [](_CHARFORMAT& f) { f.verticalOffset = -30; }, "w:rPr/(w:position{w:val=-3})"},
      {"raised", [](_CHARFORMAT& f) { f.verticalOffset = 45; }, "w:rPr/(w:position{w:val=4})"},
      {"offset below a half-point", [](_CHARFORMAT& f) { f.verticalOffset = 5; }, ""},
      {"right to left bold", [](_CHARFORMAT& f) {
         // Direction 2 adds the complex-script twins: w:bCs beside w:b and w:szCs beside w:sz,
         // with the same values. 1200 / 50 is 24 half-points.
         f.mask = 0x1 | 0x2 | 0x400; f.fontSize = 1200; f.fontStyle = 1; f.direction = 2; },
       "w:rPr/(w:b{w:val=true},w:bCs{w:val=true},w:sz{w:val=24},w:szCs{w:val=24},w:rtl{w:val=true})"},
      {"right to left italic", [](_CHARFORMAT& f) { f.mask = 0x2 | 0x400; f.fontStyle = 2; f.direction = 2; },
       "w:rPr/(w:i{w:val=true},w:iCs{w:val=true},w:rtl{w:val=true})"},
      {"schema order", [](_CHARFORMAT& f) {
         // 0x7FF sets all eleven bits from 0x1 to 0x400, so nearly every property appears at once
         // and its place can be checked. Style 3 is bold (1) plus italic (2), and 2000 / 50 gives
         // 40 for both sizes.
         f.mask = 0x7FF; f.fontSize = 2000; f.fontStyle = 3; f.underline = 1; f.strikeout = 1;
         // The bytes swap ends: 0x0000FF is written FF0000, and 0xFFFF00, with no red in its low
         // byte, is written 00FFFF as both pattern colour and fill.
         f.verticalAlign = 3; f.color = 0x0000FF; f.backColor = 0xFFFF00; f.language = kHebrewList;
         // Spacing passes through unchanged, stretch 900 becomes 90 percent, and 20 twips become 2
         // half-points.
         f.spacing = 10; f.stretch = 900; f.direction = 2; f.verticalOffset = 20; },
       "w:rPr/(w:b{w:val=true},w:bCs{w:val=true},w:i{w:val=true},w:iCs{w:val=true},"
       "w:strike{w:val=true},w:color{w:val=FF0000},w:spacing{w:val=10},w:w{w:val=90},"
       "w:position{w:val=2},w:sz{w:val=40},w:szCs{w:val=40},w:u{w:val=single},"
       "w:shd{w:val=solid,w:color=00FFFF,w:fill=00FFFF},w:vertAlign{w:val=superscript},"
       "w:rtl{w:val=true},w:lang{w:val=he-IL,w:bidi=he-IL})"},
  };
  return cases;
}

// Every test that writes a language needs this fixture, since the ids in the enum mean something
// only to LanguageTable.
class CharFormatFields : public ::testing::Test {
 protected:
  void SetUp() override {
    // Value-initialised, so that the services this fixture does not supply are not left with
    // indeterminate pointers.
    OOXMLHostServices services{};
    services.structSize = sizeof services;
    services.getLanguageInfo = LanguageTable;
    // Has to happen before the test body writes a document, or the language rows would not get the
    // fake codes.
    OOXMLSetHostServices(&services);
  }
  // GoogleTest runs this after a failed assertion too, which a reset at the end of a test body
  // would miss.
  void TearDown() override { OOXMLSetHostServices(nullptr); }
};

// All rows share one document, one paragraph with a single run each, so row order is the only link
// between a record and its result.
TEST_F(CharFormatFields, EachFieldBecomesItsRunProperty) {
  const Docx docx = WriteDocument("char_format_fields.docx", [] {
    Section();
    for (const FormatCase& c : Cases()) {
      // A new record for each row, so no field or mask bit carries over from the row before.
      _CHARFORMAT format = text_test::CharFormat();
      c.set(format);
      Paragraph([&] { text_test::Run(u"x", format); });
    }
  });
  const XmlPart document = docx.Xml("word/document.xml");
  // Stops the test here, because one missing or extra paragraph would shift the rows after it and
  // report them all under wrong names.
  ASSERT_EQ(document.Count(kBodyParagraphs), static_cast<int>(Cases().size()));
  for (size_t i = 0; i < Cases().size(); ++i) {
    // XPath counts from 1, so row 0 is paragraph 1.
    const std::string paragraph = BodyParagraph(i + 1);
    EXPECT_EQ(document.FlatOne(paragraph + "/w:r/w:rPr"), Cases()[i].runProperties) << Cases()[i].what;
    // Shows that the run itself was written. Without this, a lost run would pass in the rows that
    // expect no properties.
    EXPECT_EQ(document.Value(paragraph + "/w:r/w:t"), "x") << Cases()[i].what;
  }
}

// The bold run comes first, so a format left over from it would show up as w:b in the second run.
TEST_F(CharFormatFields, LaterRunsDoNotInheritEarlierFormats) {
  // Each run is translated into fresh properties.
  const Docx docx = WriteDocument("char_format_fresh.docx", [] {
    Section();
    _CHARFORMAT bold = text_test::CharFormat();
    bold.mask = 0x2;
    bold.fontStyle = 1;
    Paragraph([&] {
      text_test::Run(u"bold", bold);
      text_test::Run(u"plain", text_test::CharFormat());
    });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  // Comparing the whole list also fixes the number of runs and shows that the second has no w:rPr
  // at all.
  EXPECT_EQ(document.Flat("//w:r"),
            (std::vector<std::string>{"w:r/(w:rPr/(w:b{w:val=true}),w:t{xml:space=preserve}=\"bold\")",
                                      "w:r/(w:t{xml:space=preserve}=\"plain\")"}));
}

// The font name goes into the ascii, hAnsi and eastAsia slots; the cs slot is filled only for the
// right-to-left run.
TEST_F(CharFormatFields, FontNameFillsTheRunFonts) {
  const Docx docx = WriteDocument("char_format_fonts.docx", [] {
    Section();
    _CHARFORMAT rtl = text_test::CharFormat(u"Arial");
    // Assigned rather than or-ed, so direction is the only bit set. Arial is still expected, which
    // shows that the font name needs no mask bit.
    rtl.mask = 0x400;
    rtl.direction = 2;
    Paragraph([&] {
      text_test::Run(u"a", text_test::CharFormat(u"Courier New"));
      text_test::Run(u"b", rtl);
      // The \x01 escape ends at the m, which is no hex digit. U+0001 and U+FFFE are not XML
      // characters and are dropped, which leaves Times.
      text_test::Run(u"c", text_test::CharFormat(u"Ti\x01mes\uFFFE"));
    });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Flat("//w:rPr"),
            (std::vector<std::string>{
                "w:rPr/(w:rFonts{w:ascii=Courier New,w:hAnsi=Courier New,w:eastAsia=Courier New})",
                "w:rPr/(w:rFonts{w:ascii=Arial,w:hAnsi=Arial,w:eastAsia=Arial,w:cs=Arial},w:rtl{w:val=true})",
                "w:rPr/(w:rFonts{w:ascii=Times,w:hAnsi=Times,w:eastAsia=Times})"}));
}

// Style id -1 stands for no style. From 0 upwards the run gets a w:rPr element, even when there is
// nothing to put in it.
TEST_F(CharFormatFields, CharacterStyleIdMakesThePropertiesSet) {
  const Docx docx = WriteDocument("char_format_style_ids.docx", [] {
    Section();
    Paragraph([] {
      text_test::Run(u"none", text_test::CharFormat(), -1);
      text_test::Run(u"zero", text_test::CharFormat(), 0);
      // The test registers no style, so id 5 has nothing behind it.
      text_test::Run(u"unregistered", text_test::CharFormat(), 5);
    });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  // The index in w:r[1] counts within the parent, which works here because all three runs share
  // one paragraph.
  EXPECT_EQ(document.Count("//w:r[1]/w:rPr"), 0);
  // An empty element, which differs from the missing one of the first run.
  EXPECT_EQ(document.FlatOne("//w:r[2]/w:rPr"), "w:rPr");
  // An unknown style is not named.
  EXPECT_EQ(document.FlatOne("//w:r[3]/w:rPr"), "w:rPr");
}

}  // namespace
