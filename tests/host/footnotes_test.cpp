// Footnotes as a host sends them: a run whose first word is the mark brings
// the footnote, paragraphs with the footnote's id bring its text. Which marks
// the consumer numbers itself (and from which start per section) and which
// stay literal text; the mark leaving the run and the footnote's own text;
// footnotes without body, repeated ids and unknown ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "paragraph_support.h"
#include "text_support.h"

using namespace ooxml_test;
using namespace text_test;

namespace {

_LS_OBJID Id(uint32_t n) { return _LS_OBJID{0, 0, n}; }

// A run of the main text that carries footnote `id`'s mark.
void MarkRun(const std::u16string& text, uint32_t id, bool inHyperlink = false) {
  _CHARFORMAT format = CharFormat();
  AddTextRun(text.c_str(), &format, nullptr, -1, Id(id), inHyperlink);
}

// One paragraph of footnote `id`'s text; the host repeats the mark at its start.
void FootnoteText(uint32_t id, const std::u16string& text, int32_t spaceBefore = -1) {
  _PARAGRAPHFORMAT format = paragraph_test::Format();
  format.footnoteId = Id(id);
  if (spaceBefore >= 0) {
    format.mask |= 0x10;
    format.spaceBefore = spaceBefore;
  }
  Paragraph([&] { text_test::Run(text.c_str(), CharFormat()); }, &format);
}

// A body paragraph with one footnote per mark, ids from `firstId`, each
// footnote's text following its paragraph.
void Footnotes(const std::vector<std::u16string>& marks, uint32_t firstId = 1) {
  uint32_t id = firstId;
  for (const std::u16string& mark : marks) {
    Paragraph([&] {
      text_test::Run(u"Text", CharFormat());
      MarkRun(mark, id);
    });
    FootnoteText(id, mark + u" Note.");
    ++id;
  }
}

std::string Numbered(int id) { return "w:footnoteReference{w:id=" + std::to_string(id) + "}"; }
std::string Custom(int id, const std::string& mark) {
  return "w:footnoteReference{w:customMarkFollows=1,w:id=" + std::to_string(id) +
         "},w:t{xml:space=preserve}=\"" + mark + "\"";
}

// The content of the run that holds footnote `id`'s reference.
std::string ReferenceRun(const XmlPart& document, int id) {
  const std::string run = document.FlatOne("//w:r[w:footnoteReference/@w:id='" + std::to_string(id) + "']");
  const size_t open = run.find("/(");
  return open == std::string::npos ? run : run.substr(open + 2, run.size() - open - 3);
}

std::string FootnotePr(const XmlPart& document, int section) {
  return document.FlatOne("(//w:sectPr)[" + std::to_string(section) + "]/w:footnotePr");
}

struct MarkCase {
  const char* what;
  std::vector<std::u16string> marks;
  std::vector<std::string> references;  // content of each reference's run
  std::string footnotePr;               // of the one section, "" for none
};

TEST(Footnotes, MarksAreNumberedWhereAStartReproducesThem) {
  const std::string digits(1000, '9');
  const std::vector<MarkCase> cases = {
      {"one, two, three", {u"1", u"2", u"3"}, {Numbered(1), Numbered(2), Numbered(3)}, ""},
      {"from five", {u"5", u"6"}, {Numbered(1), Numbered(2)},
       "w:footnotePr/(w:numStart{w:val=5})"},
      {"custom first", {u"*", u"1", u"2"}, {Custom(1, "*"), Numbered(2), Numbered(3)}, ""},
      // Offsets 1 and 0 tie with one footnote each: the smaller one wins.
      {"tie to the smaller offset", {u"1", u"*", u"2"}, {Custom(1, "1"), Custom(2, "*"), Numbered(3)},
       "w:footnotePr/(w:numStart{w:val=2})"},
      // A custom mark after the first footnote does not move its start.
      {"custom last", {u"1", u"*"}, {Numbered(1), Custom(2, "*")}, ""},
      {"brackets around digits", {u"(1)", u"[2]", u"3)"}, {Numbered(1), Numbered(2), Numbered(3)}, ""},
      {"a gap in the marks", {u"1", u"2", u"4"}, {Numbered(1), Numbered(2), Custom(3, "4")}, ""},
      {"not numbers", {u"a", u"1a", u"ii"}, {Custom(1, "a"), Custom(2, "1a"), Custom(3, "ii")}, ""},
      {"largest number", {u"2147483647"}, {Numbered(1)},
       "w:footnotePr/(w:numStart{w:val=2147483647})"},
      {"beyond 31 bits", {u"2147483648"}, {Custom(1, "2147483648")}, ""},
      {"a thousand digits", {U16(digits)}, {Custom(1, digits)}, ""},
  };
  for (const MarkCase& c : cases) {
    std::string name = std::string("footnotes_marks_") + c.what + ".docx";
    for (char& ch : name)
      if (ch == ' ' || ch == ',') ch = '_';
    const Docx docx = WriteDocument(name, [&] {
      Section();
      Footnotes(c.marks);
    });
    const XmlPart document = docx.Xml("word/document.xml");
    for (size_t i = 0; i < c.references.size(); ++i)
      EXPECT_EQ(ReferenceRun(document, static_cast<int>(i + 1)), c.references[i]) << c.what << " #" << i + 1;
    EXPECT_EQ(FootnotePr(document, 1), c.footnotePr) << c.what;
  }
}

TEST(Footnotes, EachSectionFindsItsStart) {
  const Docx docx = WriteDocument("footnotes_sections.docx", [] {
    Section();
    Footnotes({u"1", u"2", u"3"});
    Section();  // goes on with the first section's numbers
    Footnotes({u"4", u"5"}, 4);
    Section();  // restarts at 1: no start number gives that after five footnotes
    Footnotes({u"1", u"2"}, 6);
    Section();  // a start of its own
    Footnotes({u"10", u"11"}, 8);
  });
  const XmlPart document = docx.Xml("word/document.xml");
  const std::vector<std::string> references = {
      Numbered(1), Numbered(2), Numbered(3), Numbered(4), Numbered(5),
      Custom(6, "1"), Custom(7, "2"), Numbered(8), Numbered(9)};
  for (size_t i = 0; i < references.size(); ++i)
    EXPECT_EQ(ReferenceRun(document, static_cast<int>(i + 1)), references[i]) << "#" << i + 1;
  EXPECT_EQ(FootnotePr(document, 1), "");
  EXPECT_EQ(FootnotePr(document, 2), "");
  EXPECT_EQ(FootnotePr(document, 3), "");
  // Mark 10 after five numbered footnotes (and two custom marks): the
  // numbering starts from 5.
  EXPECT_EQ(FootnotePr(document, 4), "w:footnotePr/(w:numStart{w:val=5})");
}

TEST(Footnotes, TheMarkLeavesTheRunAndTheFootnotesText) {
  const Docx docx = WriteDocument("footnotes_mark_text.docx", [] {
    Section();
    Paragraph([] {
      text_test::Run(u"Body", CharFormat());
      MarkRun(u"12 and more words", 1);
      MarkRun(u"* star", 2);
    });
    FootnoteText(1, u"12 First note.");
    FootnoteText(2, u"\t* Star note.");
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(ReferenceRun(document, 1), Numbered(1) + ",w:t{xml:space=preserve}=\" and more words\"");
  EXPECT_EQ(ReferenceRun(document, 2), Custom(2, "*") + ",w:t{xml:space=preserve}=\" star\"");
  EXPECT_EQ(FootnotePr(document, 1), "w:footnotePr/(w:numStart{w:val=12})");
  const XmlPart footnotes = docx.Xml("word/footnotes.xml");
  EXPECT_EQ(footnotes.FlatOne("//w:footnote[@w:id=1]/w:p/w:r"),
            "w:r/(w:footnoteRef,w:t{xml:space=preserve}=\" First note.\")");
  EXPECT_EQ(footnotes.FlatOne("//w:footnote[@w:id=2]/w:p/w:r"),
            "w:r/(w:t{xml:space=preserve}=\"*\",w:t{xml:space=preserve}=\" Star note.\")");
}

TEST(Footnotes, NumberedFootnotesWriteTheirOwnMark) {
  const Docx docx = WriteDocument("footnotes_own_mark.docx", [] {
    Section();
    Paragraph([] { MarkRun(u"1", 1); });
    FootnoteText(1, u"1 Note with space before.", 240);
  });
  const XmlPart footnotes = docx.Xml("word/footnotes.xml");
  EXPECT_EQ(footnotes.FlatOne("//w:footnote[@w:id=1]/w:p/w:r"),
            "w:r/(w:footnoteRef,w:t{xml:space=preserve}=\" Note with space before.\")");
  // A footnote's paragraph has no space before, whatever its format says.
  EXPECT_EQ(footnotes.Value("//w:footnote[@w:id=1]/w:p/w:pPr/w:spacing/@w:before"), "0");
  EXPECT_EQ(docx.Xml("word/document.xml").FlatOne("//w:p/w:r"), "w:r/(" + Numbered(1) + ")");
}

TEST(Footnotes, WithoutBodyTheReferenceIsNotWritten) {
  const Docx docx = WriteDocument("footnotes_without_body.docx", [] {
    Section();
    Paragraph([] {
      MarkRun(u"7 rest", 1);
      MarkRun(u"   ", 2);  // no mark at all
    });
    FootnoteText(2, u"Note without mark.");
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Flat(kBodyParagraphs + std::string("/w:r")),
            (std::vector<std::string>{"w:r/(w:t{xml:space=preserve}=\" rest\")",
                                      "w:r/(w:footnoteReference{w:customMarkFollows=1,w:id=2})"}));
  const XmlPart footnotes = docx.Xml("word/footnotes.xml");
  // A story holds a paragraph, also when the footnote's text never came.
  EXPECT_EQ(footnotes.FlatOne("//w:footnote[@w:id=1]"), "w:footnote{w:id=1}/(w:p)");
  EXPECT_EQ(footnotes.Count("//w:footnote[@w:id=2]/w:p"), 1);
}

TEST(Footnotes, IdsFindTheFirstFootnoteOnly) {
  const Docx docx = WriteDocument("footnotes_ids.docx", [] {
    Section();
    Paragraph([] {
      MarkRun(u"1", 1);
      MarkRun(u"2", 1);  // the same id again: a second footnote, never found
    });
    FootnoteText(1, u"1 Note.");
    FootnoteText(9, u"No footnote has this id.");
    // A run dropped for want of a paragraph still made its footnote; its
    // text finds it, but nothing in the body refers to it.
    MarkRun(u"3", 3);
    FootnoteText(3, u"3 Orphan.");
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Count("//w:footnoteReference"), 1);
  EXPECT_EQ(ReferenceRun(document, 1), Numbered(1));
  EXPECT_EQ(document.Value(BodyParagraph(2)), "No footnote has this id.");
  const XmlPart footnotes = docx.Xml("word/footnotes.xml");
  EXPECT_EQ(footnotes.Count("//w:footnote[@w:id=1]/w:p"), 1);
  EXPECT_EQ(footnotes.FlatOne("//w:footnote[@w:id=2]"), "w:footnote{w:id=2}/(w:p)");
  EXPECT_EQ(footnotes.FlatOne("//w:footnote[@w:id=3]/w:p/w:r"),
            "w:r/(w:footnoteRef,w:t{xml:space=preserve}=\" Orphan.\")");
}

TEST(Footnotes, AMarkInsideAFootnotesText) {
  const Docx docx = WriteDocument("footnotes_in_footnote.docx", [] {
    Section();
    Paragraph([] { MarkRun(u"1", 1); });
    _PARAGRAPHFORMAT format = paragraph_test::Format();
    format.footnoteId = Id(1);
    Paragraph([] {
      text_test::Run(u"1 Outer", CharFormat());
      MarkRun(u"2", 2);
    }, &format);
    FootnoteText(2, u"2 Inner.");
  });
  const XmlPart footnotes = docx.Xml("word/footnotes.xml");
  EXPECT_EQ(footnotes.Count("//w:footnote[@w:id=1]//w:footnoteReference[@w:id=2]"), 1);
  EXPECT_EQ(footnotes.Value("//w:footnote[@w:id=2]"), " Inner.");
}

TEST(Footnotes, TextInsideAnOpenParagraphReturnsToIt) {
  // The host may send the footnote's text while the paragraph of its mark is
  // still open: closing the footnote's paragraph closes the footnote too.
  const Docx docx = WriteDocument("footnotes_nested.docx", [] {
    Section();
    AddParagraph(nullptr);
    text_test::Run(u"Before", CharFormat());
    MarkRun(u"1", 1);
    FootnoteText(1, u"1 Inside.");
    text_test::Run(u" after.", CharFormat());
    ExitParagraph();
    Paragraph([] { text_test::Run(u"Next paragraph.", CharFormat()); });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Count(kBodyParagraphs), 2);
  EXPECT_EQ(document.Value(BodyParagraph(1)), "Before after.");
  EXPECT_EQ(docx.Xml("word/footnotes.xml").Value("//w:footnote[@w:id=1]"), " Inside.");
}

TEST(Footnotes, AFootnoteRunClearsTheCurrentHyperlink) {
  const Docx docx = WriteDocument("footnotes_hyperlink.docx", [] {
    Section();
    _HYPERLINKFORMAT link{u"https://example.com/", 0};
    AddHyperLink(&link);
    Paragraph([] {
      _CHARFORMAT format = CharFormat();
      AddTextRun(u"linked", &format, nullptr, -1, _LS_OBJID{}, true);
      MarkRun(u"1", 1, true);
      AddTextRun(u"not linked", &format, nullptr, -1, _LS_OBJID{}, true);
    });
    FootnoteText(1, u"1 Note.");
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Count("//w:hyperlink"), 1);
  EXPECT_EQ(document.Value("//w:hyperlink"), "linked");
}

}  // namespace
