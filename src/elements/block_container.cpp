/*
 * Storing a paragraph is left to the container's InsertParagraph; the waiters then run on the
 * stored result.
 */
#include "elements/block_container.h"

#include <utility>

#include "elements/anchor_paragraph.h"
#include "elements/paragraph.h"

namespace ooxml {

Paragraph* BlockContainer::AddParagraph(const WordProcessingMLDocument& document,
                                        std::unique_ptr<Paragraph> paragraph) {
  Paragraph* stored = InsertParagraph(document, std::move(paragraph));
  // The list is emptied before the calls, so a waiter that registers another one queues it for the
  // following paragraph.
  for (auto& waiter : std::exchange(nextParagraphWaiters_, {})) waiter(*stored);
  return stored;
}

Paragraph* BlockContainer::LastParagraph() const {
  const ElementList& blocks = Blocks();
  return blocks.empty() ? nullptr : dynamic_cast<Paragraph*>(blocks.back().get());
}

TextRun& BlockContainer::PlaceInParagraphOfItsOwn(const WordProcessingMLDocument& document) {
  TextRun* run = nullptr;
  AddParagraph(document, MakeAnchorParagraph(run));
  return *run;
}

}  // namespace ooxml
