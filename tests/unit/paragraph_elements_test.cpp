// The elements of "w:pPr" and of list levels: every value table entry once,
// the unset rules, the schema's order, and the forms the schema requires.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "docx.h"
#include "elements/level.h"
#include "elements/paragraph_properties.h"
#include "parts/wordprocessingml_document.h"
#include "written_xml.h"

using namespace ooxml;

namespace {

// GoogleTest builds this fixture anew for each TEST_F, so a style registered by one test is
// unknown to the others. Some expected strings depend on that: style 3 has no w:pStyle in one test
// and is "Keeps" in another.
class ParagraphElements : public testing::Test {
 protected:
  // The element's node in one-line form, or "" when it writes none.
  template <class E>
  std::string Flat(const E& element) {
    // Elements are written against the fixture's document because a paragraph's style number is
    // looked up in document.styles; the same properties can give different text once a style is
    // added.
    return ooxml_test::WrittenElement(document, element);
  }

  WordProcessingMLDocument document;
};

// One expectation, with the writing deferred: the element is built and written only when
// ExpectRows calls `write`, so a table can list many cases as plain data.
struct Row {
  std::function<std::string()> write;
  std::string expected;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong row. The number
// printed is the zero-based place in the table: in the value table below, "row 5" is justify(5)
// and "row 6" is alignment(0).
void ExpectRows(const std::vector<Row>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].write(), rows[i].expected) << "row " << i;
}

