// Rule lines as a host sends them: end points, weight, colour and style of
// the VML line, its references, the anchor paragraph it shares, the default
// section when the body has none, and lines moved out of frames under the
// current layout rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "frame_support.h"

using namespace ooxml_test;
using namespace frame_test;

namespace {

// One inch in from the margin and two down, five inches to the right,
// 1 point wide, black, solid.
_RuleLine InchLine() {
  _RuleLine line = PlainLine();
  line.x = 1440, line.y = 2880, line.length = 7200, line.horizontal = 1;
  line.width = 20;
  line.color = 0x80000000;
  return line;
}

TEST(RuleLines, EndPointsWeightColourAndStyle) {
  const std::string common = "from=72pt,144pt,to=432pt,144pt,style=position:absolute;";
  const std::string black = "v:line{strokeweight=1pt,strokecolor=#000000,";
  const std::string solid = "/(v:stroke{dashstyle=solid})";
  struct Case {
    const char* what;
    void (*edit)(_RuleLine&);
    std::string line;  // "" when the line is not written
  };
  const std::vector<Case> cases = {
      {"horizontal", [](_RuleLine&) {}, black + common + "}" + solid},
      {"vertical", [](_RuleLine& l) { l.horizontal = 0; },
       black + "from=72pt,144pt,to=72pt,504pt,style=position:absolute;}" + solid},
      {"half a point", [](_RuleLine& l) { l.width = 10; },
       "v:line{strokeweight=0.5pt,strokecolor=#000000," + common + "}" + solid},
      {"white", [](_RuleLine& l) { l.color = 0xFF000002; },
       "v:line{strokeweight=1pt,strokecolor=#FFFFFF," + common + "}" + solid},
      {"red in the host's order", [](_RuleLine& l) { l.color = 0x000000FF; },
       "v:line{strokeweight=1pt,strokecolor=#FF0000," + common + "}" + solid},
      {"no style given", [](_RuleLine& l) { l.style = 2; }, black + common + "}"},
      {"double", [](_RuleLine& l) { l.style = 4; },
       black + common + "}/(v:stroke{linestyle=thinThin})"},
      {"dashed", [](_RuleLine& l) { l.style = 5; },
       black + common + "}/(v:stroke{dashstyle=dash})"},
      {"dotted", [](_RuleLine& l) { l.style = 6; },
       black + common + "}/(v:stroke{dashstyle=shortdot})"},
      {"any other style is solid", [](_RuleLine& l) { l.style = 99; },
       black + common + "}" + solid},
      {"from the page, no vertical reference",
       [](_RuleLine& l) {
         l.horizontalFrom = 1;
         l.verticalFrom = -1;
       },
       black +
           "from=72pt,144pt,to=432pt,144pt,"
           "style=position:absolute;mso-position-horizontal-relative:page;}" +
           solid},
      {"margin and text",
       [](_RuleLine& l) {
         l.horizontalFrom = 0;
         l.verticalFrom = 2;
       },
       black +
           "from=72pt,144pt,to=432pt,144pt,style=position:absolute;"
           "mso-position-horizontal-relative:margin;mso-position-vertical-relative:text;}" +
           solid},
      {"references outside the table",
       [](_RuleLine& l) {
         l.horizontalFrom = 3;
         l.verticalFrom = 7;
       },
       black + common + "}" + solid},
      {"negative length", [](_RuleLine& l) { l.length = -1450; },
       black + "from=72pt,144pt,to=-0.5pt,144pt,style=position:absolute;}" + solid},
      // A start 1 point left of the reference is the unset marker: no line.
      {"x of -20 twips", [](_RuleLine& l) { l.x = -20; }, ""},
      {"start and length beyond 32 bits",
       [](_RuleLine& l) {
         l.x = INT32_MAX;
         l.length = INT32_MAX;
       },
       black + "from=107374182.35pt,144pt,to=214748364.7pt,144pt,style=position:absolute;}" +
           solid},
  };
  const Docx docx = WriteDocument("rule_lines.docx", [&] {
    text_test::Section();
    for (const Case& c : cases) {
      _RuleLine line = InchLine();
      c.edit(line);
      AddRuleLine(&line);
    }
  });
  std::vector<std::string> expected;
  for (const Case& c : cases)
    if (!c.line.empty()) expected.push_back(c.line);
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Flat("//v:line"), expected);
  // Every line is a run of its own with a "w:pict"; the unwritten line's
  // run is empty and writes nothing.
  EXPECT_EQ(document.Count("//w:r[w:pict/v:line]"), static_cast<int>(expected.size()));
  EXPECT_EQ(document.Count("//w:pict[not(v:line)]"), 0);
}

