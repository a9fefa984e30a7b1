// The current hyperlink: the relationship id that runs sent as link text
// join. The hyperlink call sets it; a run that brings a footnote clears it.
#pragma once

#include <string>

namespace ooxml {

std::string& CurrentHyperlinkId();

}  // namespace ooxml
