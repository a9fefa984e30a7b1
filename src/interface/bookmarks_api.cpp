// Bookmarks: a named place at the insertion point, which internal links
// lead to. The host names it as it likes; the name written follows Word's
// rules for bookmark names.
#include "interface/bookmark_placement.h"
#include "interface/library_state.h"
#include "interface/link_destination.h"
#include "interface/trace.h"

using namespace ooxml;

extern "C" OOXMLWRITER_API void AddBookmark(const char16_t* name) {
  ooxml::TraceCall<&AddBookmark>(name);
  Guarded([&] {
    WordProcessingMLDocument& document = Document();
    if (!name) return;
    const std::string hostName = HostBookmarkName(name);
    if (!hostName.empty()) PlaceBookmark(document, hostName);
  });
}
