// The anchor paragraph rule. A floating object (a text box, the page
// background, a rule line, a picture anchored to the page) is given a run of
// its own in an anchor paragraph that the container makes for it; when the
// next paragraph arrives, an anchor paragraph just before it gives it its
// runs and goes, so that the objects float beside that paragraph's text.
// Containers differ only in the policy.
#pragma once

#include <cstdint>
#include <memory>

#include "elements/paragraph.h"

namespace ooxml {

struct AnchorPolicy {
  // A last anchor paragraph with space before keeps its place: the space is
  // its own.
  bool spaceBeforeHonoured = false;
  // Under the current layout rules (compatibility mode 15 or more) a framed
  // paragraph takes no anchors, so that they do not move with its frame.
  bool framedLayout = false;
  // The paragraph mark of a new anchor paragraph, half-points (kUnset: no
  // size), so that the anchor takes almost no room.
  int32_t markSize = kUnset;
};

// Where the rule works: a container's content and its last paragraph (the
// one most recently added, not owned).
struct AnchorContent {
  ElementList& content;
  Paragraph*& lastParagraph;
};

// From this compatibility mode on, framed paragraphs follow the current
// layout rules.
inline constexpr int32_t kFramedLayoutMode = 15;

// Whether the new paragraph `next` follows the framed-layout rules.
bool FollowsFramedLayout(const Paragraph& next, const AnchorPolicy& policy,
                         int32_t compatibilityMode);

// The add-paragraph operation: when the last paragraph is an anchor
// paragraph the library made (never a host paragraph, however empty), is
// the last element and the policy lets it go, its runs move to the front of
// `paragraph` and it is removed. Then `paragraph` is appended and becomes
// the last paragraph. Returns it as stored.
Paragraph* AddParagraphAfterAnchors(AnchorContent target, std::unique_ptr<Paragraph> paragraph,
                                    const AnchorPolicy& policy, int32_t compatibilityMode);

// Placing a floating object: a new empty run at the end of the anchor
// paragraph, which is the last paragraph when that has runs and each is
// still empty (it anchors floating objects only), otherwise a new anchor
// paragraph appended to the content, which becomes the last paragraph.
TextRun& AppendAnchorRun(AnchorContent target, const AnchorPolicy& policy);

// Removes `paragraph` when it is the last element of the content and holds
// no run; the last paragraph becomes the paragraph before it, if any. True
// when it went.
bool RemoveLastParagraphOf(AnchorContent target, const Paragraph& paragraph);
// The same for a container without a last paragraph.
bool RemoveLastParagraphOf(ElementList& content, const Paragraph& paragraph);

// A new anchor paragraph holding one empty run, for a container that gives
// each floating object a paragraph of its own.
std::unique_ptr<Paragraph> MakeAnchorParagraph(TextRun*& run);

}  // namespace ooxml
