/*
 * Floating objects gather as runs in a made paragraph at the end of a container, and the next
 * paragraph to arrive takes those runs over. AppendAnchorRun reuses or opens such a paragraph, and
 * AddParagraphAfterAnchors merges it. Both work on the content list and the last-paragraph
 * pointer, which must change together because the pointer does not own its target.
 */
#include "elements/anchor_paragraph.h"

namespace ooxml {

bool FollowsFramedLayout(const Paragraph& next, const AnchorPolicy& policy,
                         int32_t compatibilityMode) {
  return policy.framedLayout && compatibilityMode >= kFramedLayoutMode &&
         next.paragraphProperties.frame->IsSet();
}

Paragraph* AddParagraphAfterAnchors(AnchorContent target, std::unique_ptr<Paragraph> paragraph,
                                    const AnchorPolicy& policy, int32_t compatibilityMode) {
  Paragraph* last = target.lastParagraph;
  // The last paragraph need not be the last element: with content [anchor, table] the check
  // against back() fails, so pop_back cannot remove the table.
  const bool merges = last && last->madeForAnchors && last->HoldsOnlyEmptyRuns() &&
                      !target.content.empty() && target.content.back().get() == last &&
                      !FollowsFramedLayout(*paragraph, policy, compatibilityMode) &&
                      !(policy.spaceBeforeHonoured && last->paragraphProperties.spacing.before > 0);
  if (merges) {
    // The runs move first, since pop_back destroys `last`.
    paragraph->TakeRunsToFront(*last);
    target.content.pop_back();
  }
  target.lastParagraph = paragraph.get();
  target.content.push_back(std::move(paragraph));
  return target.lastParagraph;
}

TextRun& AppendAnchorRun(AnchorContent target, const AnchorPolicy& policy) {
  Paragraph*& last = target.lastParagraph;
  // This does not test madeForAnchors: a host paragraph holding only empty runs takes the object
  // too, but is never merged away later.
  if (!last || !last->HoldsOnlyEmptyRuns()) {
    auto paragraph = std::make_unique<Paragraph>();
    paragraph->madeForAnchors = true;
    if (policy.markSize != kUnset)
      paragraph->paragraphProperties.runProperties.Edit().size.value = policy.markSize;
    last = paragraph.get();
    target.content.push_back(std::move(paragraph));
  }
  return *last->Append(std::make_unique<TextRun>());
}

bool RemoveLastParagraphOf(ElementList& content, const Paragraph& paragraph) {
  // A bookmark keeps the paragraph it marks.
  if (content.empty() || content.back().get() != &paragraph || !paragraph.children.empty() ||
      !paragraph.bookmarks->empty())
    return false;
  // This destroys the paragraph, so the caller's reference dangles once true is returned.
  content.pop_back();
  return true;
}

bool RemoveLastParagraphOf(AnchorContent target, const Paragraph& paragraph) {
  if (!RemoveLastParagraphOf(target.content, paragraph)) return false;
  // Every paragraph of such a content came through the add-paragraph
  // operation or the anchor rule, so the latest one left is the last
  // paragraph again.
  target.lastParagraph = nullptr;
  // Other elements are skipped: removing P2 from [P1, table, P2] makes P1 the last paragraph.
  for (auto element = target.content.rbegin(); element != target.content.rend(); ++element) {
    if (auto* previous = dynamic_cast<Paragraph*>(element->get())) {
      target.lastParagraph = previous;
      break;
    }
  }
  return true;
}

std::unique_ptr<Paragraph> MakeAnchorParagraph(TextRun*& run) {
  auto paragraph = std::make_unique<Paragraph>();
  paragraph->madeForAnchors = true;
  run = paragraph->Append(std::make_unique<TextRun>());
  return paragraph;
}

}  // namespace ooxml
