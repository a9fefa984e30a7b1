// Tables as a host sends them: the grid and the table properties, rows and
// the cell records, the order in which cells are opened, vertical merges,
// the spacer paragraphs above and below, nesting, tables without a
// container, and records the library must refuse.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "docx.h"
#include "text_support.h"

using namespace ooxml_test;
using namespace text_test;

namespace {

constexpr const char* kDocument = "word/document.xml";
// The four edges of a cell record left at style 0, width 0: no line.
constexpr const char* kNoLines =
    "w:tcBorders/(w:top{w:val=none},w:left{w:val=none},w:bottom{w:val=none},w:right{w:val=none})";
// What every table made by AddTable carries in its properties.
constexpr const char* kLayoutAndMargins =
    "w:tblLayout{w:type=fixed},w:tblCellMar/(w:left{w:w=0,w:type=dxa},w:right{w:w=0,w:type=dxa})";

// A cell covering grid column `column` whose content is given in row `row`;
// no width, alignment, direction or background, and no border lines.
_TABLECELLFORMAT CellFormat(int32_t column, int32_t row) {
  // The zeroed record has border style 0 with width 0, which draws no line. The fields set below
  // need other values because their zero has a meaning: alignment 0 is "top", direction 0 is
  // "lrTb" and colour 0 is black shading. A cell whose startRow and startColumn name its own place
  // is opened for content; a test that changes either one gets a covered cell.
  _TABLECELLFORMAT cell{};
  cell.startRow = row;
  cell.firstColumn = cell.lastColumn = cell.startColumn = column;
  cell.width = -1;
  cell.verticalAlign = -1;
  cell.textDirection = -1;
  cell.shadingColor = 0xFF000000u;
  return cell;
}

// The record points into the caller's vector, so the vector must outlive each use of the record.
// Justification starts at -1 because 0 would already write "left".
_TABLEFORMAT TableFormat(const std::vector<int32_t>& widths) {
  _TABLEFORMAT table{};
  table.columnCount = static_cast<int32_t>(widths.size());
  table.columnWidths = widths.data();
  table.justification = -1;
  return table;
}

// A braced list passed here lives until the call ends, which covers the pointer that the record
// holds during AddTable.
void OpenTable(const std::vector<int32_t>& widths) {
  _TABLEFORMAT table = TableFormat(widths);
  AddTable(&table);
}

// The cells are taken by value so that the row record can point at a modifiable array. Afterwards
// the first cell with content is open, and the caller owes one ExitCell for each cell that has
// content. Height -1 leaves the height out.
void Row(int32_t rowIndex, std::vector<_TABLECELLFORMAT> cells, int32_t height = -1) {
  _TABLEROWFORMAT row{rowIndex, height, static_cast<int32_t>(cells.size()), cells.data()};
  AddTableRow(&row);
}

// One paragraph of text, then the cell is closed.
void CellText(const char16_t* text) {
  Paragraph([&] { text_test::Run(text, CharFormat()); });
  ExitCell();
}

// A rows × columns table of one-column cells; `fill(row, column)` gives each
// cell its content and closes it.
void PlainTable(int32_t rows, int32_t columns, const std::function<void(int32_t, int32_t)>& fill,
                int32_t spaceAfter = 0) {
  // Each column is 1000 wide, whatever the table is for.
  OpenTable(std::vector<int32_t>(static_cast<size_t>(columns), 1000));
  for (int32_t r = 0; r < rows; ++r) {
    std::vector<_TABLECELLFORMAT> cells;
    for (int32_t c = 0; c < columns; ++c) cells.push_back(CellFormat(c, r));
    // The whole row is announced before any content. The fills then follow in column order,
    // because each ExitCell inside them opens the next cell; a fill that does not close exactly
    // one cell shifts the text of those after it.
    Row(r, cells);
    for (int32_t c = 0; c < columns; ++c) fill(r, c);
  }
  ExitTable(spaceAfter);
}

// The names of the body's blocks in order, without the paragraph that
// carries the last section's properties.
std::vector<std::string> BodyBlocks(const XmlPart& document) {
  // The section's properties can stand directly in the body or inside a paragraph, and both forms
  // are left out.
  const std::string blocks = "/w:document/w:body/*[not(self::w:sectPr) and not(w:pPr/w:sectPr)]";
  std::vector<std::string> names;
  // XPath positions start at 1, and name() answers for one node at a time, so the blocks are asked
  // one by one.
  for (int i = 1; i <= document.Count(blocks); ++i)
    names.push_back(document.Value("name((" + blocks + ")[" + std::to_string(i) + "])"));
  return names;
}

// "r0c1" and the like: a row mark and number, a column mark and number.
std::u16string CellName(int32_t row, int32_t column, char rowMark = 'r', char columnMark = 'c') {
  // The marks can be changed so that a nested table's cells are told apart from those of the table
  // around it.
  std::string name(1, rowMark);
  name += std::to_string(row);
  name += columnMark;
  name += std::to_string(column);
  return U16(name);
}

TEST(Tables, SmallTableInASection) {
  const Docx docx = WriteDocument("tables_small.docx", [] {
    Section();
    PlainTable(2, 2, [](int32_t r, int32_t c) { CellText(CellName(r, c).c_str()); });
  });
  // The fragment stops inside the quoted text. Each use adds the text, the closing quote and three
  // parentheses for run, paragraph and cell; the last cell of a row needs one more, and the last
  // of the table another.
  const std::string cell = "w:tc/(w:tcPr/(" + std::string(kNoLines) + "),w:p/(w:r/(w:t{xml:space=preserve}=\"";
  EXPECT_EQ(docx.Xml(kDocument).FlatOne("//w:body/w:tbl"),
            "w:tbl/(w:tblPr/(" + std::string(kLayoutAndMargins) +
                "),w:tblGrid/(w:gridCol{w:w=1000},w:gridCol{w:w=1000}),"
                "w:tr/(" + cell + "r0c0\")))," + cell + "r0c1\")))),"
                "w:tr/(" + cell + "r1c0\")))," + cell + "r1c1\")))))");
}

TEST(Tables, TableProperties) {
  // Each case edits a record that starts out with nothing given, so the expected text shows the
  // effect of that edit alone.
  struct Case {
    std::string what;
    std::function<void(_TABLEFORMAT&)> edit;
    std::string expected;  // the children of "w:tblPr" before the layout
  };
  const std::vector<Case> cases = {
      {"nothing given", [](_TABLEFORMAT&) {}, ""},
      {"left", [](_TABLEFORMAT& f) { f.justification = 0; }, "w:jc{w:val=left},"},
      {"left too", [](_TABLEFORMAT& f) { f.justification = 1; }, "w:jc{w:val=left},"},
      {"centred", [](_TABLEFORMAT& f) { f.justification = 2; }, "w:jc{w:val=center},"},
      {"right", [](_TABLEFORMAT& f) { f.justification = 3; }, "w:jc{w:val=right},"},
      // Tables have no justified alignment in the schema.
      {"justified", [](_TABLEFORMAT& f) { f.justification = 4; }, ""},
      {"outside the table", [](_TABLEFORMAT& f) { f.justification = 5; }, ""},
      {"indent", [](_TABLEFORMAT& f) { f.indent = 360; }, "w:tblInd{w:w=360,w:type=dxa},"},
      {"no negative indent", [](_TABLEFORMAT& f) { f.indent = -360; }, ""},
      {"centred and indented", [](_TABLEFORMAT& f) { f.justification = 2; f.indent = 1; },
       "w:jc{w:val=center},w:tblInd{w:w=1,w:type=dxa},"},
  };
  // All cases share one document, one table each, so the n-th "w:tblPr" found belongs to the n-th
  // case.
  const Docx docx = WriteDocument("tables_properties.docx", [&] {
    Section();
    const std::vector<int32_t> widths{2000};
    for (const Case& c : cases) {
      _TABLEFORMAT table = TableFormat(widths);
      c.edit(table);
      AddTable(&table);
      Row(0, {CellFormat(0, 0)});
      CellText(U16(c.what).c_str());
      ExitTable(0);
      // Tables that follow each other directly would merge into one.
      Paragraph([] {});
    }
  });
  const std::vector<std::string> written = docx.Xml(kDocument).Flat("//w:tblPr");
  // Stops the test on a mismatch, since the loop below uses one index for both lists.
  ASSERT_EQ(written.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(written[i], "w:tblPr/(" + cases[i].expected + kLayoutAndMargins + ")") << cases[i].what;
}

TEST(Tables, RightToLeftSectionMirrorsItsTables) {
  const Docx docx = WriteDocument("tables_right_to_left.docx", [] {
    // Width 12240 and height 15840 are 8.5 by 11 inches at 1440 to the inch.
    _SECTIONFORMAT section{};
    section.pageWidth = 12240;
    section.pageHeight = 15840;
    // The direction is given to the section and nothing is set in the table record, yet the table
    // must come out with "w:bidiVisual".
    section.textDirection = 2;
    AddSection(&section);
    PlainTable(1, 2, [](int32_t, int32_t c) { CellText(c == 0 ? u"\u05D0" : u"\u05D1"); });
  });
  EXPECT_EQ(docx.Xml(kDocument).FlatOne("//w:tblPr/w:bidiVisual"), "w:bidiVisual{w:val=true}");
}

TEST(Tables, GridKeepsTheGivenColumns) {
  // Five entries give four grid columns: -1 is left out, 0 stays 0, and -20 is raised to 0.
  const std::vector<int32_t> widths{1500, -1, 0, -20, 3000};
  const Docx docx = WriteDocument("tables_grid.docx", [&] {
    Section();
    // The table is closed without a row, so the grid has to be written from the table record
    // alone.
    OpenTable(widths);
    ExitTable(0);
    Paragraph([] {});
    // No columns, or a negative count: an empty grid, which the schema
    // still requires.
    _TABLEFORMAT none{};
    none.justification = -1;
    AddTable(&none);
    ExitTable(0);
    Paragraph([] {});
    _TABLEFORMAT negative{};
    // With a negative count the null width pointer is not an error, whereas a count of 2 with null
    // widths is refused.
    negative.columnCount = -3;
    negative.justification = -1;
    AddTable(&negative);
    ExitTable(0);
  });
  // -1 skips a column; widths are never negative.
  EXPECT_EQ(docx.Xml(kDocument).Flat("//w:tblGrid"),
            (std::vector<std::string>{
                "w:tblGrid/(w:gridCol{w:w=1500},w:gridCol{w:w=0},w:gridCol{w:w=0},w:gridCol{w:w=3000})",
                "w:tblGrid", "w:tblGrid"}));
}

TEST(Tables, RowHeights) {
  const Docx docx = WriteDocument("tables_row_heights.docx", [] {
    Section();
    OpenTable({2000});
    // -1 means no height at all. 0 and -300 both count as given and are written as an exact height
    // of 0.
    const int32_t heights[] = {-1, 400, 0, -300};
    for (int32_t r = 0; r < 4; ++r) {
      Row(r, {CellFormat(0, r)}, heights[r]);
      CellText(u"row");
    }
    ExitTable(0);
  });
  const XmlPart document = docx.Xml(kDocument);
  // Because the first row has no "w:trPr", the list below holds three entries for four rows and
  // starts with row 2.
  EXPECT_EQ(document.Count("//w:tr[1]/w:trPr"), 0);
  EXPECT_EQ(document.Flat("//w:tr/w:trPr"),
            (std::vector<std::string>{"w:trPr/(w:trHeight{w:val=400,w:hRule=exact})",
                                      "w:trPr/(w:trHeight{w:val=0,w:hRule=exact})",
                                      "w:trPr/(w:trHeight{w:val=0,w:hRule=exact})"}));
}

TEST(Tables, CellProperties) {
  // As with the table properties, each case edits a cell that starts out with nothing given.
  struct Case {
    std::string what;
    std::function<void(_TABLECELLFORMAT&)> edit;
    std::string expected;  // "w:tcPr"
  };
  // The borders are present in each expected cell and split the rest: width, span and merge go
  // before them, shading, direction and alignment after. So the first argument ends with a comma
  // and the second begins with one.
  auto plain = [](const std::string& before, const std::string& after = "") {
    return "w:tcPr/(" + before + kNoLines + after + ")";
  };
  // A span is last minus first plus one: columns 0 to 2 give 3, and a last column before the first
  // gives no span. The widest case would be 4294967296, which does not fit 32 bits, and is held at
  // 2147483647; it moves startColumn too, so that the cell keeps its own content. Shading has red
  // in the low byte, so 0x00332211 becomes "112233", and a top byte other than 0 means no
  // background.
  const std::vector<Case> cases = {
      {"nothing given", [](_TABLECELLFORMAT&) {}, plain("")},
      {"width", [](_TABLECELLFORMAT& f) { f.width = 2880; }, plain("w:tcW{w:w=2880,w:type=dxa},")},
      {"span of three", [](_TABLECELLFORMAT& f) { f.lastColumn = f.firstColumn + 2; },
       plain("w:gridSpan{w:val=3},")},
      {"last column before the first", [](_TABLECELLFORMAT& f) { f.lastColumn = f.firstColumn - 4; },
       plain("")},
      {"widest span", [](_TABLECELLFORMAT& f) { f.firstColumn = f.startColumn = INT32_MIN; f.lastColumn = INT32_MAX; },
       plain("w:gridSpan{w:val=2147483647},")},
      {"merge starts", [](_TABLECELLFORMAT& f) { f.mergeStart = 1; }, plain("w:vMerge{w:val=restart},")},
      {"shading", [](_TABLECELLFORMAT& f) { f.shadingColor = 0x0000FF00; },
       plain("", ",w:shd{w:val=clear,w:color=00FF00,w:fill=00FF00}")},
      {"shading bytes exchanged", [](_TABLECELLFORMAT& f) { f.shadingColor = 0x00332211; },
       plain("", ",w:shd{w:val=clear,w:color=112233,w:fill=112233}")},
      {"black shading", [](_TABLECELLFORMAT& f) { f.shadingColor = 0; },
       plain("", ",w:shd{w:val=clear,w:color=000000,w:fill=000000}")},
      {"no background", [](_TABLECELLFORMAT& f) { f.shadingColor = 0x01000000; }, plain("")},
      {"top to bottom", [](_TABLECELLFORMAT& f) { f.textDirection = 0; }, plain("", ",w:textDirection{w:val=lrTb}")},
      {"right to left never", [](_TABLECELLFORMAT& f) { f.textDirection = 2; }, plain("")},
      {"direction 4 as 5", [](_TABLECELLFORMAT& f) { f.textDirection = 4; }, plain("", ",w:textDirection{w:val=tbRlV}")},
      {"direction 5", [](_TABLECELLFORMAT& f) { f.textDirection = 5; }, plain("", ",w:textDirection{w:val=tbRlV}")},
      {"direction 6", [](_TABLECELLFORMAT& f) { f.textDirection = 6; }, plain("", ",w:textDirection{w:val=btLr}")},
      {"direction outside the table", [](_TABLECELLFORMAT& f) { f.textDirection = 8; }, plain("")},
      {"top", [](_TABLECELLFORMAT& f) { f.verticalAlign = 0; }, plain("", ",w:vAlign{w:val=top}")},
      {"centre", [](_TABLECELLFORMAT& f) { f.verticalAlign = 1; }, plain("", ",w:vAlign{w:val=center}")},
      {"bottom", [](_TABLECELLFORMAT& f) { f.verticalAlign = 2; }, plain("", ",w:vAlign{w:val=bottom}")},
      {"alignment outside the table", [](_TABLECELLFORMAT& f) { f.verticalAlign = 3; }, plain("")},
      {"all in schema order",
       [](_TABLECELLFORMAT& f) {
         // Two columns give a span of 2, and 0xFF is pure red. Setting all six properties at once
         // checks their order around the borders.
         f.width = 100; f.lastColumn = f.firstColumn + 1; f.mergeStart = 1; f.shadingColor = 0xFF;
         f.textDirection = 6; f.verticalAlign = 1;
       },
       plain("w:tcW{w:w=100,w:type=dxa},w:gridSpan{w:val=2},w:vMerge{w:val=restart},",
             ",w:shd{w:val=clear,w:color=FF0000,w:fill=FF0000},w:textDirection{w:val=btLr},w:vAlign{w:val=center}")},
  };
  const Docx docx = WriteDocument("tables_cell_properties.docx", [&] {
    Section();
    OpenTable({1000, 1000, 1000});
    for (size_t i = 0; i < cases.size(); ++i) {
      // The same number goes to the row and to the cell's startRow. If they differed, the cell
      // would count as covered and its text would not land in it.
      const int32_t row = static_cast<int32_t>(i);
      _TABLECELLFORMAT cell = CellFormat(0, row);
      cases[i].edit(cell);
      Row(row, {cell});
      CellText(U16(cases[i].what).c_str());
    }
    ExitTable(0);
  });
  const std::vector<std::string> written = docx.Xml(kDocument).Flat("//w:tc/w:tcPr");
  ASSERT_EQ(written.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(written[i], cases[i].expected) << cases[i].what;
}

TEST(Tables, CellBorders) {
  // The width is in twentieths of a point and "w:sz" in eighths, so the size is the width times 2
  // / 5.
  struct Case {
    int32_t style, width;
    uint32_t color;
    std::string expected;  // the top edge
  };
  // A width of 20 gives 8. A double border of 30 is halved to 15 and gives 6. Width 1 would give 0
  // and is raised to the least size, 2. For INT32_MAX the doubled value exceeds 32 bits, yet the
  // result must be 858993458. Style 2 keeps its size and colour though it draws nothing, while a
  // missing width or an unknown style writes neither. Unlike with shading, a top byte in the
  // colour is ignored.
  const std::vector<Case> cases = {
      {0, 20, 0x0000FF, "w:top{w:val=single,w:sz=8,w:color=FF0000}"},
      {1, 20, 0, "w:top{w:val=single,w:sz=8,w:color=000000}"},
      {3, 20, 0, "w:top{w:val=single,w:sz=8,w:color=000000}"},
      {2, 20, 0, "w:top{w:val=none,w:sz=8,w:color=000000}"},
      // Each line of a double border has half the width.
      {4, 30, 0x112233, "w:top{w:val=double,w:sz=6,w:color=332211}"},
      // A thin line stays drawn, a quarter point wide.
      {4, 5, 0, "w:top{w:val=double,w:sz=2,w:color=000000}"},
      {0, 1, 0, "w:top{w:val=single,w:sz=2,w:color=000000}"},
      {5, 40, 0xFF000000u, "w:top{w:val=dashed,w:sz=16,w:color=000000}"},
      {6, 20, 0, "w:top{w:val=dotted,w:sz=8,w:color=000000}"},
      // No width: no line.
      {0, 0, 0, "w:top{w:val=none}"},
      {0, -40, 0, "w:top{w:val=none}"},
      {0, INT32_MAX, 0, "w:top{w:val=single,w:sz=858993458,w:color=000000}"},
      // Style codes the host does not give: no line.
      {7, 20, 0, "w:top{w:val=none}"},
      {-1, 20, 0, "w:top{w:val=none}"},
  };
  const Docx docx = WriteDocument("tables_cell_borders.docx", [&] {
    Section();
    OpenTable({2000});
    for (size_t i = 0; i < cases.size(); ++i) {
      const int32_t row = static_cast<int32_t>(i);
      _TABLECELLFORMAT cell = CellFormat(0, row);
      // The other three edges stay at style 0 and width 0 and so draw no line.
      cell.topStyle = cases[i].style;
      cell.topWidth = cases[i].width;
      cell.topColor = cases[i].color;
      Row(row, {cell});
      CellText(u"edge");
    }
    // The row number need not follow on from the one before; it has to match the cell's startRow.
    _TABLECELLFORMAT sides = CellFormat(0, 99);
    sides.topStyle = sides.bottomStyle = sides.leftStyle = sides.rightStyle = 0;
    // Each edge has its own width and colour, so a mix-up of two edges would show. The widths give
    // 8, 16, 24 and 32 in the order set here, and the colours land in the red byte.
    sides.topWidth = 20; sides.bottomWidth = 40; sides.leftWidth = 60; sides.rightWidth = 80;
    sides.topColor = 1; sides.bottomColor = 2; sides.leftColor = 3; sides.rightColor = 4;
    Row(99, {sides});
    CellText(u"four sides");
    ExitTable(0);
  });
  const XmlPart document = docx.Xml(kDocument);
  const std::vector<std::string> written = document.Flat("//w:tcBorders/w:top");
  // One more than the cases, for the row with four sides.
  ASSERT_EQ(written.size(), cases.size() + 1);
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(written[i], cases[i].expected) << "style " << cases[i].style << " width " << cases[i].width;
  // Each edge from its own fields, in the schema's order.
  EXPECT_EQ(document.FlatOne("(//w:tcBorders)[last()]"),
            "w:tcBorders/(w:top{w:val=single,w:sz=8,w:color=010000},"
            "w:left{w:val=single,w:sz=24,w:color=030000},"
            "w:bottom{w:val=single,w:sz=16,w:color=020000},"
            "w:right{w:val=single,w:sz=32,w:color=040000})");
}

TEST(Tables, CellsAreOpenedLeftToRightAndSkippedWithoutContent) {
  // The second record's content comes from another column: the first
  // ExitCell uncovers the third cell.
  const Docx docx = WriteDocument("tables_content_cells.docx", [] {
    Section();
    OpenTable({1000, 1000, 1000});
    // The cell stands in column 1 but names column 0 as the source of its content, so it is
    // written without ever being opened.
    _TABLECELLFORMAT covered = CellFormat(1, 0);
    covered.startColumn = 0;
    Row(0, {CellFormat(0, 0), covered, CellFormat(2, 0)});
    // Row has opened the first cell. Closing it passes over the covered one, so two texts are
    // enough for three records.
    CellText(u"first");
    CellText(u"third");
    ExitTable(0);
    Paragraph([] { text_test::Run(u"after", CharFormat()); });
  });
  const XmlPart document = docx.Xml(kDocument);
  EXPECT_EQ(document.Value("//w:tc[1]/w:p"), "first");
  // The covered cell still holds an empty paragraph, because a cell without one is not valid.
  EXPECT_EQ(document.Flat("//w:tc[2]/w:p"), std::vector<std::string>{"w:p"});
  EXPECT_EQ(document.Value("//w:tc[3]/w:p"), "third");
  // The text after the table must reach the body, which shows that no cell was left open.
  EXPECT_EQ(document.Value(BodyParagraph(1)), "after");
}

TEST(Tables, CellMergedAcrossThreeRows) {
  const Docx docx = WriteDocument("tables_vertical_merge.docx", [] {
    Section();
    OpenTable({2000, 2000});
    // In rows 1 and 2 the first cell still points back to row 0, so it is covered and the second
    // cell is the one that opens. That is why those rows get a single text.
    for (int32_t r = 0; r < 3; ++r) {
      _TABLECELLFORMAT merged = CellFormat(0, 0);  // its content is given in row 0
      if (r == 0)
        merged.mergeStart = 1;
      else
        merged.mergeContinue = 1;
      Row(r, {merged, CellFormat(1, r)});
      if (r == 0) CellText(u"merged");
      CellText(CellName(r, 1).c_str());
    }
    ExitTable(0);
  });
  const XmlPart document = docx.Xml(kDocument);
  EXPECT_EQ(document.Flat("//w:tr/w:tc[1]/w:tcPr/w:vMerge"),
            (std::vector<std::string>{"w:vMerge{w:val=restart}", "w:vMerge{w:val=continue}",
                                      "w:vMerge{w:val=continue}"}));
  EXPECT_EQ(document.Value("//w:tr[1]/w:tc[1]/w:p"), "merged");
  // A continuation holds one empty paragraph and nothing else.
  for (const char* row : {"2", "3"}) {
    const std::string cell = std::string("//w:tr[") + row + "]/w:tc[1]";
    // The two children are the cell's properties and its paragraph.
    EXPECT_EQ(document.Count(cell + "/*"), 2) << row;
    EXPECT_EQ(document.Flat(cell + "/w:p"), std::vector<std::string>{"w:p"}) << row;
  }
  EXPECT_EQ(document.Value("//w:tr[3]/w:tc[2]/w:p"), "r2c1");
}

TEST(Tables, SpacerParagraphsCarryTheSpaceAboveAndBelow) {
  const Docx docx = WriteDocument("tables_spacers.docx", [] {
    Section();
    const std::vector<int32_t> widths{2000};
    // The spacer's own line takes 20 of the space and the rest becomes paragraph spacing: 100
    // leaves 80, 21 leaves 1, and 20 leaves nothing, so no spacer is written.
    for (const int32_t space : {100, 20, 21}) {
      _TABLEFORMAT table = TableFormat(widths);
      table.spaceBefore = space;
      AddTable(&table);
      Row(0, {CellFormat(0, 0)});
      CellText(u"cell");
      // The first table gets 300 below instead of 100, so that the space below, 280 after the
      // deduction, cannot be confused with the 80 above.
      ExitTable(space == 100 ? 300 : space);
    }
  });
  const XmlPart document = docx.Xml(kDocument);
  // Space 20 or less is the spacer's own line: no spacer.
  const std::string before = "w:pPr/(w:spacing{w:before=";
  const std::string rule = ",w:line=20,w:lineRule=exact})";
  // The second table has no spacers. The paragraph before it is the first table's lower one, and
  // the paragraph after it is the third table's upper one.
  EXPECT_EQ(BodyBlocks(document),
            (std::vector<std::string>{"w:p", "w:tbl", "w:p", "w:tbl", "w:p", "w:tbl", "w:p"}));
  EXPECT_EQ(document.Flat("//w:body/w:p[w:pPr/w:spacing and not(w:pPr/w:sectPr)]"),
            (std::vector<std::string>{
                "w:p/(" + before + "80,w:after=0" + rule + ")",
                "w:p/(" + before + "0,w:after=280" + rule + ")",
                "w:p/(" + before + "1,w:after=0" + rule + ")",
                "w:p/(" + before + "0,w:after=1" + rule + ")"}));
}

TEST(Tables, NestedThreeDeep) {
  const Docx docx = WriteDocument("tables_nested.docx", [] {
    Section();
    // Each fill closes exactly the cell it was called for. The nested calls follow the same rule
    // at their own level, so the levels unwind from the inside out.
    PlainTable(1, 2, [](int32_t, int32_t c) {
      if (c == 1) return CellText(u"outer");
      // The middle table ends its cell, with space below it.
      PlainTable(1, 1, [](int32_t, int32_t) {
        Paragraph([] { text_test::Run(u"middle", CharFormat()); });
        // The innermost table ends its cell without a spacer.
        PlainTable(1, 1, [](int32_t, int32_t) { CellText(u"inner"); });
        ExitCell();
      }, 300);
      // Closes the outer cell, which has been waiting underneath while the middle table was on
      // top.
      ExitCell();
    });
    Paragraph([] { text_test::Run(u"after", CharFormat()); });
  });
  const XmlPart document = docx.Xml(kDocument);
  const std::string outer = "/w:document/w:body/w:tbl/w:tr/w:tc[1]";
  const std::string middle = outer + "/w:tbl/w:tr/w:tc";
  EXPECT_EQ(document.Value(middle + "/w:tbl/w:tr/w:tc/w:p"), "inner");
  EXPECT_EQ(document.Value(middle + "/w:p[1]"), "middle");
  // Every cell ends with a paragraph: the spacer, or an empty one after a
  // nested table that has none.
  EXPECT_EQ(document.FlatOne(outer + "/*[last()]/w:pPr/w:spacing"),
            "w:spacing{w:before=0,w:after=280,w:line=20,w:lineRule=exact}");
  // The first three entries are read back from the document, so this checks the number and order
  // of the children, and that the last is a bare paragraph.
  EXPECT_EQ(document.Flat(middle + "/*"),
            (std::vector<std::string>{document.FlatOne(middle + "/w:tcPr"),
                                      document.FlatOne(middle + "/w:p[1]"),
                                      document.FlatOne(middle + "/w:tbl"), "w:p"}));
  EXPECT_EQ(document.Value("/w:document/w:body/w:tbl/w:tr/w:tc[2]/w:p"), "outer");
  EXPECT_EQ(document.Value(BodyParagraph(1)), "after");
}

TEST(Tables, HeadersAndFootersTakeTablesAndTheirSpacers) {
  const Docx docx = WriteDocument("tables_header_footer.docx", [] {
    Section();
    const std::vector<int32_t> widths{4000};
    // Shared by the header and the footer, so that both are tested with the same spacing: 80 above
    // and 280 below once the spacer's line is taken off.
    auto spacedTable = [&](const char16_t* text) {
      _TABLEFORMAT table = TableFormat(widths);
      table.spaceBefore = 100;
      AddTable(&table);
      Row(0, {CellFormat(0, 0)});
      CellText(text);
      ExitTable(300);
    };
    // The table is opened straight after the header, with no paragraph around it, and must be
    // closed before ExitHeader.
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    spacedTable(u"in the header");
    ExitHeader();
    AddFooter(LE_WHEREVISIBLE_DEFAULT);
    spacedTable(u"in the footer");
    ExitFooter();
    Paragraph([] { text_test::Run(u"body", CharFormat()); });
  });
  for (const auto& [part, text] : {std::pair{"word/headerhId0.xml", "in the header"},
                                   std::pair{"word/footerfId0.xml", "in the footer"}}) {
    // Header and footer are separate parts with different root elements, which is why the paths
    // below begin with a wildcard.
    const XmlPart xml = docx.Xml(part);
    // The spacer above, the table, the spacer below, directly in the part.
    EXPECT_EQ(xml.Count("/*/*"), 3) << part;
    EXPECT_EQ(xml.FlatOne("/*/*[1]/w:pPr/w:spacing"),
              "w:spacing{w:before=80,w:after=0,w:line=20,w:lineRule=exact}") << part;
    EXPECT_EQ(xml.Value("/*/*[2]/w:tr/w:tc/w:p"), text) << part;
    EXPECT_EQ(xml.FlatOne("/*/*[3]/w:pPr/w:spacing"),
              "w:spacing{w:before=0,w:after=280,w:line=20,w:lineRule=exact}") << part;
  }
  // The tables went to their own parts and none was left in the body.
  EXPECT_EQ(docx.Xml(kDocument).Count("//w:tbl"), 0);
}

TEST(Tables, ParagraphOnTopDropsTheTable) {
  const Docx docx = WriteDocument("tables_dropped.docx", [] {
    Section();
    // A null record is accepted here and opens a paragraph without given formatting.
    AddParagraph(nullptr);
    text_test::Run(u"before ", CharFormat());
    // A paragraph takes no table: the table, its rows and its cells'
    // content go, and every closing call finds its own null entry.
    OpenTable({1000, 1000});
    // Dropped cells still take their places on the stack: two here, to be closed by two ExitCell
    // calls.
    Row(0, {CellFormat(0, 0), CellFormat(1, 0)});
    CellText(u"lost");
    // Sits in the second dropped cell. It is dropped as well, but its calls have to balance in the
    // same way.
    PlainTable(1, 1, [](int32_t, int32_t) { CellText(u"lost too"); });
    ExitCell();
    // A dropped table gets no spacer either, although 300 would otherwise leave 280.
    ExitTable(300);
    // With all null entries gone, the first paragraph is on top again and takes this text, giving
    // "before after". One closing call too few or too many would break that.
    text_test::Run(u"after", CharFormat());
    ExitParagraph();
    Paragraph([] { text_test::Run(u"next", CharFormat()); });
  });
  const XmlPart document = docx.Xml(kDocument);
  EXPECT_EQ(document.Count("//w:tbl"), 0);
  ASSERT_EQ(document.Count(kBodyParagraphs), 2);
  EXPECT_EQ(document.Value(BodyParagraph(1)), "before after");
  EXPECT_EQ(document.Value(BodyParagraph(2)), "next");
}

TEST(Tables, UnmatchedCallsLeaveTheStackAlone) {
  const Docx docx = WriteDocument("tables_unmatched.docx", [] {
    Section();
    // A row without a table: its content cells are null entries.
    Row(0, {CellFormat(0, 0), CellFormat(1, 0)});
    // The paragraph and its text are discarded, and the ExitCell inside removes one of the two
    // null entries.
    CellText(u"lost");
    CellText(u"lost too");
    ExitCell();      // the section is on top: nothing
    ExitTable(300);  // likewise
    OpenTable({1000});
    ExitCell();  // the table is on top: nothing
    // The table has survived the stray ExitCell and takes its row as usual.
    Row(0, {CellFormat(0, 0)});
    ExitTable(300);  // a cell is on top: nothing
    // The cell is still open, so the text is kept. Had the ExitTable before it closed anything,
    // the text would be lost or land elsewhere.
    CellText(u"kept");
    ExitTable(0);
    Paragraph([] { text_test::Run(u"after", CharFormat()); });
  });
  const XmlPart document = docx.Xml(kDocument);
  // No spacer appears, although two ignored ExitTable calls asked for space below.
  EXPECT_EQ(BodyBlocks(document), (std::vector<std::string>{"w:tbl", "w:p"}));
  EXPECT_EQ(document.Count("//w:tc"), 1);
  EXPECT_EQ(document.Value("//w:tc/w:p"), "kept");
  EXPECT_EQ(document.Value(BodyParagraph(1)), "after");
}

TEST(Tables, EmptyCountsGiveEmptyRows) {
  const Docx docx = WriteDocument("tables_empty_rows.docx", [] {
    Section();
    OpenTable({1000});
    // The fields are row number, height, cell count and cells. A negative count is treated as
    // none, so the null cell pointer is not read; with a count of 1 it would be refused.
    _TABLEROWFORMAT none{0, -1, -2, nullptr};
    AddTableRow(&none);  // no cells and no height: nothing to write
    Row(1, {CellFormat(0, 1)});
    CellText(u"row");
    ExitTable(0);
  });
  // The row without cells leaves no "w:tr" behind, and the next row is written normally.
  EXPECT_EQ(docx.Xml(kDocument).Count("//w:tr"), 1);
}

TEST(Tables, DropCapInACellStaysOneParagraph) {
  // Declared outside the callback because the paragraph and both of its runs are given this same
  // record.
  _PARAGRAPHFORMAT format{};
  format.mask = 0x4;
  format.leftIndent = 360;
  format.dropCap = 1;
  format.dropCapLines = 3;
  format.dropCapFontSize = 7200;
  const Docx docx = WriteDocument("tables_drop_cap.docx", [&] {
    Section();
    OpenTable({3000});
    Row(0, {CellFormat(0, 0)});
    AddParagraph(&format);
    _CHARFORMAT plain = CharFormat();
    // The drop cap and the rest of the word arrive as two runs. In a cell they must stay in one
    // paragraph.
    AddTextRun(u"D", &plain, &format, -1, _LS_OBJID{}, false);
    AddTextRun(u"rop", &plain, &format, -1, _LS_OBJID{}, false);
    ExitParagraph();
    ExitCell();
    ExitTable(0);
  });
  const XmlPart document = docx.Xml(kDocument);
  // No frame in a cell, and the indentation is written again.
  EXPECT_EQ(document.Count("//w:tc/w:p"), 1);
  EXPECT_EQ(document.Count("//w:framePr"), 0);
  EXPECT_EQ(document.FlatOne("//w:tc/w:p/w:pPr/w:ind"), "w:ind{w:left=360}");
  // Both runs are there, in order, and read as one word.
  EXPECT_EQ(document.Value("//w:tc/w:p"), "Drop");
}

// Read back by python-docx and LibreOffice (tests/consumers/test_tables.py):
// a 5 x 4 table on a letter page with a cell spanning two columns, a cell
// merged over two rows and a nested 2 x 2 table.
TEST(Tables, ForConsumers) {
  const Docx docx = WriteDocument("tables_consumers.docx", [] {
    Section();
    Paragraph([] { text_test::Run(u"Before the table", CharFormat()); });
    // Four columns of different widths, 9000 in all.
    OpenTable({2000, 2500, 1500, 3000});
    for (int32_t r = 0; r < 5; ++r) {
      std::vector<_TABLECELLFORMAT> cells;
      for (int32_t c = 0; c < 4; ++c) cells.push_back(CellFormat(c, r));
      // Style 0 with width 10 gives a single line of size 4, half a point.
      for (_TABLECELLFORMAT& cell : cells) {
        cell.topStyle = cell.bottomStyle = cell.leftStyle = cell.rightStyle = 0;
        cell.topWidth = cell.bottomWidth = cell.leftWidth = cell.rightWidth = 10;
      }
      // The first cell takes over column 1, so the record for that column has to go, or the column
      // would be described twice. The row keeps three records.
      if (r == 1) {
        cells[0].lastColumn = 1;
        cells.erase(cells.begin() + 1);
      }
      if (r == 3) cells[3].mergeStart = 1;
      // The continuation names row 3 as the source of its content, so it is written but not
      // opened.
      if (r == 4) {
        cells[3].mergeContinue = 1;
        cells[3].startRow = 3;
      }
      Row(r, cells);
      // Walks the grid columns and not the records. The two skipped places have no cell of their
      // own to fill; a text there would go to the next open cell or to none.
      for (int32_t c = 0; c < 4; ++c) {
        if ((r == 1 && c == 1) || (r == 4 && c == 3)) continue;
        if (r == 1 && c == 0) {
          CellText(u"R1C0-1");
        } else if (r == 2 && c == 1) {
          Paragraph([] { text_test::Run(u"R2C1", CharFormat()); });
          // The nested table follows a paragraph in the same cell and asks for no space below. The
          // outer cell is then closed separately.
          PlainTable(2, 2, [](int32_t nr, int32_t nc) {
            CellText(CellName(nr, nc, 'N', 'C').c_str());
          });
          ExitCell();
        } else {
          CellText(CellName(r, c, 'R', 'C').c_str());
        }
      }
    }
    ExitTable(200);
    Paragraph([] { text_test::Run(u"After the table", CharFormat()); });
  });
  const XmlPart document = docx.Xml(kDocument);
  EXPECT_EQ(document.Count("/w:document/w:body/w:tbl/w:tr"), 5);
  // Five rows of four make 20, less the one record erased for the span. The continued cell counts.
  // The path starts at the body, so the nested cells do not.
  EXPECT_EQ(document.Count("/w:document/w:body/w:tbl/w:tr/w:tc"), 19);
  EXPECT_EQ(document.Count("//w:tc/w:tbl/w:tr/w:tc"), 4);
}

TEST(Tables, LargeTable) {
  // Both sizes are compile-time constants, so the callback can use them without capturing them.
  constexpr int32_t kRows = 2000;
  constexpr int32_t kColumns = 20;
  const Docx docx = WriteDocument("tables_large.docx", [] {
    Section();
    PlainTable(kRows, kColumns, [](int32_t r, int32_t c) { CellText(CellName(r, c).c_str()); });
  });
  const XmlPart document = docx.Xml(kDocument);
  EXPECT_EQ(document.Count("//w:gridCol"), kColumns);
  EXPECT_EQ(document.Count("//w:tr"), kRows);
  EXPECT_EQ(document.Count("//w:tc"), kRows * kColumns);
  EXPECT_EQ(document.Value("//w:tr[1]/w:tc[1]/w:p"), "r0c0");
  // XPath counts from 1 and the names from 0, so row 2000, column 20 holds "r1999c19". The last
  // cell being right shows that nothing shifted along the way.
  EXPECT_EQ(document.Value("//w:tr[2000]/w:tc[20]/w:p"), "r1999c19");
}

TEST(Tables, RecordsThatCannotBeRead) {
  // The call is stored and run later, when a document and a table are open.
  struct Case {
    std::string what;
    std::function<void()> call;
  };
  // Two of the cases pass a null record; the other two announce entries, two widths or one cell,
  // with no array behind them.
  const std::vector<Case> cases = {
      {"no table record", [] { AddTable(nullptr); }},
      {"no column widths", [] {
         _TABLEFORMAT table{};
         table.columnCount = 2;
         AddTable(&table);
       }},
      {"no row record", [] { AddTableRow(nullptr); }},
      {"no cells", [] {
         _TABLEROWFORMAT row{0, -1, 1, nullptr};
         AddTableRow(&row);
       }},
  };
  for (const Case& c : cases) {
    // Each case needs a document of its own, because a refused record ends the one it was sent to.
    // A refused style, by contrast, leaves its document open.
    ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("tables_refused.docx")).c_str())) << c.what;
    Section();
    // A good table comes first, so the row cases have a table to belong to and the record is what
    // fails.
    OpenTable({1000});
    EXPECT_TRUE(ThrowsZanErr(c.call)) << c.what;
    // The document is gone with its table.
    EXPECT_TRUE(ThrowsZanErr([] { OpenTable({1000}); })) << c.what;
    // Nothing is left to write, and the next case can create a document again.
    EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << c.what;
  }
  // Without a document the opening calls fail the same way.
  EXPECT_TRUE(ThrowsZanErr([] { Row(0, {CellFormat(0, 0)}); }));
}

}  // namespace
