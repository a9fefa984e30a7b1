/*
 * Keeps floating objects beside the text they belong to by working only on the last element of an
 * `ElementList`. Placing an object leaves its run in a closing anchor paragraph; adding the next
 * paragraph then either absorbs those runs or leaves the anchor standing. Both steps start from
 * the same lookup, so a table at the end stops reuse.
 */
#include "elements/anchor_paragraph.h"

namespace ooxml {

Paragraph* LastParagraphOf(const ElementList& content) {
  return content.empty() ? nullptr : dynamic_cast<Paragraph*>(content.back().get());
}

bool FollowsFramedLayout(const Paragraph& next, const AnchorPolicy& policy,
                         int32_t compatibilityMode) {
  return policy.framedLayout && compatibilityMode >= kFramedLayoutMode &&
         next.paragraphProperties.frame->IsSet();
}

Paragraph* AddParagraphAfterAnchors(ElementList& content, std::unique_ptr<Paragraph> paragraph,
                                    const AnchorPolicy& policy, int32_t compatibilityMode) {
  Paragraph* last = LastParagraphOf(content);
  // With `spaceBeforeHonoured`, a `before` of 120 keeps the anchor paragraph, while 0 lets it
  // merge.
  const bool merges = last && last->madeForAnchors && last->HoldsOnlyEmptyRuns() &&
                      !FollowsFramedLayout(*paragraph, policy, compatibilityMode) &&
                      !(policy.spaceBeforeHonoured && last->paragraphProperties.spacing.before > 0);
  if (merges) {
    // The runs move first, because the pop destroys the paragraph `last` points to.
    paragraph->TakeRunsToFront(*last);
    content.pop_back();
  }
  Paragraph* stored = paragraph.get();
  content.push_back(std::move(paragraph));
  return stored;
}

TextRun& AppendAnchorRun(ElementList& content, const AnchorPolicy& policy) {
  Paragraph* last = LastParagraphOf(content);
  // Unlike the merge above, this does not ask for `madeForAnchors`.
  if (!last || !last->HoldsOnlyEmptyRuns()) {
    auto paragraph = std::make_unique<Paragraph>();
    paragraph->madeForAnchors = true;
    if (policy.markSize != kUnset)
      paragraph->paragraphProperties.runProperties.Edit().size.value = policy.markSize;
    last = paragraph.get();
    content.push_back(std::move(paragraph));
  }
  return *last->Append(std::make_unique<TextRun>());
}

bool RemoveLastParagraphOf(ElementList& content, const Paragraph& paragraph) {
  // A bookmark keeps the paragraph it marks.
  if (content.empty() || content.back().get() != &paragraph || !paragraph.children.empty() ||
      !paragraph.bookmarks->empty())
    return false;
  content.pop_back();
  return true;
}

}  // namespace ooxml
