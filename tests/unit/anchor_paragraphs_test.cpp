// The add-paragraph operation of headers, footers and footnotes: a last
// paragraph that only anchors floating objects (its runs are all still
// empty) gives its runs to the next paragraph and goes; anything else stays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "elements/footnote.h"
#include "elements/paragraph.h"
#include "elements/run_text.h"
#include "parts/wordprocessingml_header_footer.h"

using namespace ooxml;

namespace {

enum class Run { kAnchor, kText };

std::unique_ptr<Paragraph> MakeParagraph(const std::vector<Run>& runs, const char* label,
                                         int32_t spaceBefore = kUnsetSigned) {
  auto paragraph = std::make_unique<Paragraph>();
  paragraph->paragraphProperties.spacing.before = spaceBefore;
  for (Run kind : runs) {
    auto run = std::make_unique<TextRun>();
    // A floating object leaves its run empty; text does not.
    if (kind == Run::kAnchor)
      run->AppendFloating(std::make_unique<RunText>(label));
    else
      run->Append(std::make_unique<RunText>(label));
    paragraph->Append(std::move(run));
  }
  return paragraph;
}

// The labels of a paragraph's runs, in order.
std::string Labels(const Paragraph& paragraph) {
  std::string out;
  for (const auto& run : paragraph.children)
    out += static_cast<const RunText&>(*run->content.front()).text;
  return out;
}

struct Case {
  const char* what;
  std::vector<Run> previous;
  int32_t spaceBefore;
  bool somethingAfter;       // an element appended after the previous paragraph
  size_t headerElements;     // in the content after the new paragraph
  size_t footnoteElements;
};

TEST(AnchorParagraphs, MergeOnlyAParagraphOfAnchors) {
  const std::vector<Case> cases = {
      {"anchors only", {Run::kAnchor, Run::kAnchor}, kUnsetSigned, false, 1, 1},
      {"anchors, no space before", {Run::kAnchor}, 0, false, 1, 1},
      // The space before belongs to the footnote's paragraph; headers ignore it.
      {"anchors with space before", {Run::kAnchor}, 120, false, 1, 2},
      {"a run with text", {Run::kAnchor, Run::kText}, kUnsetSigned, false, 2, 2},
      {"no runs", {}, kUnsetSigned, false, 2, 2},
      {"not the last element", {Run::kAnchor}, kUnsetSigned, true, 3, 3},
  };
  for (const Case& c : cases) {
    WordProcessingMLHeader header(0);
    Footnote footnote;
    header.AddParagraph(MakeParagraph(c.previous, "a", c.spaceBefore));
    footnote.AddParagraph(MakeParagraph(c.previous, "a", c.spaceBefore));
    if (c.somethingAfter) {
      header.content.push_back(std::make_unique<Paragraph>());
      footnote.Append(std::make_unique<Paragraph>());
    }
    Paragraph* inHeader = header.AddParagraph(MakeParagraph({Run::kText}, "b"));
    Paragraph* inFootnote = footnote.AddParagraph(MakeParagraph({Run::kText}, "b"));

    EXPECT_EQ(header.content.size(), c.headerElements) << c.what;
    EXPECT_EQ(footnote.children.size(), c.footnoteElements) << c.what;
    EXPECT_EQ(header.lastParagraph, inHeader) << c.what;
    EXPECT_EQ(footnote.lastParagraph, inFootnote) << c.what;
    EXPECT_EQ(header.content.back().get(), inHeader) << c.what;
    EXPECT_EQ(footnote.children.back().get(), inFootnote) << c.what;
    // Merged anchors come first, in their order.
    const std::string merged = std::string(c.previous.size(), 'a') + "b";
    EXPECT_EQ(Labels(*inHeader), c.headerElements == 1 ? merged : "b") << c.what;
    EXPECT_EQ(Labels(*inFootnote), c.footnoteElements == 1 ? merged : "b") << c.what;
  }
}

}  // namespace