TEST_F(ParagraphElements, EveryValueTableEntryIsWrittenByItsName) {
  // Each helper returns a closure that runs after the helper itself has returned. `v` must
  // therefore be captured by value; by reference it would name a parameter that no longer exists.
  // The same holds for the helpers below.
  auto justify = [&](int32_t v) { return [&, v] { Justify e; e.value = v; return Flat(e); }; };
  auto alignment = [&](int32_t v) { return [&, v] { TextAlignment e; e.value = v; return Flat(e); }; };
  // The fixed position keeps something to write when the kind has no name: tabKind(4) still gives
  // w:pos=10, which shows that only the w:val attribute is left out.
  auto tabKind = [&](int32_t v) {
    return [&, v] { Tab e; e.kind = v; e.position = 10; return Flat(e); };
  };
  // A leader without a name leaves the bare "w:tab", not an empty string, because a tab with
  // nothing set is still written.
  auto leader = [&](int32_t v) { return [&, v] { Tab e; e.leader = v; return Flat(e); }; };
  // The size has to be above zero here, since a border of size 0 or less is written as "none"
  // whatever its style, and the style names would not be seen.
  auto border = [&](int32_t v) {
    return [&, v] { Border e("w:top"); e.style = v; e.size = 4; return Flat(e); };
  };
  auto pattern = [&](int32_t v) { return [&, v] { CellShading e; e.pattern = v; return Flat(e); }; };
  // No height or proportion is given, so the rows show what each rule falls back to. With the rule
  // "auto" the line is counted in 240ths of a line: rule 1 gives 480, two lines, rule 2 gives 360,
  // one and a half, and rule 5 gives 720, three.
  auto lineRule = [&](int32_t v) { return [&, v] { Spacing e; e.lineRule = v; return Flat(e); }; };
  auto dropCap = [&](int32_t v) { return [&, v] { FrameProperties e; e.dropCap = v; return Flat(e); }; };
  // Both anchors get the same number, so one row checks the two attributes against the same names.
  auto anchors = [&](int32_t v) {
    return [&, v] { FrameProperties e; e.hAnchor = e.vAnchor = v; return Flat(e); };
  };
  auto format = [&](int32_t v) { return [&, v] { BulletType e; e.value = v; return Flat(e); }; };
  // Except for the two patterns, each group runs from 0 to the first number without a name. What
  // such a number does depends on the element: w:jc disappears, w:tab loses one attribute, and a
  // border falls back to "none" and loses its width. Several numbers may share a name, as 0, 1 and
  // 3 do for the border style "single", so the number cannot be recovered from the text.
  ExpectRows({
      {justify(0), "w:jc{w:val=left}"},
      {justify(1), "w:jc{w:val=left}"},
      {justify(2), "w:jc{w:val=center}"},
      {justify(3), "w:jc{w:val=right}"},
      {justify(4), "w:jc{w:val=both}"},
      {justify(5), ""},
      {alignment(0), "w:textAlignment{w:val=auto}"},
      {alignment(1), "w:textAlignment{w:val=baseline}"},
      {alignment(2), "w:textAlignment{w:val=bottom}"},
      {alignment(3), "w:textAlignment{w:val=center}"},
      {alignment(4), "w:textAlignment{w:val=top}"},
      {alignment(5), ""},
      {tabKind(0), "w:tab{w:val=left,w:pos=10}"},
      {tabKind(1), "w:tab{w:val=left,w:pos=10}"},
      {tabKind(2), "w:tab{w:val=center,w:pos=10}"},
      {tabKind(3), "w:tab{w:val=right,w:pos=10}"},
      {tabKind(4), "w:tab{w:pos=10}"},  // "both" is no tab stop kind
      {tabKind(5), "w:tab{w:val=decimal,w:pos=10}"},
      {tabKind(6), "w:tab{w:val=clear,w:pos=10}"},
      {tabKind(7), "w:tab{w:pos=10}"},
      {leader(0), "w:tab{w:leader=none}"},
      {leader(1), "w:tab{w:leader=dot}"},
      {leader(2), "w:tab{w:leader=hyphen}"},
      {leader(3), "w:tab{w:leader=underscore}"},
      {leader(4), "w:tab{w:leader=heavy}"},
      {leader(5), "w:tab"},
      {border(0), "w:top{w:sz=4,w:val=single}"},
      {border(1), "w:top{w:sz=4,w:val=single}"},
      {border(2), "w:top{w:sz=4,w:val=none}"},
      {border(3), "w:top{w:sz=4,w:val=single}"},
      {border(4), "w:top{w:sz=4,w:val=double}"},
      {border(5), "w:top{w:sz=4,w:val=dashed}"},
      {border(6), "w:top{w:sz=4,w:val=dotted}"},
      {border(7), "w:top{w:val=none}"},  // "both" is no border style
      {pattern(0), "w:shd{w:val=clear}"},
      {pattern(1), "w:shd{w:val=solid}"},
      {lineRule(0), "w:spacing{w:line=240,w:lineRule=auto}"},
      {lineRule(1), "w:spacing{w:line=480,w:lineRule=auto}"},
      {lineRule(2), "w:spacing{w:line=360,w:lineRule=auto}"},
      {lineRule(3), "w:spacing{w:line=240,w:lineRule=atLeast}"},
      {lineRule(4), "w:spacing{w:line=240,w:lineRule=exact}"},
      {lineRule(5), "w:spacing{w:line=720,w:lineRule=auto}"},
      {lineRule(6), ""},
      {dropCap(0), "w:framePr{w:dropCap=none}"},
      {dropCap(1), "w:framePr{w:dropCap=drop}"},
      {dropCap(2), "w:framePr{w:dropCap=margin}"},
      {dropCap(3), ""},
      {anchors(0), "w:framePr{w:hAnchor=margin,w:vAnchor=margin}"},
      {anchors(1), "w:framePr{w:hAnchor=page,w:vAnchor=page}"},
      {anchors(2), "w:framePr{w:hAnchor=text,w:vAnchor=text}"},
      {anchors(3), ""},  // an empty "w:framePr" would still make a frame
      {format(0), "w:numFmt{w:val=none}"},
      {format(1), "w:numFmt{w:val=bullet}"},
      {format(2), "w:numFmt{w:val=decimal}"},
      {format(3), "w:numFmt{w:val=lowerRoman}"},
      {format(4), "w:numFmt{w:val=upperRoman}"},
      {format(5), "w:numFmt{w:val=lowerLetter}"},
      {format(6), "w:numFmt{w:val=upperLetter}"},
      {format(7), "w:numFmt{w:val=aiueo}"},
      {format(8), "w:numFmt{w:val=ideographDigital}"},
      {format(9), ""},
  });
}

