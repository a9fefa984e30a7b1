// "w:p": a paragraph; everything in it comes wrapped in a run, but for the
// zero-length bookmarks between its runs.
#pragma once

#include <memory>
#include <vector>

#include "elements/bookmark_start.h"
#include "elements/lazy.h"
#include "elements/paragraph_properties.h"
#include "elements/text_run.h"

namespace ooxml {

class Footnote;

class Paragraph : public Element {
 public:
  Paragraph() : Element("w:p") {}

  TextRun* Append(std::unique_ptr<TextRun> run) {
    children.push_back(std::move(run));
    return children.back().get();
  }
  TextRun* LastRun() const { return children.empty() ? nullptr : children.back().get(); }
  // A drop cap paragraph waits for its first letter: the run that brings
  // it splits the rest of the text off into a paragraph of its own.
  bool IsPendingDropCap() const { return paragraphProperties.noIndentation; }
  // True when the paragraph has runs and each is still empty: it only
  // anchors floating objects.
  bool HoldsOnlyEmptyRuns() const;
  // Moves every run and bookmark of `other`, in order, to the front of this
  // paragraph.
  void TakeRunsToFront(Paragraph& other);
  // Puts `runs`, in order, in front of the runs this paragraph has; its
  // bookmarks keep their places between its own runs.
  void InsertRunsAtFront(ArenaVector<std::unique_ptr<TextRun>> runs);
  // A zero-length bookmark after the runs the paragraph has so far.
  void AddBookmark(BookmarkStart bookmark);

  // A bookmark written as "w:bookmarkStart" and "w:bookmarkEnd" just before
  // the run at `position`, or after the last run when there is none there.
  struct PlacedBookmark {
    size_t position;
    BookmarkStart start;
  };

  ParagraphProperties paragraphProperties;
  ArenaVector<std::unique_ptr<TextRun>> children;
  // In order of position; few paragraphs have any.
  Lazy<std::vector<PlacedBookmark>> bookmarks;
  // The footnote whose text this paragraph holds (not owned): its first run
  // carries the footnote's own mark.
  const Footnote* footnote = nullptr;
  // Set by the circled-text form call and read by text boxes; the paragraph
  // does not write it.
  bool circledText = false;
  // Made by the library to anchor floating objects (not a host paragraph):
  // only such a paragraph may merge into the paragraph that follows it.
  bool madeForAnchors = false;

 protected:
  void WriteContent(WriteContext& context) const override;
};

// A text box or note story must hold a paragraph, as a table cell must: the
// schema allows "w:txbxContent" and "w:footnote" empty, but Word expects one
// there. Writes an empty "w:p" when `blocks` holds no paragraph.
void AddParagraphIfNone(const ElementList& blocks, XmlWriter& out);

}  // namespace ooxml
