// A table in a footnote. The host's calls never leave a footnote on top of
// the insertion stack between two calls (the footnote's paragraph covers it
// until ExitParagraph takes both), so the footnote is pushed here as
// AddParagraph pushes it, and the table calls run on top of it.
#include <gtest/gtest.h>

#include <string>

#include "docx.h"
#include "table_records.h"
#include "interface/session.h"
#include "ooxmlwriter/ooxmlwriter.h"

using namespace ooxml;
using ooxml_test::XmlPart;

namespace {

constexpr _LS_OBJID kFootnoteId{0, 0, 1};

// A paragraph of one run. `markOf`: the footnote whose mark the run carries;
// `textOf`: the footnote whose text the paragraph is.
void TextParagraph(const char16_t* text, _LS_OBJID markOf = {}, _LS_OBJID textOf = {}) {
  _PARAGRAPHFORMAT paragraph{};
  paragraph.breakKind = 2;
  paragraph.footnoteId = textOf;
  AddParagraph(&paragraph);
  _CHARFORMAT format{};
  format.fontName = u"";
  AddTextRun(text, &format, nullptr, -1, markOf, false);
  ExitParagraph();
}

TEST(TableContainers, FootnoteTakesTablesAndTheirSpacers) {
  const ooxml_test::Docx docx = ooxml_test::WriteDocument("tables_footnote.docx", [] {
    _SECTIONFORMAT section{};
    section.pageWidth = 12240;
    section.pageHeight = 15840;
    section.topMargin = section.bottomMargin = section.leftMargin = section.rightMargin = 1440;
    section.textDirection = section.sectionStart = -1;
    AddSection(&section);
    TextParagraph(u"1", kFootnoteId);
    TextParagraph(u"1 Note.", {}, kFootnoteId);
    InsertionStack& stack = CurrentSession().stack;
    stack.Push(StackEntry::Of(Document().footnotes.FootnoteForParagraph(kFootnoteId)));
    ooxml_test::OneCellTable(4000, 100, 300, [] { TextParagraph(u"in the footnote"); });
    stack.Pop();
  });
  const XmlPart footnotes = docx.Xml("word/footnotes.xml");
  const std::string note = "//w:footnote[@w:id='1']";
  // The text, the spacer above, the table, the spacer below.
  ASSERT_EQ(footnotes.Count(note + "/*"), 4);
  EXPECT_EQ(footnotes.FlatOne(note + "/*[2]/w:pPr/w:spacing"),
            "w:spacing{w:before=80,w:after=0,w:line=20,w:lineRule=exact}");
  EXPECT_EQ(footnotes.Value(note + "/*[3]/w:tr/w:tc/w:p"), "in the footnote");
  EXPECT_EQ(footnotes.FlatOne(note + "/*[4]/w:pPr/w:spacing"),
            "w:spacing{w:before=0,w:after=280,w:line=20,w:lineRule=exact}");
  EXPECT_EQ(docx.Xml("word/document.xml").Count("//w:tbl"), 0);
}

}  // namespace
