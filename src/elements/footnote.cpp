#include "elements/footnote.h"

#include "elements/attribute.h"
#include "elements/footnote_reference.h"
#include "elements/paragraph.h"
#include "elements/run_text.h"

namespace ooxml {

std::unique_ptr<FootnoteReference> Footnote::MakeReference(std::string mark) {
  markText = std::move(mark);
  auto made = std::make_unique<FootnoteReference>(this);
  reference = made.get();
  return made;
}

Paragraph* Footnote::AddParagraph(std::unique_ptr<Paragraph> paragraph) {
  Paragraph* last = lastParagraph;
  // A paragraph with space before is kept even when it holds only anchors:
  // the space is its own.
  if (last && Last() == last && last->HoldsOnlyEmptyRuns() &&
      last->paragraphProperties.spacing.before <= 0) {
    paragraph->TakeRunsToFront(*last);
    children.pop_back();
  }
  lastParagraph = Append(std::move(paragraph));
  return lastParagraph;
}

void Footnote::WriteOwnMark(WordProcessingMLDocument& document, xmlNodePtr run,
                            std::string& text) const {
  // Without its reference (the run that carried the mark was dropped) the
  // footnote is numbered like any other.
  if (reference && reference->customMark)
    RunText(markText).Write(document, run);
  else
    AddNode(run, "w:footnoteRef");
  SplitOffFirstWord(text);
}

void Footnote::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  AddAttribute(node, "w:id", Always{id});
  WriteChildren(document, node);
  // A mark whose text never arrived.
  AddParagraphIfNone(children, node);
}

}  // namespace ooxml
