/*
 * Gives a floating object its empty run, in a shared anchor paragraph or one of its own, then
 * tells the container.
 */
#include "elements/block_container.h"

#include <utility>

#include "elements/paragraph.h"

namespace ooxml {

TextRun& BlockContainer::PlaceFloating(const WordProcessingMLDocument& document, FloatingKind kind) {
  const AnchorPolicy& policy = Anchors();
  TextRun* run = nullptr;
  if (policy.SharesAnchorParagraph(kind)) {
    run = &AppendAnchorRun(Content(), policy);
  } else {
    auto paragraph = std::make_unique<Paragraph>();
    paragraph->madeForAnchors = true;
    // Kept now, since the move below leaves `paragraph` null.
    run = paragraph->Append(std::make_unique<TextRun>());
    InsertParagraph(document, std::move(paragraph));
  }
  PlacedFloating(kind);
  return *run;
}

}  // namespace ooxml