TEST(RuleLines, ShareTheAnchorParagraphUntilTextComes) {
  const Docx docx = WriteDocument("rule_lines_anchor.docx", [] {
    text_test::Section();
    _RuleLine line = InchLine();
    AddRuleLine(&line);
    AddRuleLine(&line);      // the same anchor paragraph
    TextParagraph(u"text");  // takes both
    AddRuleLine(&line);      // a new anchor paragraph, with a small mark
    AddRuleLine(&line);
  });
  const XmlPart document = docx.Xml("word/document.xml");
  const std::string body = "/w:document/w:body/w:p[not(w:pPr/w:sectPr)]";
  ASSERT_EQ(document.Count(body), 2);
  EXPECT_EQ(document.Count(Nth(body, 1) + "/w:r[w:pict/v:line]"), 2);
  EXPECT_EQ(document.Value(Nth(body, 1) + "/w:r[3]/w:t"), "text");
  EXPECT_EQ(document.Count(Nth(body, 2) + "/w:r[w:pict/v:line]"), 2);
  EXPECT_EQ(document.Value(Nth(body, 2) + "/w:pPr/w:rPr/w:sz/@w:val"), "2");
}

TEST(RuleLines, BeforeAnySectionGetsADefaultSection) {
  const Docx docx = WriteDocument("rule_lines_default_section.docx", [] {
    _RuleLine line = InchLine();
    AddRuleLine(&line);
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Count("//w:body/w:p/w:r/w:pict/v:line"), 1);
  EXPECT_EQ(document.Flat("//w:sectPr"), std::vector<std::string>{"w:sectPr"});
}

TEST(RuleLines, NullRecordFails) {
  ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("rule_lines_failed.docx")).c_str()));
  text_test::Section();
  EXPECT_TRUE(ThrowsZanErr([] { AddRuleLine(nullptr); }));
  EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << "document left open";
}

// A framed paragraph that anchors floating objects only: its one run comes
// from a form object of a kind the library does not know, which leaves the
// run empty. Its space before keeps it from merging into the next one.
void FramedAnchorParagraph() {
  _PARAGRAPHFORMAT format = FramedFormat();
  format.mask = 0x10;
  format.spaceBefore = 240;
  AddParagraph(&format);
  FormObject(12);
  ExitParagraph();
}

TEST(RuleLines, LeaveFramesUnderTheCurrentLayoutRules) {
  struct Case {
    const char* what;
    int32_t mode;
    bool textAfter;
    std::vector<int> linesPerParagraph;  // of the body's paragraphs, in order
    std::vector<bool> framed;
  };
  // Lines from the margin, from the page and from the text, in that order.
  const std::vector<Case> cases = {
      {"to the next paragraph", 15, true, {1, 2}, {true, false}},
      {"to a new paragraph", 15, false, {1, 2}, {true, false}},
      {"older layout rules", 14, true, {3, 0}, {true, false}},
  };
  for (const Case& c : cases) {
    const std::string name = "rule_lines_frames_" + std::to_string(&c - cases.data()) + ".docx";
    const Docx docx = WriteDocument(name, [&] {
      CompatibilityMode(c.mode);
      text_test::Section();
      FramedAnchorParagraph();
      for (int32_t from : {0, 1, 2}) {
        _RuleLine line = InchLine();
        line.horizontalFrom = from;
        AddRuleLine(&line);
      }
      if (c.textAfter) TextParagraph(u"text");
    });
    const XmlPart document = docx.Xml("word/document.xml");
    const std::string body = "/w:document/w:body/w:p[not(w:pPr/w:sectPr)]";
    std::vector<int> lines;
    std::vector<bool> framed;
    for (int i = 1; i <= document.Count(body); ++i) {
      lines.push_back(document.Count(Nth(body, i) + "/w:r/w:pict/v:line"));
      framed.push_back(document.Count(Nth(body, i) + "/w:pPr/w:framePr") == 1);
    }
    EXPECT_EQ(lines, c.linesPerParagraph) << c.what;
    EXPECT_EQ(framed, c.framed) << c.what;
    // The line from the text stays with the frame.
    EXPECT_EQ(document.Count(Nth(body, 1) +
                             "/w:r/w:pict/v:line[contains(@style, 'horizontal-relative:text')]"),
              1)
        << c.what;
  }
}

}  // namespace
