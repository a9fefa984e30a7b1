// The anchor paragraph rule: a floating object (a text box, the page
// background, a rule line) is given a run of its own in the last paragraph
// of the section, header or footer that receives it.
#pragma once

#include "elements/paragraph.h"

namespace ooxml {

// Returns a new run at the end of the container's anchor paragraph: its
// last paragraph when that has runs and each is still empty (it anchors
// floating objects only), otherwise a new paragraph appended to `content`,
// which becomes the last paragraph. A section's new anchor paragraph has a
// 2 half-point paragraph mark (`smallMark`), so that it takes almost no
// room. The run keeps its empty mark.
TextRun& AppendAnchorRun(ElementList& content, Paragraph*& lastParagraph, bool smallMark);

}  // namespace ooxml