TEST_F(ParagraphElements, ValuesAndTheirUnsetMarkers) {
  // Zero does not mean the same thing everywhere. Spacing before 0 and numbering level 0 are real
  // values and are written, and Bidi 0 is an explicit "false", but OutlineLevel 0 and
  // PageBreakBefore 0 write nothing. The outline level is also shifted by one: 1 is written as 0,
  // which leaves 0 free to mean unset.
  ExpectRows({
      {[&] { Spacing e; e.before = 0; return Flat(e); }, "w:spacing{w:before=0}"},
      {[&] { Spacing e; return Flat(e); }, ""},
      {[&] { Spacing e; e.lineRule = 5; e.lineProportion = 360; return Flat(e); },
       "w:spacing{w:line=360,w:lineRule=auto}"},
      {[&] { Spacing e; e.lineRule = 4; e.lineHeight = -300; return Flat(e); },
       "w:spacing{w:line=-300,w:lineRule=exact}"},
      // A stored height belongs to its own rule only.
      {[&] { Spacing e; e.lineRule = 1; e.lineHeight = 300; e.lineProportion = 300; return Flat(e); },
       "w:spacing{w:line=480,w:lineRule=auto}"},
      {[&] { Indentation e; e.left = 720; e.hanging = 360; return Flat(e); },
       "w:ind{w:left=720,w:hanging=360}"},
      {[&] { Indentation e; e.firstLine = 1; e.left = -2; e.right = 3; return Flat(e); },
       "w:ind{w:right=3,w:left=-2,w:firstLine=1}"},
      {[&] { OutlineLevel e; e.value = 1; return Flat(e); }, "w:outlineLvl{w:val=0}"},
      {[&] { OutlineLevel e; e.value = 0; return Flat(e); }, ""},
      {[&] { PageBreakBefore e; e.value = 1; return Flat(e); }, "w:pageBreakBefore{w:val=true}"},
      {[&] { PageBreakBefore e; e.value = 0; return Flat(e); }, ""},
      {[&] { Bidi e; e.value = 0; return Flat(e); }, "w:bidi{w:val=false}"},
      {[&] { NumberingProperties e; e.instance.value = "3"; return Flat(e); },
       "w:numPr/(w:numId{w:val=3})"},
      {[&] { NumberingProperties e; e.level.value = 0; return Flat(e); },
       "w:numPr/(w:ilvl{w:val=0})"},
      {[&] { Tab e; return Flat(e); }, "w:tab"},  // the tab character of a run
      {[&] { Tab e; e.kind = 5; e.leader = 1; e.position = 2880; return Flat(e); },
       "w:tab{w:val=decimal,w:leader=dot,w:pos=2880}"},
      {[&] {
         // Position may be negative, so x = -20 keeps its sign. The attributes come out in a fixed
         // order, not in the order of assignment: `lines` is set second and written last. The wrap
         // flag adds w:wrap here, but alone, as in the next row, it is not enough to produce a
         // frame.
         FrameProperties e;
         e.dropCap = 1; e.lines = 3; e.hSpace = 144; e.hAnchor = e.vAnchor = 2;
         e.x = -20; e.y = 40; e.width = 300; e.height = 200; e.vSpace = 10; e.wrapAround = true;
         return Flat(e);
       },
       "w:framePr{w:dropCap=drop,w:hAnchor=text,w:vAnchor=text,w:x=-20,w:y=40,w:w=300,w:h=200,"
       "w:hSpace=144,w:vSpace=10,w:wrap=around,w:lines=3}"},
      {[&] { FrameProperties e; e.wrapAround = true; return Flat(e); }, ""},
  });
}

TEST_F(ParagraphElements, LengthsTheSchemaKeepsUnsignedAreNeverNegative) {
  // A negative length becomes 0 and its attribute stays, so the value still counts as set: before
  // = -20 gives w:before=0, not an empty result. Signed values are left alone elsewhere in these
  // tests, such as an indentation left of -2 or a line height of -300.
  ExpectRows({
      {[&] { Spacing e; e.before = -20; e.after = -40; return Flat(e); },
       "w:spacing{w:before=0,w:after=0}"},
      {[&] { Indentation e; e.firstLine = -5; e.hanging = -6; return Flat(e); },
       "w:ind{w:firstLine=0,w:hanging=0}"},
      {[&] { FrameProperties e; e.width = -1000; e.height = -2; e.hSpace = -3; e.vSpace = -4; return Flat(e); },
       "w:framePr{w:w=0,w:h=0,w:hSpace=0,w:vSpace=0}"},
      {[&] { Border e("w:left"); e.style = 3; e.size = 8; e.space = -4; return Flat(e); },
       "w:left{w:sz=8,w:space=0,w:val=single}"},
  });
}

