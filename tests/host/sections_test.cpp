// Sections as a host sends them: page size and orientation, margins and the
// header and footer distances, columns, page numbering, section starts, text
// direction, title page, and where the body puts each section's properties.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "docx.h"
#include "ooxmlwriter/ooxmlwriter.h"

using namespace ooxml_test;

namespace {

// Letter portrait with one-inch margins; nothing else given.
_SECTIONFORMAT Letter() {
  // Lengths are in twentieths of a point: 12240 / 20 = 612 points, or 8.5 inches, and 1440 is one
  // inch. Fields not set here stay zero or null, so the mask gives no header or footer distance
  // and the columns pointer is null.
  _SECTIONFORMAT format{};
  format.pageWidth = 12240;
  format.pageHeight = 15840;
  // Unset has to be -1, because 0 is a real section start, "nextPage".
  format.sectionStart = -1;
  format.textDirection = -1;
  format.columnCount = 1;
  format.topMargin = format.bottomMargin = format.leftMargin = format.rightMargin = 1440;
  return format;
}

// The "w:sectPr" of a Letter() section with the parts a case changes.
struct Expected {
  // Carries its own trailing comma, so that an empty type leaves no stray comma in Flat().
  std::string type;  // "w:type{...}," when a start is given
  std::string size = "w:pgSz{w:w=12240,w:h=15840,w:orient=portrait}";
  std::string distances = "w:header=720,w:footer=720";
  std::string rest = "w:titlePg{w:val=false}";  // page numbering to text direction
  // Each of these four changes a copy and returns it, so a case names only the part that differs
  // from the plain Letter() result.
  Expected Type(std::string v) const { Expected e = *this; e.type = std::move(v); return e; }
  Expected Size(std::string v) const { Expected e = *this; e.size = std::move(v); return e; }
  Expected Distances(std::string v) const { Expected e = *this; e.distances = std::move(v); return e; }
  Expected Rest(std::string v) const { Expected e = *this; e.rest = std::move(v); return e; }
  // Joins the parts in the order the writer puts them out: type, size, margins, then the rest. The
  // comparison is of whole strings, so a moved element fails as well as a wrong value.
  std::string Flat() const {
    return "w:sectPr/(" + type + size +
           ",w:pgMar{w:bottom=1440,w:top=1440,w:right=1440,w:left=1440," + distances +
           ",w:gutter=0}," + rest + ")";
  }
};

// Each entry is a width and the space after it, and -1 leaves that attribute out: {-1, 720}
// becomes w:col{w:space=720}. The arrays are global because the edit functions capture nothing,
// and because the format keeps only a pointer that must still be good when AddSection reads it.
_COLUMNFORMAT gThreeColumns[] = {{3000, 360}, {-1, 720}, {2000, -1}};
_COLUMNFORMAT gColumnsWithoutValues[] = {{-1, -1}, {-1, -1}};
_COLUMNFORMAT gOneColumn[] = {{5000, 500}};

struct Case {
  std::string what;
  // Null for the section start cases, which the test fills in itself.
  void (*edit)(_SECTIONFORMAT&);
  Expected expected;
};

std::vector<Case> TranslationCases() {
  // In the distance cases, bit 1 of the mask gives the header distance and bit 2 the footer
  // distance. Mask 2 with 100 and 0 therefore writes header 720, the default, and footer 0: a
  // given zero is kept.
  std::vector<Case> cases = {
      {"letter", [](_SECTIONFORMAT&) {}, Expected()},
      {"landscape", [](_SECTIONFORMAT& f) { f.pageWidth = 15840; f.pageHeight = 12240; },
       Expected().Size("w:pgSz{w:w=15840,w:h=12240,w:orient=landscape}")},
      {"square is portrait", [](_SECTIONFORMAT& f) { f.pageWidth = f.pageHeight = 15840; },
       Expected().Size("w:pgSz{w:w=15840,w:h=15840,w:orient=portrait}")},
      {"distances without their mask bits",
       [](_SECTIONFORMAT& f) { f.headerDistance = 100; f.footerDistance = 200; }, Expected()},
      {"header and footer distances",
       [](_SECTIONFORMAT& f) { f.mask = 3; f.headerDistance = 100; f.footerDistance = 200; },
       Expected().Distances("w:header=100,w:footer=200")},
      {"footer distance only",
       [](_SECTIONFORMAT& f) { f.mask = 2; f.headerDistance = 100; f.footerDistance = 0; },
       Expected().Distances("w:header=720,w:footer=0")},
      {"three columns with a line",
       [](_SECTIONFORMAT& f) { f.columnCount = 3; f.columns = gThreeColumns; f.separatorLine = 1; },
       Expected().Rest("w:cols{w:sep=1,w:num=3,w:space=0,w:equalWidth=0}/(w:col{w:w=3000,w:space=360},"
                "w:col{w:space=720},w:col{w:w=2000}),w:titlePg{w:val=false}")},
      {"columns without values",
       [](_SECTIONFORMAT& f) { f.columnCount = 2; f.columns = gColumnsWithoutValues; }, Expected()},
      {"one column is no columns",
       [](_SECTIONFORMAT& f) { f.columnCount = 1; f.columns = gOneColumn; }, Expected()},
      {"page numbering restart", [](_SECTIONFORMAT& f) { f.pageNumberStart = 5; },
       Expected().Rest("w:pgNumType{w:start=5},w:titlePg{w:val=false}")},
      {"title page", [](_SECTIONFORMAT& f) { f.titlePage = 7; }, Expected().Rest("w:titlePg{w:val=true}")},
      {"right to left", [](_SECTIONFORMAT& f) { f.textDirection = 2; },
       Expected().Rest("w:titlePg{w:val=false},w:bidi")},
      {"direction 3 has no schema value", [](_SECTIONFORMAT& f) { f.textDirection = 3; }, Expected()},
      {"vertical text", [](_SECTIONFORMAT& f) { f.textDirection = 5; },
       Expected().Rest("w:titlePg{w:val=false},w:textDirection{w:val=tbRlV}")},
      {"direction past the table", [](_SECTIONFORMAT& f) { f.textDirection = 8; }, Expected()},
      {"start past the table", [](_SECTIONFORMAT& f) { f.sectionStart = 7; }, Expected()},
  };
  // Indexed by the host's code, 0 to 6. Codes 5 and 6 repeat "nextPage" and "continuous", and 7,
  // tested above, writes no type at all.
  const char* starts[] = {"nextPage", "nextColumn", "continuous", "evenPage",
                          "oddPage",  "nextPage",   "continuous"};
  // No edit: the section start is the case's number in this list.
  for (int32_t i = 0; i < 7; ++i)
    cases.push_back({"start " + std::to_string(i), nullptr,
                     Expected().Type(std::string("w:type{w:val=") + starts[i] + "},")});
  return cases;
}

// With no section call the package still gets an empty paragraph and a second one that carries the
// section properties. They sit in a paragraph because SetEndSection was not called.
TEST(Sections, EmptyDocumentHasOneDefaultSection) {
  const Docx docx = WriteDocument("sections_empty.docx", [] {});
  EXPECT_EQ(docx.Xml("word/document.xml").FlatOne("/w:document/w:body"),
            "w:body/(w:p,w:p/(w:pPr/(w:sectPr)))");
}

TEST(Sections, SectionFormatTranslation) {
  const std::vector<Case> cases = TranslationCases();
  // Every case is one section of one kept package.
  const Docx docx = WriteDocument("sections_translation.docx", [&] {
    // Counts only the cases without an edit, so it runs from 0 to 6 in step with the index that
    // chose their expected type. Those cases must stay in that order.
    int32_t start = 0;
    for (const Case& c : cases) {
      _SECTIONFORMAT format = Letter();
      if (c.edit)
        c.edit(format);
      else
        format.sectionStart = start++;
      // A failed ASSERT leaves only this lambda, not the test. The sections then missing show up
      // in the size check below.
      ASSERT_TRUE(AddSection(&format)) << c.what;
    }
  });
  const auto written = docx.Xml("word/document.xml").Flat("//w:sectPr");
  // Must hold before the loop indexes both lists by the same number.
  ASSERT_EQ(written.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(written[i], cases[i].expected.Flat()) << cases[i].what;
}

// Body children as flat names only: "p" for a content paragraph, "p+sect"
// for a paragraph that carries section properties, "sect" for the body's own.
std::vector<std::string> BodyLayout(const Docx& docx) {
  // Looks at the children one by one by their XPath position, which starts at 1, so the layout
  // keeps the body's order.
  const XmlPart xml = docx.Xml("word/document.xml");
  std::vector<std::string> layout;
  const int count = xml.Count("/w:document/w:body/*");
  for (int i = 1; i <= count; ++i) {
    const std::string child = "/w:document/w:body/*[" + std::to_string(i) + "]";
    // The self axis matches only when the child is itself the section properties, not when it
    // contains them.
    if (xml.Count(child + "/self::w:sectPr"))
      layout.push_back("sect");
    else if (xml.Count(child + "/w:pPr/w:sectPr"))
      layout.push_back("p+sect");
    else
      layout.push_back("p");
  }
  return layout;
}

TEST(Sections, FinalSectionClosesTheBody) {
  const _SECTIONFORMAT letter = Letter();
  struct Case {
    const char* name;
    // The format comes by value, so each case gets its own modifiable copy of the const letter to
    // pass by address.
    void (*calls)(_SECTIONFORMAT);
    std::vector<std::string> layout;
  } cases[] = {
      {"sections_one_final.docx", [](_SECTIONFORMAT f) { AddSection(&f); SetEndSection(); },
       {"p", "sect"}},
      {"sections_one_open.docx", [](_SECTIONFORMAT f) { AddSection(&f); }, {"p", "p+sect"}},
      {"sections_three_final.docx",
       [](_SECTIONFORMAT f) {
         AddSection(&f);
         AddSection(&f);
         AddSection(&f);
         SetEndSection();
         // A second call in a row adds nothing: the layout still ends in a single "sect".
         SetEndSection();
       },
       {"p", "p+sect", "p", "p+sect", "p", "sect"}},
      // Only the body's last child may be section properties: a section
      // marked final that is followed by another one keeps its paragraph.
      {"sections_final_then_more.docx",
       [](_SECTIONFORMAT f) {
         AddSection(&f);
         SetEndSection();
         AddSection(&f);
       },
       {"p", "p+sect", "p", "p+sect"}},
      {"sections_end_before_any.docx", [](_SECTIONFORMAT) { SetEndSection(); }, {"p", "p+sect"}},
  };
  for (const Case& c : cases) {
    const Docx docx = WriteDocument(c.name, [&] { c.calls(letter); });
    EXPECT_EQ(BodyLayout(docx), c.layout) << c.name;
  }
}

TEST(Sections, BadRecordsDestroyTheDocument) {
  const std::vector<std::function<void()>> calls = {
      [] { AddSection(nullptr); },
      [] {
        _SECTIONFORMAT format = Letter();
        // The count alone is the error, since Letter() leaves the columns pointer null. A count of
        // 1 with no columns is fine, as the other tests show.
        format.columnCount = 2;  // and no columns
        AddSection(&format);
      },
  };
  for (const auto& call : calls) {
    // Each call needs a new document, because the failing one destroys it.
    ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("sections_bad.docx")).c_str()));
    EXPECT_TRUE(ThrowsZanErr(call));
    EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << "document left open";
  }
  // No document is open from here on, so even a good record must throw, while SetEndSection
  // returns quietly.
  _SECTIONFORMAT format = Letter();
  EXPECT_TRUE(ThrowsZanErr([&] { AddSection(&format); })) << "no document";
  EXPECT_FALSE(ThrowsZanErr([] { SetEndSection(); })) << "a call that only closes returns without a document";
}

