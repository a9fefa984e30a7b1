// The anchor paragraph rule. A floating object (a text box, the page
// background, a rule line, a picture anchored to the page) is given a run of
// its own in an anchor paragraph that the container makes for it; when the
// next paragraph arrives, an anchor paragraph just before it gives it its
// runs and goes, so that the objects float beside that paragraph's text.
// Only the paragraph that the content ends with is ever reused: an object
// given after a table gets an anchor paragraph of its own after the table.
// Containers differ only in the policy.
#pragma once

#include <cstdint>
#include <memory>

#include "elements/paragraph.h"

namespace ooxml {

enum class FloatingKind : uint8_t {
  kTextBox,  // text boxes and the page background
  kLine,     // rule lines
  kPicture,  // pictures anchored to the page
};

struct AnchorPolicy {
  // Text boxes and rule lines share the anchor paragraph the content ends
  // with (sections, headers and footers); otherwise, and for pictures
  // always, each object gets an anchor paragraph of its own through the
  // container's paragraph rule.
  bool sharesAnchorParagraph = false;
  // A last anchor paragraph with space before keeps its place: the space is
  // its own.
  bool spaceBeforeHonoured = false;
  // Under the current layout rules (compatibility mode 15 or more) a framed
  // paragraph takes no anchors, so that they do not move with its frame.
  bool framedLayout = false;
  // The paragraph mark of a new shared anchor paragraph, half-points
  // (kUnset: no size), so that the anchor takes almost no room.
  int32_t markSize = kUnset;

  constexpr bool SharesAnchorParagraph(FloatingKind kind) const {
    return sharesAnchorParagraph && kind != FloatingKind::kPicture;
  }
};

// From this compatibility mode on, framed paragraphs follow the current
// layout rules.
inline constexpr int32_t kFramedLayoutMode = 15;

// The paragraph `content` ends with; null when it ends with anything else
// or is empty.
Paragraph* LastParagraphOf(const ElementList& content);

// Whether the new paragraph `next` follows the framed-layout rules.
bool FollowsFramedLayout(const Paragraph& next, const AnchorPolicy& policy,
                         int32_t compatibilityMode);

// The add-paragraph operation: when the content ends with an anchor
// paragraph the library made (never a host paragraph, however empty) and
// the policy lets it go, its runs and bookmarks move to the front of
// `paragraph` and it is removed. Then `paragraph` is appended. Returns it
// as stored.
Paragraph* AddParagraphAfterAnchors(ElementList& content, std::unique_ptr<Paragraph> paragraph,
                                    const AnchorPolicy& policy, int32_t compatibilityMode);

// Placing a floating object in a shared anchor paragraph: a new empty run
// at the end of the paragraph the content ends with when that has runs and
// each is still empty (it anchors floating objects only), otherwise of a
// new anchor paragraph appended to the content.
TextRun& AppendAnchorRun(ElementList& content, const AnchorPolicy& policy);

// Removes `paragraph` when it is the last element of the content and holds
// no run and no bookmark. True when it went.
bool RemoveLastParagraphOf(ElementList& content, const Paragraph& paragraph);

}  // namespace ooxml