TEST_F(ParagraphElements, BorderAlwaysHasItsRequiredStyle) {
  // The constructor's second argument only moves w:val: first when true, last by default. An unset
  // size differs from size 0, since style 3 alone gives "single" with no w:sz, while size 0 gives
  // "none" and drops the color. A negative size also ends as "none" and is not raised to 0 like a
  // negative space. Only a border with nothing set writes nothing.
  ExpectRows({
      {[&] { Border e("w:top"); e.style = 4; e.size = 6; e.space = 1; e.color = 0xFF0000; return Flat(e); },
       "w:top{w:sz=6,w:space=1,w:color=FF0000,w:val=double}"},
      {[&] { Border e("w:top", true); e.style = 4; e.size = 6; e.space = 1; e.color = 0xFF0000; return Flat(e); },
       "w:top{w:val=double,w:sz=6,w:space=1,w:color=FF0000}"},
      {[&] { Border e("w:top"); e.style = 3; return Flat(e); }, "w:top{w:val=single}"},
      // No line width: no line, whatever else is given.
      {[&] { Border e("w:top"); e.style = 3; e.size = 0; e.color = 0xFF; return Flat(e); }, "w:top{w:val=none}"},
      {[&] { Border e("w:top"); e.style = 3; e.size = -8; return Flat(e); }, "w:top{w:val=none}"},
      // Without a style the edge cannot be drawn.
      {[&] { Border e("w:top"); e.size = 8; e.color = 0xFF; return Flat(e); }, "w:top{w:val=none}"},
      {[&] { Border e("w:top"); return Flat(e); }, ""},
      {[&] { ParagraphBorder e; e.right.style = e.bottom.style = e.left.style = e.top.style = 3; return Flat(e); },
       "w:pBdr/(w:top{w:val=single},w:left{w:val=single},w:bottom{w:val=single},w:right{w:val=single})"},
      {[&] { CellShading e; e.fill = 0x00FF00; return Flat(e); }, "w:shd{w:val=clear,w:fill=00FF00}"},
      {[&] { CellShading e; return Flat(e); }, ""},
  });
}

// Every child set at once shows the schema's order in one line.
ParagraphProperties EveryProperty() {
  ParagraphProperties p;
  // The assignments deliberately follow another order than the output, so the order seen in the
  // result can only come from the writer. Bidi is set first here and is written seventh.
  p.bidi.value = 1;
  p.borders.Edit().top.style = 3;
  p.runProperties.Edit().bold.value = 1;
  p.textAlignment.value = 1;
  p.pageBreakBefore.value = 1;
  p.indentation.left = 720;
  p.spacing.after = 120;
  p.justify.value = 2;
  p.numbering.Edit().level.value = 0;
  // A second Edit() must reach the same numbering object as the first; the expected w:numPr holds
  // both the level 0 and the instance "1".
  p.numbering.Edit().instance.value = "1";
  p.frame.Edit().x = 5;
  Tab tab;
  tab.kind = 0;
  tab.position = 100;
  p.tabs.Edit().items.push_back(tab);
  p.shading.Edit().pattern = 1;
  // Written as 1, because the outline level is stored one higher than its w:val.
  p.outlineLevel.value = 2;
  return p;
}

TEST_F(ParagraphElements, ParagraphPropertiesInSchemaOrder) {
  ParagraphProperties p = EveryProperty();
  EXPECT_EQ(Flat(p),
            "w:pPr/(w:pageBreakBefore{w:val=true},w:framePr{w:x=5},"
            "w:numPr/(w:ilvl{w:val=0},w:numId{w:val=1}),w:pBdr/(w:top{w:val=single}),"
            "w:shd{w:val=solid},w:tabs/(w:tab{w:val=left,w:pos=100}),w:bidi{w:val=true},"
            "w:spacing{w:after=120},w:ind{w:left=720},w:jc{w:val=center},"
            "w:textAlignment{w:val=baseline},w:outlineLvl{w:val=1},w:rPr/(w:b{w:val=true}))");
  // The flags win over values that are still stored: x = 5 and left = 720 remain in `p`, yet
  // w:framePr and w:ind are gone from the second result.
  p.noFrame = p.noIndentation = true;
  // In this form the run properties are left out as well, so the bold set by EveryProperty does
  // not appear.
  p.styleDefinition = true;
  // Style 4 is not registered in this test's document, and the expected line has no w:pStyle.
  p.styleId = 4;
  EXPECT_EQ(Flat(p),
            "w:pPr/(w:pageBreakBefore{w:val=true},"
            "w:numPr/(w:ilvl{w:val=0},w:numId{w:val=1}),w:pBdr/(w:top{w:val=single}),"
            "w:shd{w:val=solid},w:tabs/(w:tab{w:val=left,w:pos=100}),w:bidi{w:val=true},"
            "w:spacing{w:after=120},w:jc{w:val=center},"
            "w:textAlignment{w:val=baseline},w:outlineLvl{w:val=1})");
}

