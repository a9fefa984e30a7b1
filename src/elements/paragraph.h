// "w:p": a paragraph; everything in it comes wrapped in a run.
#pragma once

#include <memory>
#include <vector>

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
  // Moves every run of `other`, in order, to the front of this paragraph.
  void TakeRunsToFront(Paragraph& other);

  ParagraphProperties paragraphProperties;
  ArenaVector<std::unique_ptr<TextRun>> children;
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
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override;
};

// A text box or note story must hold a paragraph, as a table cell must: the
// schema allows "w:txbxContent" and "w:footnote" empty, but Word expects one
// there. Adds an empty "w:p" under `node` when `blocks` holds no paragraph.
void AddParagraphIfNone(const ElementList& blocks, xmlNodePtr node);

}  // namespace ooxml
