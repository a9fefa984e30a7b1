/*
 * Sorts a host URL by its first character, with one name-cleaning function for bookmarks.
 */
#include "interface/link_destination.h"

#include <utility>

#include "interface/host_text.h"
#include "interface/hyperlink_target.h"

namespace ooxml {

std::string HostBookmarkName(const char16_t* name) { return CleanHostText(name); }

LinkDestination DestinationOf(const char16_t* url) {
  // `url` must not be null; an empty one counts as external.
  if (url[0] != u'#') return {LinkDestination::Kind::kExternal, HyperlinkTarget(url)};
  std::string name = HostBookmarkName(url + 1);
  if (name.empty()) return {LinkDestination::Kind::kNowhere, {}};
  return {LinkDestination::Kind::kInternal, std::move(name)};
}

}  // namespace ooxml