TEST_F(ParagraphElements, WhatMakesParagraphPropertiesSet) {
  // A style number and an outline level do not make the properties set by themselves, though an
  // outline level is written once something else does. Values hidden by noIndentation or noFrame
  // do not count either. Justify 0 does count, because 0 has a name in its table and is written as
  // "left".
  ExpectRows({
      {[&] { ParagraphProperties p; return Flat(p); }, ""},
      {[&] { ParagraphProperties p; p.styleId = 3; p.outlineLevel.value = 1; return Flat(p); }, ""},
      // A page break "off" writes nothing but still makes the properties set.
      {[&] { ParagraphProperties p; p.pageBreakBefore.value = 0; return Flat(p); }, "w:pPr"},
      {[&] { ParagraphProperties p; p.noIndentation = true; p.indentation.left = 1; return Flat(p); }, ""},
      {[&] { ParagraphProperties p; p.noFrame = true; p.frame.Edit().x = 1; return Flat(p); }, ""},
      // An unknown style: the required value is the identifier prefix alone.
      {[&] { ParagraphProperties p; p.styleId = 3; p.justify.value = 0; return Flat(p); },
       "w:pPr/(w:jc{w:val=left})"},  // style 3 is not registered: no w:pStyle
  });
}

TEST_F(ParagraphElements, MarkOfAParagraphStyleThatDropsRunFonts) {
  ParagraphProperties style;
  style.justify.value = 2;
  // The last argument says whether paragraphs of this style keep the fonts of their own run
  // properties. The two styles differ only in it, in number and in name, so it alone explains the
  // differing w:rPr below.
  document.styles.AddParagraphStyle(3, "Keeps", style, true);
  document.styles.AddParagraphStyle(4, "Drops", style, false);
  ParagraphProperties p;
  // One font name is enough for three attributes: w:hAnsi and w:eastAsia are filled from `ascii`
  // when they are not given.
  p.runProperties.Edit().fonts.ascii = "Arial";
  // The size is the control value: it must survive with each of the three style numbers, which
  // shows that only the fonts are dropped and not the whole w:rPr.
  p.runProperties.Edit().size.value = 24;
  p.styleId = 3;
  EXPECT_EQ(Flat(p), "w:pPr/(w:pStyle{w:val=Keeps},w:rPr/(w:rFonts{w:ascii=Arial,w:hAnsi=Arial,"
                     "w:eastAsia=Arial},w:sz{w:val=24}))");
  p.styleId = 4;
  EXPECT_EQ(Flat(p), "w:pPr/(w:pStyle{w:val=Drops},w:rPr/(w:sz{w:val=24}))");
  p.styleId = 5;  // not registered: no w:pStyle, and the font goes as with a style that drops it
  EXPECT_EQ(Flat(p), "w:pPr/(w:rPr/(w:sz{w:val=24}))");
}

TEST_F(ParagraphElements, LevelChildrenInSchemaOrder) {
  Level fresh;
  EXPECT_EQ(Flat(fresh), "w:lvl{w:ilvl=0}/(w:start{w:val=1})");
  Level level;
  // A fresh level already writes a start of 1, so 0 is used here to show that it is kept as a
  // value and not taken for unset.
  level.start.value = 0;
  level.numberFormat.value = 2;
  level.levelText.value = "%1.";
  level.paragraphProperties.indentation.left = 360;
  level.runProperties.size.value = 20;
  EXPECT_EQ(Flat(level), "w:lvl{w:ilvl=0}/(w:start{w:val=0},w:numFmt{w:val=decimal},"
                         "w:lvlText{w:val=%1.},w:pPr/(w:ind{w:left=360}),w:rPr/(w:sz{w:val=20}))");
  Level copy = level;  // a copy owns its own properties
  // The original is changed after the copy was made; if the two shared their properties, the copy
  // would now read 1 and not 360.
  level.paragraphProperties.indentation.left = 1;
  EXPECT_EQ(copy.paragraphProperties.indentation.left, 360);
}

}  // namespace
