// The current hyperlink that runs sent as link text join: the relationship
// id of a link that leads out of the document, or the host's name of the
// bookmark of a link inside it; at most one of the two is set. The
// hyperlink call sets them; a run that brings a footnote clears them.
#pragma once

#include <string>

namespace ooxml {

std::string& CurrentHyperlinkId();
std::string& CurrentHyperlinkAnchor();

}  // namespace ooxml
