// The paragraph format record as paragraph properties: every field, the
// value tables' edges, the drop cap, borders, shading and frames, tab stops,
// and the records a host must not send.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "docx.h"
#include "paragraph_support.h"
#include "text_support.h"

using namespace ooxml_test;

namespace {

using paragraph_test::Format;

// Turns paragraph format records into w:pPr elements and compares each with its expected one-line
// form. A case changes a fresh record from Format(), and all cases go into one document, one
// paragraph each, so a case is found again by its position. The tab, bullet and border records
// that cases point to live at namespace scope, where they outlast the writing. Two further tests
// cover column breaks, which become runs, and records that make AddParagraph throw and end the
// document.
struct Case {
  const char* what;
  std::function<void(_PARAGRAPHFORMAT&)> set;
  std::string properties;  // the paragraph's "w:pPr", one line
};

const std::string kBaseline = "w:textAlignment{w:val=baseline}";
// Adds the alignment that these records yield even when they give nothing, with a comma only if
// something precedes it. It suits properties written before w:textAlignment; an outline level
// follows it, so that case spells out its whole string.
std::string Properties(const std::string& children) {
  return "w:pPr/(" + children + (children.empty() ? "" : ",") + kBaseline + ")";
}

// The stops are expected in this order, unsorted and with the negative position kept. Kind 99
// comes out as left and leader 9 as none, so values outside the tables do not drop a stop.
_TABSTOP tabStops[] = {{2880, 5, 1}, {100, 4, 9}, {-50, 99, 4}};
_BULLETFORMAT bullet = [] {
  _BULLETFORMAT b{};
  b.charFormat.fontName = u"";
  return b;
}();
_PARABORDER Borders() {
  _PARABORDER borders{};
  borders.flags = 4;  // no frame
  // This value means no colour. Zero could not, as a border colour of 0 is written as 000000.
  borders.shadingColor = 0xFF000002u;
  return borders;
}
_PARABORDER edges = [] {
  _PARABORDER b = Borders();
  // Twenty twips are one point, or w:sz 8 in eighths, and a space of 40 is 2 points. The low byte
  // of a colour is red, so 0xFF0000 is written as 0000FF.
  b.topStyle = 3, b.topWidth = 20, b.topSpace = 40, b.topColor = 0xFF0000;
  // A double line gets half the size: 30 twips would be 12 eighths, and 6 is written. The space of
  // 19 twips is cut to 0 points.
  b.bottomStyle = 4, b.bottomWidth = 30, b.bottomSpace = 19, b.bottomColor = 0x00FF00;
  b.leftStyle = 2, b.leftWidth = 20;   // no border
  b.rightStyle = 7, b.rightWidth = 20;  // not a style the host lists
  return b;
}();
// A "horizontal line" rule: double, 5 twips. Thin lines stay drawn, a
// quarter point wide; a width of 0 or less is no line.
_PARABORDER thinEdges = [] {
  _PARABORDER b = Borders();
  b.topStyle = 4, b.topWidth = 5;
  b.bottomStyle = 3, b.bottomWidth = 1;
  // A listed style with no width is written as w:val=none, whereas the styles 2 and 7 above leave
  // the side out altogether.
  b.leftStyle = 3, b.leftWidth = 0;
  b.rightStyle = 5, b.rightWidth = -20;
  return b;
}();
_PARABORDER shadedBorders = [] {
  _PARABORDER b = Borders();
  b.shadingColor = 0x00FF00;
  return b;
}();
// Flags of 0 ask for the frame. A space of -1 is left out, while a space of 0 is written as
// w:hSpace=0.
_PARABORDER frame = [] {
  _PARABORDER b = Borders();
  b.flags = 0;
  b.frameX = 100, b.frameHAnchor = 1, b.frameVAnchor = 0, b.frameWidth = 2000;
  b.frameVSpace = -1, b.frameHSpace = 0;
  return b;
}();

TEST(ParagraphFormat, RecordFieldsBecomeParagraphProperties) {
  // Most fields count only with their mask bit, which is why several rows set a field without it
  // and expect nothing. Proportional spacing is in 240ths of a line, so 150 percent gives 240 *
  // 150 / 100 = 360. The sign of the first-line indent chooses between firstLine and hanging.
  const std::vector<Case> cases = {
      {"nothing given", [](auto&) {}, Properties("")},
      {"hanging indent", [](auto& f) { f.mask = 0x2; f.firstIndent = -360; },
       Properties("w:ind{w:hanging=360}")},
      {"all indents", [](auto& f) { f.mask = 0xE; f.firstIndent = 360; f.leftIndent = 720; f.rightIndent = 100; },
       Properties("w:ind{w:right=100,w:left=720,w:firstLine=360}")},
      {"indents without their mask bits", [](auto& f) { f.firstIndent = 1; f.leftIndent = 2; f.rightIndent = 3; },
       Properties("")},
      {"proportional line spacing", [](auto& f) { f.mask = 0x40; f.lineSpacingRule = 5; f.lineSpacingPercent = 150; },
       Properties("w:spacing{w:line=360,w:lineRule=auto}")},
      {"at least is written exact", [](auto& f) { f.mask = 0x40; f.lineSpacingRule = 3; f.lineSpacing = 300; },
       Properties("w:spacing{w:line=300,w:lineRule=exact}")},
      {"double", [](auto& f) { f.mask = 0x40; f.lineSpacingRule = 1; }, Properties("w:spacing{w:line=480,w:lineRule=auto}")},
      {"unknown line rule", [](auto& f) { f.mask = 0x40; f.lineSpacingRule = 6; }, Properties("")},
      {"space before 0", [](auto& f) { f.mask = 0x10; }, Properties("w:spacing{w:before=0}")},
      {"negative space before", [](auto& f) { f.mask = 0x30; f.spaceBefore = -40; f.spaceAfter = 120; },
       Properties("w:spacing{w:before=0,w:after=120}")},
      {"page break before", [](auto& f) { f.mask = 0x100; f.breakKind = 0; },
       "w:pPr/(w:pageBreakBefore{w:val=true}," + kBaseline + ")"},
      {"page break bit without a page break", [](auto& f) { f.mask = 0x100; }, Properties("")},
      {"centred", [](auto& f) { f.mask = 0x1; f.alignment = 2; }, Properties("w:jc{w:val=center}")},
      {"justified", [](auto& f) { f.mask = 0x1; f.alignment = 4; }, Properties("w:jc{w:val=both}")},
      {"unknown alignment", [](auto& f) { f.mask = 0x1; f.alignment = 5; }, Properties("")},
      {"outline level", [](auto& f) { f.outlineLevel = 1; }, "w:pPr/(" + kBaseline + ",w:outlineLvl{w:val=0})"},
      {"no outline level", [](auto& f) { f.outlineLevel = -3; }, Properties("")},
      {"tab stops", [](auto& f) { f.tabStops = tabStops; f.tabCount = 3; },
       Properties("w:tabs/(w:tab{w:val=decimal,w:leader=dot,w:pos=2880},"
                  "w:tab{w:val=left,w:leader=none,w:pos=100},w:tab{w:val=left,w:leader=heavy,w:pos=-50})")},
      {"negative tab count", [](auto& f) { f.tabCount = -1; }, Properties("")},
      {"shading", [](auto& f) { f.extraMask = 0x20; f.shading = 0x0000FF; },
       Properties("w:shd{w:val=solid,w:color=FF0000,w:fill=FF0000}")},
      {"no shading colour", [](auto& f) { f.extraMask = 0x20; f.shading = 0xFF000002u; }, Properties("")},
      {"shading without its bit", [](auto& f) { f.shading = 0x0000FF; }, Properties("")},
      {"borders", [](auto& f) { f.extraMask = 0x1; f.borders = &edges; },
       Properties("w:pBdr/(w:top{w:sz=8,w:space=2,w:color=0000FF,w:val=single},"
                  "w:bottom{w:sz=6,w:space=0,w:color=00FF00,w:val=double})")},
      {"thin borders", [](auto& f) { f.extraMask = 0x1; f.borders = &thinEdges; },
       Properties("w:pBdr/(w:top{w:sz=2,w:space=0,w:color=000000,w:val=double},"
                  "w:left{w:val=none},w:bottom{w:sz=2,w:space=0,w:color=000000,w:val=single},"
                  "w:right{w:val=none})")},
      {"border shading replaces the paragraph's", [](auto& f) {
         // Bits 0x1 and 0x20 together: both shadings are asked for, and the border record's colour
         // wins over FF0000.
         f.extraMask = 0x21; f.shading = 0x0000FF; f.borders = &shadedBorders; },
       Properties("w:shd{w:val=solid,w:color=00FF00,w:fill=00FF00}")},
      {"borders without their bit", [](auto& f) { f.borders = &edges; }, Properties("")},
      {"border bit without borders", [](auto& f) { f.extraMask = 0x1; }, Properties("")},
      {"frame of the border record", [](auto& f) { f.extraMask = 0x1; f.borders = &frame; },
       "w:pPr/(w:framePr{w:hAnchor=page,w:vAnchor=margin,w:x=100,w:w=2000,w:hSpace=0}," + kBaseline + ")"},
      {"drop cap", [](auto& f) {
         // In a drop cap paragraph the left indent is not written, and the exact line height
         // becomes 640, neither the given 240 nor 3 * 240 = 720.
         f.mask = 0x244; f.lineSpacingRule = 4; f.lineSpacing = 240; f.leftIndent = 720;
         f.dropCap = 1; f.dropCapLines = 3; f.dropCapDistance = 144; f.dropCapFontSize = 4800; },
       "w:pPr/(w:framePr{w:dropCap=drop,w:hAnchor=text,w:vAnchor=text,w:hSpace=144,w:lines=3},"
       "w:spacing{w:line=640,w:lineRule=exact}," + kBaseline + ")"},
      {"drop cap switched off", [](auto& f) {
         f.mask = 0x244; f.lineSpacingRule = 4; f.lineSpacing = 240; f.leftIndent = 720;
         // noDropCap overrules dropCap, so the frame goes and the given line height and left
         // indent come back.
         f.dropCap = 1; f.dropCapLines = 3; f.noDropCap = 1; },
       Properties("w:spacing{w:line=240,w:lineRule=exact},w:ind{w:left=720}")},
      {"drop cap lines scale a fixed rule only", [](auto& f) {
         // With a proportional rule the drop cap leaves out w:spacing altogether, although 200
         // percent was given.
         f.mask = 0x240; f.lineSpacingRule = 5; f.lineSpacingPercent = 200; f.dropCap = 1; f.dropCapLines = 2; },
       "w:pPr/(w:framePr{w:dropCap=drop,w:hAnchor=text,w:vAnchor=text,w:hSpace=0,w:lines=2}," + kBaseline +
           ")"},
      {"numbered list with a number tab", [](auto& f) {
         // Expects numId 1 because no earlier row registers a list; a list row added above would
         // shift it. The stop at 100 is cleared and the new one lands at 144.
         f.mask = 0x80; f.numberingType = 2; f.numberingTab = 100; f.numberSuffix[0] = u'.'; f.bullet = &bullet; },
       Properties("w:numPr/(w:ilvl{w:val=0},w:numId{w:val=1}),"
                  "w:tabs/(w:tab{w:val=clear,w:pos=100},w:tab{w:val=left,w:pos=144})")},
      {"list kind the table does not name", [](auto& f) { f.mask = 0x80; f.numberingType = 9; }, Properties("")},
      {"numbering bit without a list kind", [](auto& f) { f.mask = 0x80; }, Properties("")},
      {"extremes saturate", [](auto& f) {
         // The hanging indent is the negated value, and -INT_MIN does not fit in an int, so it is
         // held at 2147483647. The percentage times 240 overflows too and meets the same limit.
         f.mask = 0x42; f.firstIndent = INT_MIN; f.lineSpacingRule = 5; f.lineSpacingPercent = INT_MAX; },
       Properties("w:spacing{w:line=2147483647,w:lineRule=auto},w:ind{w:hanging=2147483647}")},
  };
  const Docx docx = WriteDocument("paragraph_format_fields.docx", [&] {
    text_test::Section();
    for (const Case& c : cases) {
      _PARAGRAPHFORMAT format = Format();
      c.set(format);
      AddParagraph(&format);
      ExitParagraph();
    }
    SetEndSection();
  });
  const XmlPart document = docx.Xml("word/document.xml");
  // Stops on a wrong count, since every later comparison would then look at another case's
  // paragraph.
  ASSERT_EQ(document.Count("//w:body/w:p"), static_cast<int>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(document.FlatOne("//w:body/w:p[" + std::to_string(i + 1) + "]/w:pPr"), cases[i].properties)
        << cases[i].what;
}

TEST(ParagraphFormat, ColumnBreakIsTheFirstRun) {
  const Docx docx = WriteDocument("paragraph_format_column_break.docx", [] {
    text_test::Section();
    // The column break appears with and without bit 0x100, unlike the page break, which needs it.
    // Either way it is a run of its own ahead of the text.
    for (uint32_t mask : {0x0u, 0x100u}) {
      _PARAGRAPHFORMAT format = Format();
      format.mask = mask;
      format.breakKind = 1;
      AddParagraph(&format);
      text_test::Run(u"after the break", text_test::CharFormat());
      ExitParagraph();
    }
  });
  const XmlPart document = docx.Xml("word/document.xml");
  for (const char* p : {"//w:body/w:p[1]", "//w:body/w:p[2]"}) {
    EXPECT_EQ(document.FlatOne(std::string(p) + "/w:r[1]"), "w:r/(w:br{w:type=column})") << p;
    EXPECT_EQ(document.Value(std::string(p) + "/w:r[2]/w:t"), "after the break") << p;
    EXPECT_EQ(document.Count(std::string(p) + "//w:pageBreakBefore"), 0) << p;
  }
}

TEST(ParagraphFormat, RecordsTheHostMustNotSendDestroyTheDocument) {
  const std::vector<std::pair<const char*, std::function<void(_PARAGRAPHFORMAT&)>>> bad = {
      {"tab stops missing", [](auto& f) { f.tabCount = 2; }},
      {"list without a bullet record", [](auto& f) { f.mask = 0x80; f.numberingType = 1; }},
  };
  // Each record needs a new document, because the failed AddParagraph destroys the current one.
  // That the second round can create one shows that a failure does not block later documents.
  for (const auto& [what, set] : bad) {
    const std::string path = TempPath("paragraph_format_bad.docx");
    ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str())) << what;
    text_test::Section();
    _PARAGRAPHFORMAT format = Format();
    set(format);
    EXPECT_TRUE(ThrowsZanErr([&] { AddParagraph(&format); })) << what;
    // The document is gone: the next call has nothing to work on.
    EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << what;
  }
}

}  // namespace
