// Tables in the containers that the host's header, footer and footnote calls
// put on the insertion stack. Those calls are made elsewhere; here the part
// is pushed on the stack as they push it, and the table calls run on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "interface/library_state.h"
#include "ooxmlwriter/ooxmlwriter.h"

using namespace ooxml;
using ooxml_test::XmlPart;

namespace {

// A one-cell table with 100 twips above and 300 below, holding `text`.
void SpacedTable(const char16_t* text) {
  const int32_t widths[] = {4000};
  _TABLEFORMAT table{};
  table.columnCount = 1;
  table.columnWidths = widths;
  table.justification = -1;
  table.spaceBefore = 100;
  AddTable(&table);
  _TABLECELLFORMAT cell{};
  cell.width = cell.verticalAlign = cell.textDirection = -1;
  cell.shadingColor = 0xFF000000u;
  _TABLEROWFORMAT row{0, -1, 1, &cell};
  AddTableRow(&row);
  AddParagraph(nullptr);
  _CHARFORMAT format{};
  format.fontName = u"";
  AddTextRun(text, &format, nullptr, -1, _LS_OBJID{}, false);
  ExitParagraph();
  ExitCell();
  ExitTable(300);
}

TEST(TableContainers, HeadersAndFootersTakeTablesAndTheirSpacers) {
  const ooxml_test::Docx docx = ooxml_test::WriteDocument("tables_header_footer.docx", [] {
    _SECTIONFORMAT format{};
    format.pageWidth = 12240;
    format.pageHeight = 15840;
    format.textDirection = format.sectionStart = -1;
    AddSection(&format);
    WordProcessingMLDocument& document = Document();
    Section& section = *document.LastSection();

    WordProcessingMLHeader& header = document.headers.emplace_back(0);
    section.AppendHeaderReference(0, header.relationshipId);
    Stack().push_back(&header);
    SpacedTable(u"in the header");
    StackPop();

    WordProcessingMLFooter& footer = document.footers.emplace_back(0);
    section.AppendFooterReference(0, footer.relationshipId);
    Stack().push_back(&footer);
    SpacedTable(u"in the footer");
    StackPop();
  });
  const std::string spacers =
      "w:p/(w:pPr/(w:spacing{w:before=80,w:after=0,w:line=20,w:lineRule=exact})),"
      "w:p/(w:pPr/(w:spacing{w:before=0,w:after=280,w:line=20,w:lineRule=exact}))";
  for (const auto& [part, text] : {std::pair{"word/headerhId0.xml", "in the header"},
                                   std::pair{"word/footerfId0.xml", "in the footer"}}) {
    const XmlPart xml = docx.Xml(part);
    // The spacer above, the table, the spacer below, directly in the part.
    EXPECT_EQ(xml.Count("/*/*"), 3) << part;
    EXPECT_EQ(xml.Count("/*/w:tbl"), 1) << part;
    EXPECT_EQ(xml.FlatOne("/*/*[1]") + "," + xml.FlatOne("/*/*[3]"), spacers) << part;
    EXPECT_EQ(xml.Value("/*/w:tbl/w:tr/w:tc/w:p"), text) << part;
  }
  EXPECT_EQ(docx.Xml("word/document.xml").Count("//w:tbl"), 0);
}

// A table opened while a footnote is on top goes into the footnote's
// content, and its spacers with it: to be shown here once footnote elements
// exist.

}  // namespace
