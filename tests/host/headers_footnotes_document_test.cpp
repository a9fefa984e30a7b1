// A document the way a host replays one: three pages, a header, a footer
// with "Page " and a page number field, a footnote on each page and links in
// the body, the footer and a footnote. tests/consumers/test_headers_footnotes.py
// reads it back with real consumers.
#include <gtest/gtest.h>

#include <string>

#include "docx.h"
#include "paragraph_support.h"
#include "text_support.h"

using namespace ooxml_test;
using namespace text_test;

namespace {

constexpr const char* kFile = "headers_footnotes_pages.docx";

_CHARFORMAT Font(int32_t hundredthsOfPoint) {
  _CHARFORMAT format = CharFormat(u"Liberation Serif");
  format.mask = 0x1;
  format.fontSize = hundredthsOfPoint;
  return format;
}

void Text(const std::u16string& text, bool inHyperlink = false, int32_t size = 1200) {
  _CHARFORMAT format = Font(size);
  AddTextRun(text.c_str(), &format, nullptr, -1, _LS_OBJID{}, inHyperlink);
}

void Link(const std::u16string& url, uint32_t location) {
  _HYPERLINKFORMAT link{url.c_str(), location};
  AddHyperLink(&link);
}

// A page of body text with the mark of footnote `n`, then the footnote's text.
void Page(int n, bool pageBreak, const std::u16string& footnoteText) {
  _PARAGRAPHFORMAT format = paragraph_test::Format();
  if (pageBreak) {
    format.mask = 0x100;
    format.breakKind = 0;
  }
  const std::u16string number = U16(std::to_string(n));
  AddParagraph(&format);
  Text(u"Body text of page " + number + u".");
  _CHARFORMAT mark = Font(1200);
  mark.mask |= 0x10;
  mark.verticalAlign = 3;  // superscript
  AddTextRun(number.c_str(), &mark, nullptr, -1, _LS_OBJID{0, 0, static_cast<uint32_t>(n)}, false);
  ExitParagraph();

  _PARAGRAPHFORMAT note = paragraph_test::Format();
  note.footnoteId = _LS_OBJID{0, 0, static_cast<uint32_t>(n)};
  AddParagraph(&note);
  Text(number + u" " + footnoteText, false, 1000);
  if (n == 2) {
    Link(u"https://example.org/footnote-target", 0);
    Text(u" Footnote link", true, 1000);
  }
  ExitParagraph();
}

}  // namespace

TEST(HeadersFootnotesDocument, ThreePagesWithFooterFootnotesAndLinks) {
  const Docx docx = WriteDocument(kFile, [] {
    _SECTIONFORMAT section{};
    section.pageWidth = 12240;
    section.pageHeight = 15840;
    section.sectionStart = -1;
    section.textDirection = -1;
    section.columnCount = 1;
    section.topMargin = section.bottomMargin = section.leftMargin = section.rightMargin = 1440;
    AddSection(&section);
    SetEndSection();

    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    Paragraph([] { Text(u"Running header"); });
    ExitHeader();

    AddFooter(LE_WHEREVISIBLE_DEFAULT);
    AddParagraph(nullptr);
    Text(u"Page ");
    _CHARFORMAT field = Font(1200);
    AddFieldCode(LE_FIELDCODE_PAGE, &field);
    Text(u" ");
    Link(u"https://example.org/footer-target", 2);
    Text(u"Footer link", true);
    ExitParagraph();
    ExitFooter();

    // A target that needs escaping in its relationship part, with a control
    // character that cannot go there at all.
    Link(U16("https://example.org/body target?q=\"quoted\"&lt=<a>&caf\xC3\xA9=\xE2\x82\xAC") +
             char16_t(0x01),
         0);
    AddParagraph(nullptr);
    Text(u"Body link", true);
    ExitParagraph();

    Page(1, false, u"First footnote text.");
    Page(2, true, u"Second footnote text.");
    Page(3, true, u"Third footnote text.");
  });
  EXPECT_EQ(docx.Xml("word/document.xml").Count("//w:footnoteReference"), 3);
  EXPECT_EQ(docx.Xml("word/footerfId0.xml").Count("//w:instrText"), 1);
  EXPECT_EQ(docx.Xml("word/_rels/footnotes.xml.rels").Count("//rel:Relationship"), 1);
}