// Lengths the schema holds only unsigned (page size, left and right
// margins, header and footer distances, columns) are written as 0 when the
// host gives less; the top and bottom margins may be negative.
TEST(Sections, AbsurdSizesAreWrittenAsTheSchemaHoldsThem) {
  const std::string path = OutputPath("sections_absurd.docx");
  ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
  // -2 is used because -1 would mean unset and drop the attribute. Here INT_MIN and -2 both come
  // out as 0, while INT_MAX is written unchanged.
  _COLUMNFORMAT columns[] = {{INT_MIN, INT_MAX}, {-2, 0}};
  _SECTIONFORMAT format = Letter();
  format.pageWidth = INT_MIN;
  format.pageHeight = INT_MAX;
  format.topMargin = -5;
  format.leftMargin = INT_MIN;
  // Only the header distance is given, so -720 is written as 0 and the footer falls back to 720.
  format.mask = 1;
  format.headerDistance = -720;
  // The start number is written as it stands, negative or not.
  format.pageNumberStart = -3;
  format.columnCount = 2;
  format.columns = columns;
  ASSERT_TRUE(AddSection(&format));
  // The record is reused, so the margins, the header distance and the page number start carry over
  // into the second section.
  format.pageWidth = 0;
  format.pageHeight = -1;  // width above height: landscape
  // A negative count writes no columns, although the pointer still refers to two.
  format.columnCount = INT_MIN;
  ASSERT_TRUE(AddSection(&format));
  SetEndSection();
  ASSERT_TRUE(GenerateOOXMLDocument());
  const auto sections = Docx::Read(path).Xml("word/document.xml").Flat("//w:sectPr");
  ASSERT_EQ(sections.size(), 2u);
  // The orientation follows the sizes as the host gave them: INT_MIN is below INT_MAX, so this
  // page is portrait even though its width is written as 0.
  EXPECT_EQ(sections[0],
            "w:sectPr/(w:pgSz{w:w=0,w:h=2147483647,w:orient=portrait},"
            "w:pgMar{w:bottom=1440,w:top=-5,w:right=1440,w:left=0,w:header=0,"
            "w:footer=720,w:gutter=0},w:pgNumType{w:start=-3},"
            "w:cols{w:sep=0,w:num=2,w:space=0,w:equalWidth=0}/(w:col{w:w=0,"
            "w:space=2147483647},w:col{w:w=0,w:space=0}),w:titlePg{w:val=false})");
  // A page height of -1 is the unset marker and is left out.
  EXPECT_EQ(sections[1],
            "w:sectPr/(w:pgSz{w:w=0,w:orient=landscape},"
            "w:pgMar{w:bottom=1440,w:top=-5,w:right=1440,w:left=0,w:header=0,"
            "w:footer=720,w:gutter=0},w:pgNumType{w:start=-3},w:titlePg{w:val=false})");
}

