// Bookmarks: a named place at the insertion point, which internal links
// lead to. The host names it as it likes; the name written follows Word's
// rules for bookmark names.
#include "interface/bookmark_placement.h"
#include "interface/link_destination.h"
#include "interface/session.h"
#include "interface/trace.h"

using namespace ooxml;

extern "C" OOXMLWRITER_API void AddBookmark(const char16_t* name) {
  ooxml::TraceCall<&AddBookmark>(name);
  Guarded<&AddBookmark>([&] {
    Session& session = CurrentSession();
    const std::string hostName = name ? HostBookmarkName(name) : std::string();
    if (hostName.empty()) {
      Diagnose("bookmark dropped", "its name is null or empty");
      return;
    }
    PlaceBookmark(session, hostName);
  });
}
