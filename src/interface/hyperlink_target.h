// The target of a hyperlink as it goes into a relationship part: the host's
// text with the characters XML forbids removed, and with the characters
// that a URI or IRI reference cannot hold as they stand percent-encoded.
// Everything else is kept: the relationship writer escapes ampersands and
// apostrophes, and non-ASCII text stays UTF-8.
#pragma once

#include <string>

namespace ooxml {

std::string HyperlinkTarget(const char16_t* url);

}  // namespace ooxml
