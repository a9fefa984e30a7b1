// What a section does that no host call reaches yet: the footnote numbering
// the footnotes part decides, the header and footer references, and how it
// takes new paragraphs after an anchor paragraph.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "docx.h"
#include "elements/section.h"
#include "parts/wordprocessingml_document.h"
#include "written_xml.h"

using namespace ooxml;
using ooxml_test::FlatNode;

namespace {

// The section's "w:sectPr" as one line, written as the body's last child.
std::string FlatProperties(const Section& section) {
  WordProcessingMLDocument document;
  const auto nodes =
      ooxml_test::WrittenNodes(document, [&](WriteContext& context) { section.Write(context, true); });
  return nodes.empty() ? "" : nodes.back();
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

// A paragraph holding `runs` runs; empty runs only anchor floating objects.
// `madeForAnchors`: the library's own anchor paragraph, not the host's.
std::unique_ptr<Paragraph> ParagraphWithRuns(int runs, bool empty, bool madeForAnchors = true) {
  auto paragraph = std::make_unique<Paragraph>();
  paragraph->madeForAnchors = madeForAnchors;
  for (int i = 0; i < runs; ++i) paragraph->Append(std::make_unique<TextRun>())->empty = empty;
  return paragraph;
}

TEST(SectionProperties, NewParagraphTakesTheRunsOfAnAnchorParagraph) {
  struct Case {
    const char* what;
    int anchorRuns;
    bool anchorRunsEmpty;
    bool anchorMadeByTheLibrary;
    int32_t anchorSpaceBefore;
    bool somethingAfterAnchor;  // appended to the content directly
    bool newParagraphFramed;
    int32_t compatibilityMode;
    size_t contentSize;  // afterwards
    size_t newParagraphRuns;
    bool holdsFramedParagraph;
  } cases[] = {
      {"anchor merged", 2, true, true, kUnsetSigned, false, false, 15, 1, 3, false},
      {"no space before", 1, true, true, 0, false, false, 15, 1, 2, false},
      {"space before keeps the anchor", 1, true, true, 120, false, false, 15, 2, 1, false},
      {"text run is no anchor", 1, false, true, kUnsetSigned, false, false, 15, 2, 1, false},
      {"paragraph without runs", 0, true, true, kUnsetSigned, false, false, 15, 2, 1, false},
      {"anchor not last", 1, true, true, kUnsetSigned, true, false, 15, 3, 1, false},
      {"framed paragraph, current rules", 1, true, true, kUnsetSigned, false, true, 15, 2, 1, true},
      {"a host paragraph of anchors is a blank line", 1, true, false, kUnsetSigned, false, false, 15, 2, 1,
       false},
      {"framed paragraph, older rules", 1, true, true, kUnsetSigned, false, true, 14, 1, 2, false},
  };
  for (const Case& c : cases) {
    WordProcessingMLDocument document;
    document.settings.compatibilityMode = c.compatibilityMode;
    Section section;
    auto anchor = ParagraphWithRuns(c.anchorRuns, c.anchorRunsEmpty, c.anchorMadeByTheLibrary);
    anchor->paragraphProperties.spacing.before = c.anchorSpaceBefore;
    section.AddParagraph(document, std::move(anchor));
    if (c.somethingAfterAnchor) section.Append(std::make_unique<Paragraph>());
    auto next = ParagraphWithRuns(1, false);
    if (c.newParagraphFramed) next->paragraphProperties.frame.Edit().x = 100;
    Paragraph* stored = section.AddParagraph(document, std::move(next));

    EXPECT_EQ(section.children.size(), c.contentSize) << c.what;
    EXPECT_EQ(stored->children.size(), c.newParagraphRuns) << c.what;
    EXPECT_EQ(section.Last(), stored) << c.what;
    EXPECT_EQ(section.holdsFramedParagraph, c.holdsFramedParagraph) << c.what;
  }
}

}  // namespace
