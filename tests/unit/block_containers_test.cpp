// The five containers of block content (section, footnote, table cell,
// text box, header or footer) through their one interface: where a
// paragraph, a table and a floating object go, and which anchor paragraphs
// merge into the paragraph that follows them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "elements/block_container.h"
#include "elements/cell.h"
#include "elements/footnote.h"
#include "elements/paragraph.h"
#include "elements/run_text.h"
#include "elements/section.h"
#include "elements/table.h"
#include "elements/text_box.h"
#include "parts/wordprocessingml_document.h"

using namespace ooxml;

namespace {

// One container under test, with the content list its operations fill.
struct Container {
  // Make fills one of these owners and leaves the others null. `blocks` and `content` point into
  // the owned object, which stays where it is on the heap, so they remain valid when a Container
  // is moved or returned.
  std::unique_ptr<Section> section;
  std::unique_ptr<Footnote> footnote;
  std::unique_ptr<Cell> cell;
  std::unique_ptr<TextBox> textBox;
  std::unique_ptr<WordProcessingMLHeader> header;
  BlockContainer* blocks = nullptr;
  ElementList* content = nullptr;
};

// Has static storage, so it outlives the text boxes that Make constructs with it.
ShapeCounters counters;

// A kind that matches no branch gives a header, so a misspelt name would quietly test the wrong
// container.
Container Make(const std::string& kind) {
  Container c;
  if (kind == "section") {
    c.section = std::make_unique<Section>();
    c.blocks = c.section.get();
    c.content = &c.section->children;
  } else if (kind == "footnote") {
    c.footnote = std::make_unique<Footnote>();
    c.blocks = c.footnote.get();
    c.content = &c.footnote->children;
  } else if (kind == "cell") {
    c.cell = std::make_unique<Cell>();
    c.blocks = c.cell.get();
    c.content = &c.cell->children;
  } else if (kind == "text box") {
    c.textBox = std::make_unique<TextBox>(counters);
    c.blocks = c.textBox.get();
    // The blocks of a text box are listed in its inner content element, not in the box itself.
    c.content = &c.textBox->content.children;
  } else {
    c.header = std::make_unique<WordProcessingMLHeader>(0);
    c.blocks = c.header.get();
    c.content = &c.header->content;
  }
  return c;
}

// The text makes the run non-empty, which is what tells this paragraph from one that only carries
// floating objects.
std::unique_ptr<Paragraph> TextParagraph(const char* text) {
  auto paragraph = std::make_unique<Paragraph>();
  paragraph->Append(std::make_unique<TextRun>())->Append(std::make_unique<RunText>(text));
  return paragraph;
}

// A floating object in its run: it leaves the run empty.
void Float(TextRun& run, const char* label) { run.AppendFloating(std::make_unique<RunText>(label)); }

// The content as one line: each paragraph's run labels in brackets, "T" for
// a table; "@" marks a run of a floating object.
std::string Shape(const ElementList& content) {
  // "[@ab]" therefore reads as two runs in one paragraph, a floating "a" and a text "b", while
  // "[@a][b]" is two paragraphs. The cast to RunText holds because these tests put nothing else
  // into runs.
  std::string out;
  for (const auto& element : content) {
    const auto* paragraph = dynamic_cast<const Paragraph*>(element.get());
    if (!paragraph) {
      out += "T";
      continue;
    }
    out += "[";
    for (const auto& run : paragraph->children) {
      if (run->empty) out += "@";
      for (const auto& item : run->content) out += static_cast<const RunText&>(*item).text;
    }
    out += "]";
  }
  return out;
}

// The cast is unchecked: the content must not be empty and must end with a paragraph, not a table.
Paragraph& LastBlock(const ElementList& content) {
  return static_cast<Paragraph&>(*content.back());
}

using Steps = std::function<void(const WordProcessingMLDocument&, Container&)>;

// `shapes` is matched to the `kinds` of the test by position, so each case needs five entries in
// that order.
struct Case {
  const char* what;
  Steps steps;
  // Expected shape per container: section, footnote, cell, text box, header.
  std::vector<std::string> shapes;
};

TEST(BlockContainers, PlaceContentByEachContainersRule) {
  const std::vector<std::string> kinds = {"section", "footnote", "cell", "text box", "header"};
  const std::vector<Case> cases = {
      {"an anchor paragraph gives its runs to the next paragraph",
       [](const auto& document, Container& c) {
         // PlaceFloating hands back the run that is to hold the object. Section, footnote and
         // header then merge the anchor into the text paragraph; cell and text box keep the two
         // apart.
         Float(c.blocks->PlaceFloating(document, FloatingKind::kTextBox), "a");
         c.blocks->AddParagraph(document, TextParagraph("b"));
       },
       {"[@ab]", "[@ab]", "[@a][b]", "[@a][b]", "[@ab]"}},
      {"two floating objects in a row",
       [](const auto& document, Container& c) {
         Float(c.blocks->PlaceFloating(document, FloatingKind::kTextBox), "a");
         Float(c.blocks->PlaceFloating(document, FloatingKind::kTextBox), "b");
       },
       {"[@a@b]", "[@a@b]", "[@a][@b]", "[@a][@b]", "[@a@b]"}},
      {"a host paragraph of floating runs only is kept: it is a blank line",
       [](const auto& document, Container& c) {
         // The runs equal those of the first case, but the paragraph came through AddParagraph and
         // not PlaceFloating, so no container may merge it.
         Paragraph* blank = c.blocks->AddParagraph(document, std::make_unique<Paragraph>());
         Float(*blank->Append(std::make_unique<TextRun>()), "a");
         c.blocks->AddParagraph(document, TextParagraph("b"));
       },
       {"[@a][b]", "[@a][b]", "[@a][b]", "[@a][b]", "[@a][b]"}},
      {"an anchor paragraph with space before keeps its place where that counts",
       [](const auto& document, Container& c) {
         Float(c.blocks->PlaceFloating(document, FloatingKind::kTextBox), "a");
         // Set after placing, while the anchor paragraph is still the last element. Compared with
         // the first case, section and footnote stop merging, the header still merges, and cell
         // and text box keep both paragraphs as before.
         LastBlock(*c.content).paragraphProperties.spacing.before = 120;
         c.blocks->AddParagraph(document, TextParagraph("b"));
       },
       {"[@a][b]", "[@a][b]", "[@a][b]", "[@a][b]", "[@ab]"}},
      {"a table after the anchor paragraph keeps it",
       [](const auto& document, Container& c) {
         Float(c.blocks->PlaceFloating(document, FloatingKind::kTextBox), "a");
         // The table ends the content in place of the anchor paragraph, so even the merging
         // containers leave "a" where it is.
         c.blocks->AddTable(std::make_unique<Table>());
         c.blocks->AddParagraph(document, TextParagraph("b"));
       },
       {"[@a]T[b]", "[@a]T[b]", "[@a]T[b]", "[@a]T[b]", "[@a]T[b]"}},
      // Only the paragraph the content ends with is an anchor paragraph.
      {"a floating object after a table is anchored after it",
       [](const auto& document, Container& c) {
         Float(c.blocks->PlaceFloating(document, FloatingKind::kTextBox), "a");
         c.blocks->AddTable(std::make_unique<Table>());
         // Reusing the earlier anchor paragraph would give "[@a@b]T" and put the line before the
         // table it was given after.
         Float(c.blocks->PlaceFloating(document, FloatingKind::kLine), "b");
       },
       {"[@a]T[@b]", "[@a]T[@b]", "[@a]T[@b]", "[@a]T[@b]", "[@a]T[@b]"}},
      // A picture gets a paragraph of its own, which takes in an anchor
      // paragraph before it where the container's rule says so.
      {"a picture after a text box",
       [](const auto& document, Container& c) {
         Float(c.blocks->PlaceFloating(document, FloatingKind::kTextBox), "a");
         Float(c.blocks->PlaceFloating(document, FloatingKind::kPicture), "b");
       },
       {"[@a@b]", "[@a@b]", "[@a][@b]", "[@a][@b]", "[@a@b]"}},
      {"a picture paragraph that lost its run is taken back",
       [](const auto& document, Container& c) {
         c.blocks->AddParagraph(document, TextParagraph("a"));
         Paragraph* picture = c.blocks->AddParagraph(document, std::make_unique<Paragraph>());
         // The paragraph has no runs and is the last element, the two conditions for removal. Had
         // it stayed, the shape would show "[]" between "a" and "b".
         EXPECT_TRUE(c.blocks->RemoveLastParagraph(*picture));
         c.blocks->AddParagraph(document, TextParagraph("b"));
       },
       {"[a][b]", "[a][b]", "[a][b]", "[a][b]", "[a][b]"}},
  };
  const WordProcessingMLDocument document;
  for (const Case& test : cases) {
    for (size_t k = 0; k < kinds.size(); ++k) {
      // A new container for each case and kind, so no content carries over; only the const
      // document is shared.
      Container c = Make(kinds[k]);
      test.steps(document, c);
      EXPECT_EQ(Shape(*c.content), test.shapes[k]) << test.what << " (" << kinds[k] << ")";
    }
  }
}

// Checks the paragraph that PlaceFloating itself makes, before any object is put in its run. It
// must be flagged madeForAnchors in each container, but only the section gives its mark a size, 2.
TEST(BlockContainers, SectionAnchorParagraphHasASmallMarkOthersNone) {
  const WordProcessingMLDocument document;
  for (const std::string kind : {"section", "footnote", "cell", "text box", "header"}) {
    Container c = Make(kind);
    c.blocks->PlaceFloating(document, FloatingKind::kTextBox);
    const Paragraph& anchor = LastBlock(*c.content);
    EXPECT_TRUE(anchor.madeForAnchors) << kind;
    const int32_t expected = kind == "section" ? 2 : kUnset;
    // Reads through runProperties for all five kinds, so an anchor paragraph needs that object
    // even where the size stays unset.
    EXPECT_EQ(anchor.paragraphProperties.runProperties->size.value, expected) << kind;
  }
}

// Covers the two refusals: a paragraph that is last but has a run, and one without runs that is no
// longer last. The final shape shows that a refused call leaves the content as it was, with "[]"
// being the paragraph without runs.
TEST(BlockContainers, RemovesOnlyAnEmptyLastParagraph) {
  const WordProcessingMLDocument document;
  for (const std::string kind : {"section", "footnote", "cell", "text box", "header"}) {
    Container c = Make(kind);
    Paragraph* text = c.blocks->AddParagraph(document, TextParagraph("a"));
    EXPECT_FALSE(c.blocks->RemoveLastParagraph(*text)) << kind;  // it has a run
    Paragraph* empty = c.blocks->AddParagraph(document, std::make_unique<Paragraph>());
    c.blocks->AddTable(std::make_unique<Table>());
    EXPECT_FALSE(c.blocks->RemoveLastParagraph(*empty)) << kind;  // not the last element
    EXPECT_EQ(Shape(*c.content), "[a][]T") << kind;
  }
}

}  // namespace
