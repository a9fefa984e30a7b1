// Where a hyperlink of the host leads. A URL that starts with "#" names a
// place in this document, a bookmark, and is written as a link to that
// bookmark without a relationship; anything else is a relationship's
// external target. This is the one place that tells the two apart.
#pragma once

#include <string>

namespace ooxml {

struct LinkDestination {
  enum class Kind {
    kExternal,  // `text` is the relationship's target
    kInternal,  // `text` is the bookmark's name as the host gives it (UTF-8)
    kNowhere,   // "#" alone, or an empty name: the runs are written without a link
  };
  Kind kind;
  std::string text;
};

LinkDestination DestinationOf(const char16_t* url);

// The host's name of a bookmark (UTF-8) as AddBookmark and the links of
// DestinationOf read it; empty when it holds no character a part can hold.
std::string HostBookmarkName(const char16_t* name);

}  // namespace ooxml
