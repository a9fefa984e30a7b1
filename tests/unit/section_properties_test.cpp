// What a section writes from the values no host call reaches yet: the
// footnote numbering the footnotes part decides, and the header and footer
// references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "elements/section.h"
#include "parts/wordprocessingml_document.h"

using namespace ooxml;
using ooxml_test::FlatNode;

namespace {

// The section's "w:sectPr" as one line, written as the body's last child.
std::string FlatProperties(const Section& section) {
  WordProcessingMLDocument document;
  xmlNodePtr root = nullptr;
  XmlDoc doc = NewPartDocument("w:body", &root);
  return FlatNode(section.Write(document, root, true));
}

TEST(SectionProperties, FootnoteNumbering) {
  struct Case {
    int32_t start, format;
    const char* expected;
  } cases[] = {
      {kUnset, 0, "w:sectPr"},
      {1, 1, "w:sectPr"},  // decimal from 1 is the default
      {3, 1, "w:sectPr/(w:footnotePr/(w:numStart{w:val=3}))"},
      {1, 2, "w:sectPr/(w:footnotePr/(w:numFmt{w:val=lowerRoman}))"},
      // the number format comes before the start number
      {5, 6, "w:sectPr/(w:footnotePr/(w:numFmt{w:val=chicago},w:numStart{w:val=5}))"},
      {0, 1, "w:sectPr/(w:footnotePr/(w:numStart{w:val=0}))"},
      {2, 0, "w:sectPr/(w:footnotePr/(w:numStart{w:val=2}))"},  // format 0 has no name
      {2, 7, "w:sectPr/(w:footnotePr/(w:numStart{w:val=2}))"},  // outside the table
  };
  for (const Case& c : cases) {
    Section section;
    section.footnoteNumberingStart = c.start;
    section.footnoteNumberFormat = c.format;
    EXPECT_EQ(FlatProperties(section), c.expected) << c.start << "/" << c.format;
  }
}

TEST(SectionProperties, HeaderReferencesPrecedeFooterReferencesAndTheRest) {
  Section section;
  section.pageSize.width = 12240;
  section.AppendFooterReference(1, "fId0");
  section.AppendHeaderReference(0, "hId0");
  section.AppendHeaderReference(4, "hId1");
  section.AppendHeaderReference(8, "hId2");  // no type of the table: left out
  section.AppendFooterReference(2, "");      // no part: left out
  section.AppendFooterReference(7, "fId1");
  section.footnoteNumberingStart = 4;
  section.footnoteNumberFormat = 1;
  EXPECT_EQ(FlatProperties(section),
            "w:sectPr/(w:headerReference{w:type=default,r:id=hId0},"
            "w:headerReference{w:type=even,r:id=hId1},"
            "w:footerReference{w:type=first,r:id=fId0},"
            "w:footerReference{w:type=default,r:id=fId1},"
            "w:footnotePr/(w:numStart{w:val=4}),w:pgSz{w:w=12240})");
}

}  // namespace