// Kept under a fixed name for tests/consumers/test_page_sizes.py, which lays
// it out with LibreOffice and checks the size of each page.
TEST(Sections, ThreePageSizesForTheConsumer) {
  // The last column has no space after it. The array has to outlive the AddSection call that reads
  // it through the format.
  _COLUMNFORMAT twoColumns[] = {{4393, 720}, {4393, -1}};
  const Docx docx = WriteDocument("sections_page_sizes.docx", [&] {
    _SECTIONFORMAT letter = Letter();
    ASSERT_TRUE(AddSection(&letter));
    _SECTIONFORMAT landscape = Letter();
    landscape.pageWidth = 15840;
    landscape.pageHeight = 12240;
    // Start 0 is "nextPage", so each new size begins on a page of its own.
    landscape.sectionStart = 0;
    ASSERT_TRUE(AddSection(&landscape));
    _SECTIONFORMAT a4 = Letter();
    // A4 in twentieths of a point: 210 mm is about 11906 and 297 mm about 16838.
    a4.pageWidth = 11906;
    a4.pageHeight = 16838;
    a4.sectionStart = 0;
    a4.columnCount = 2;
    a4.columns = twoColumns;
    ASSERT_TRUE(AddSection(&a4));
    SetEndSection();
  });
  // Counts the properties wherever they sit: two in paragraphs and, after SetEndSection, one as
  // the body's last child.
  EXPECT_EQ(docx.Xml("word/document.xml").Count("//w:sectPr"), 3);
}

