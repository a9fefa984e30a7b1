// Paragraphs on the insertion stack: where they go, what closes them, line
// breaks, the paragraph mark's format, right-to-left runs, paragraph styles
// that take the runs' fonts, and the drop cap split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "text_support.h"

using namespace ooxml_test;
using namespace text_test;

namespace {

// Drives the writer through calls that share one open document and a stack of open elements, then
// checks where paragraphs and runs ended up. AddParagraph opens an element, runs and SetNewLine
// act on the innermost paragraph, and ExitParagraph closes it. Misplaced calls must leave the
// stack usable, so several tests write something afterwards and look for it. The drop cap tests
// also follow the host's own record, which the writer changes while it splits a paragraph.
_CHARFORMAT Bold() {
  _CHARFORMAT format = CharFormat();
  format.mask = 0x2;
  format.fontStyle = 1;
  return format;
}

TEST(Paragraphs, EmptyParagraphIsWrittenBare) {
  const Docx docx = WriteDocument("paragraphs_empty.docx", [] {
    Section();
    Paragraph([] {});
  });
  EXPECT_EQ(docx.Xml("word/document.xml").Flat(kBodyParagraphs), std::vector<std::string>{"w:p"});
}

TEST(Paragraphs, ParagraphWithoutContainerKeepsTheStackBalanced) {
  const Docx docx = WriteDocument("paragraphs_no_container.docx", [] {
    Section();
    AddParagraph(nullptr);
    text_test::Run(u"outer ", CharFormat());
    // A paragraph is no container: the inner one and its run are dropped,
    // and its ExitParagraph closes only it.
    Paragraph([] { text_test::Run(u"inner", CharFormat()); });
    // Lands in the outer paragraph only if the inner exit did not close it; the count of two runs
    // below also proves that "inner" was dropped.
    text_test::Run(u"again", CharFormat());
    ExitParagraph();
    Paragraph([] { text_test::Run(u"next", CharFormat()); });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  ASSERT_EQ(document.Count(kBodyParagraphs), 2);
  EXPECT_EQ(document.Count(BodyParagraph(1) + "/w:r"), 2);
  EXPECT_EQ(document.Value(BodyParagraph(1) + "/w:r[2]/w:t"), "again");
  EXPECT_EQ(document.Value(BodyParagraph(2) + "/w:r/w:t"), "next");
}

// Surplus exits are ignored. Had one closed the section, the following paragraph would have had no
// container and been dropped.
TEST(Paragraphs, ExitWithoutParagraphLeavesTheSection) {
  const Docx docx = WriteDocument("paragraphs_extra_exit.docx", [] {
    Section();
    ExitParagraph();
    ExitParagraph();
    Paragraph([] { text_test::Run(u"still in the section", CharFormat()); });
  });
  EXPECT_EQ(docx.Xml("word/document.xml").Count("//w:body/w:p/w:r"), 1);
}

// The calls take no document handle, so this relies on earlier tests in the process having left
// none open.
TEST(Paragraphs, NoDocumentNoCall) {
  // Without an open document every call fails the same way.
  EXPECT_TRUE(ThrowsZanErr([] { AddParagraph(nullptr); }));
  EXPECT_TRUE(ThrowsZanErr([] { text_test::Run(u"x", CharFormat()); }));
}

TEST(Paragraphs, NewLineAddsOneBreakToTheLastRun) {
  const Docx docx = WriteDocument("paragraphs_new_line.docx", [] {
    Section();
    Paragraph([] {
      SetNewLine();  // no run yet: nothing
      text_test::Run(u"first", CharFormat());
      SetNewLine();
      // A repeated call adds nothing: a run that already ends in a break does not get a second
      // one.
      SetNewLine();
      text_test::Run(u"second", CharFormat());
      SetNewLine();
    });
    SetNewLine();  // no paragraph: nothing
  });
  EXPECT_EQ(docx.Xml("word/document.xml").FlatOne(kBodyParagraphs),
            "w:p/(w:r/(w:t{xml:space=preserve}=\"first\",w:br),w:r/(w:t{xml:space=preserve}=\"second\",w:br))");
}

// The two flags together give the run a single w:br, and SetNewLine sees it and adds none. The tab
// run has no such break, so it gets one.
TEST(Paragraphs, NewLineAfterABreakFlagAddsNone) {
  const Docx docx = WriteDocument("paragraphs_new_line_after_flag.docx", [] {
    Section();
    Paragraph([] {
      _CHARFORMAT format = CharFormat();
      format.lineFlags = 0x1;
      format.wordFlags = 0x2;
      text_test::Run(u"end", format);
      SetNewLine();
      text_test::Run(u"\t", CharFormat());  // content is empty: the break goes after the tab
      SetNewLine();
    });
  });
  EXPECT_EQ(docx.Xml("word/document.xml").FlatOne(kBodyParagraphs),
            "w:p/(w:r/(w:t{xml:space=preserve}=\"end\",w:br),w:r/(w:tab,w:br))");
}

// An empty run yields no w:r; its format goes to the paragraph mark, in w:pPr/w:rPr.
TEST(Paragraphs, EmptyRunFormatsTheParagraphMark) {
  const Docx docx = WriteDocument("paragraphs_mark.docx", [] {
    Section();
    Paragraph([] {
      text_test::Run(u"", Bold());
      text_test::Run(u"text", CharFormat());
    });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.FlatOne("//w:body/w:p/w:pPr/w:rPr"), "w:rPr/(w:b{w:val=true})");
  EXPECT_EQ(document.Count("//w:body/w:p/w:r"), 1);
}

TEST(Paragraphs, RightToLeftRunMakesTheParagraphBidirectional) {
  const Docx docx = WriteDocument("paragraphs_bidi.docx", [] {
    Section();
    _CHARFORMAT rtl = CharFormat();
    rtl.mask = 0x400;
    rtl.direction = 2;
    Paragraph([&] { text_test::Run(u"\u05E9\u05DC\u05D5\u05DD", rtl); });
    Paragraph([] { text_test::Run(u"ltr", CharFormat()); });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.FlatOne(BodyParagraph(1) + "/w:pPr/w:bidi"), "w:bidi{w:val=true}");
  EXPECT_EQ(document.Count(BodyParagraph(2) + "/w:pPr"), 0);
}

TEST(Paragraphs, StyleWithoutRunFontsTakesTheMainFont) {
  // Paragraph style 3 is not registered: its runs and mark lose the main
  // font (and with it the complex-script properties).
  const Docx docx = WriteDocument("paragraphs_style_fonts.docx", [] {
    Section();
    _PARAGRAPHFORMAT styled{};
    styled.styleId = 3;
    _CHARFORMAT rtlBold = CharFormat(u"Arial");
    rtlBold.mask = 0x2 | 0x400;
    rtlBold.fontStyle = 1;
    rtlBold.direction = 2;
    Paragraph([&] {
      text_test::Run(u"styled", rtlBold);
      // With the font taken away nothing is left to write, so this run has no w:rPr, while the run
      // above keeps its bold and direction.
      text_test::Run(u"only a font", CharFormat(u"Arial"));
    }, &styled);
    Paragraph([&] { text_test::Run(u"own font", CharFormat(u"Arial")); });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Flat(BodyParagraph(1) + "/w:r"),
            (std::vector<std::string>{
                "w:r/(w:rPr/(w:b{w:val=true},w:rtl{w:val=true}),w:t{xml:space=preserve}=\"styled\")",
                "w:r/(w:t{xml:space=preserve}=\"only a font\")"}));
  EXPECT_EQ(document.FlatOne(BodyParagraph(2) + "/w:r/w:rPr"),
            "w:rPr/(w:rFonts{w:ascii=Arial,w:hAnsi=Arial,w:eastAsia=Arial})");
}

_PARAGRAPHFORMAT DropCapFormat() {
  _PARAGRAPHFORMAT format{};
  format.dropCap = 1;
  format.dropCapLines = 3;
  format.dropCapDistance = 100;
  format.dropCapFontSize = 7200;
  return format;
}

// The first run with text becomes a framed paragraph of its own, and the writer opens a second
// paragraph for the rest. One AddParagraph and one ExitParagraph thus give two paragraphs, three
// with the one after.
TEST(Paragraphs, DropCapLetterSplitsTheParagraph) {
  _PARAGRAPHFORMAT format = DropCapFormat();
  const Docx docx = WriteDocument("paragraphs_drop_cap.docx", [&] {
    Section();
    AddParagraph(&format);
    _CHARFORMAT sized = CharFormat();
    sized.mask = 0x1;
    sized.fontSize = 1200;
    text_test::Run(u"", sized);  // an empty run before the letter is dropped
    AddTextRun(u"D", &sized, &format, -1, _LS_OBJID{}, false);
    // The same record is passed again, but by now its noDropCap is 1, so "rop" and "ped" stay
    // together in the second paragraph.
    AddTextRun(u"rop", &sized, &format, -1, _LS_OBJID{}, false);
    AddTextRun(u"ped", &sized, &format, -1, _LS_OBJID{}, false);
    ExitParagraph();
    Paragraph([] { text_test::Run(u"after", CharFormat()); });
  });
  // The host's record now describes the rest of the paragraph.
  EXPECT_EQ(format.noDropCap, 1);
  // It was 0, a page break, before the split; 2 keeps the rest from asking for a break again.
  EXPECT_EQ(format.breakKind, 2u);

  const XmlPart document = docx.Xml("word/document.xml");
  ASSERT_EQ(document.Count(kBodyParagraphs), 3);
  EXPECT_EQ(document.Value(BodyParagraph(1) + "/w:pPr/w:framePr/@w:dropCap"), "drop");
  // The letter's size comes from the drop cap, 7200 / 50 = 144, not from the run's 1200, which
  // would give 24.
  EXPECT_EQ(document.Flat(BodyParagraph(1) + "/w:r"),
            std::vector<std::string>{"w:r/(w:rPr/(w:sz{w:val=144}),w:t{xml:space=preserve}=\"D\")"});
  EXPECT_EQ(document.Count(BodyParagraph(2) + "/w:pPr/w:framePr"), 0);
  EXPECT_EQ(document.Count(BodyParagraph(2) + "/w:r"), 2);
  EXPECT_EQ(document.Value(BodyParagraph(2) + "/w:r[1]/w:t"), "rop");
  EXPECT_EQ(document.Value(BodyParagraph(3) + "/w:r/w:t"), "after");
}

// The letter run must come with the paragraph record, because the split has to update it. Without
// it the run throws and the document is lost, so generating it fails too.
TEST(Paragraphs, DropCapLetterNeedsItsParagraphFormat) {
  ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("paragraphs_drop_cap_failed.docx")).c_str()));
  Section();
  _PARAGRAPHFORMAT format = DropCapFormat();
  AddParagraph(&format);
  EXPECT_TRUE(ThrowsZanErr([] { text_test::Run(u"D", CharFormat()); }));
  EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); }));
}

}  // namespace