// The paragraph that carries the section properties repeats the spacing of the paragraph before it
// only when that one has space after. With 120 before and 0 after it gets no spacing element at
// all, not even the 120.
TEST(Sections, BreakParagraphKeepsTheSpaceAfterTheLastParagraph) {
  struct Case {
    const char* name;
    // 0x10 marks the space before as given and 0x20 the space after; 0x30 is both.
    uint32_t mask;
    int32_t before, after;
    const char* spacing;  // of the break paragraph
  } cases[] = {
      {"sections_space_after.docx", 0x30, 120, 240, "w:spacing{w:before=120,w:after=240}"},
      {"sections_no_space_after.docx", 0x30, 120, 0, ""},
      {"sections_space_before_only.docx", 0x10, 120, 0, ""},
  };
  for (const Case& c : cases) {
    const Docx docx = WriteDocument(c.name, [&] {
      _SECTIONFORMAT section = Letter();
      AddSection(&section);
      _PARAGRAPHFORMAT format{};
      format.breakKind = 2;  // no break before
      format.mask = c.mask;
      format.spaceBefore = c.before;
      format.spaceAfter = c.after;
      AddParagraph(&format);
      ExitParagraph();
    });
    const XmlPart xml = docx.Xml("word/document.xml");
    // SetEndSection is not called, so the last paragraph of the body is the one with the section
    // properties.
    const std::string properties = "/w:document/w:body/w:p[last()]/w:pPr";
    EXPECT_EQ(xml.FlatOne(properties + "/w:spacing"), c.spacing) << c.name;
    // The schema wants the section properties after the spacing, so they must be the last child
    // here.
    EXPECT_EQ(xml.Count(properties + "/*[last()]/self::w:sectPr"), 1) << c.name;
  }
}

}  // namespace
