/*
 * Puts a bookmark straight into the open paragraph or queues it in the session's waitingBookmarks.
 * A queued one is tied to its container by a callback for the next paragraph; for a table,
 * AwaitCellParagraphs sets these callbacks when a row brings cells. Callbacks know only the
 * bookmark's id and look it up in the shared list, so the first paragraph to arrive takes the
 * entry and later callbacks find nothing. PlaceStillWaitingBookmarks deals with the rest and
 * empties the list.
 */
#include "interface/bookmark_placement.h"

#include <algorithm>
#include <utility>

#include "elements/block_container.h"
#include "elements/cell.h"
#include "elements/paragraph.h"
#include "elements/table.h"
#include "elements/table_row.h"
#include "interface/session.h"

namespace ooxml {
namespace {

// The container whose last paragraph a bookmark that still waits goes into:
// the entry's own, and a table's last cell.
const BlockContainer* ContainerOf(const StackEntry& entry) {
  const auto* table = entry.As<Table>();
  if (!table) return entry.Container();
  const auto* row = table->children.empty() ? nullptr : dynamic_cast<const Row*>(table->children.back().get());
  return row && !row->children.empty() ? dynamic_cast<const Cell*>(row->children.back().get()) : nullptr;
}

// The next paragraph `container` gets takes the bookmark `id`, unless
// another paragraph took it before.
void AwaitParagraph(Session& session, BlockContainer& container, int32_t id) {
  // The list is captured by reference, so it must outlive the callback; the id is a copy because
  // the entry may move or be erased meanwhile.
  container.WhenNextParagraph([&waiting = session.waitingBookmarks, id](Paragraph& paragraph) {
    const auto found = std::find_if(waiting.begin(), waiting.end(),
                                    [&](const WaitingBookmark& bookmark) { return bookmark.start.id == id; });
    if (found == waiting.end()) return;
    paragraph.AddBookmark(std::move(found->start));
    waiting.erase(found);
  });
}

}  // namespace

void PlaceBookmark(Session& session, const std::string& hostName) {
  const StackEntry top = session.stack.Top();
  auto* paragraph = top.As<Paragraph>();
  BlockContainer* container = top.Container();
  // Tested before the name is registered, so a dropped bookmark uses up no id or name.
  if (!paragraph && !container && !top.As<Table>()) {
    DiagnoseTop("bookmark dropped", "no paragraph, container or table is open", top);
    return;
  }
  BookmarkNames::Bookmark bookmark = session.document->bookmarks.Add(hostName);
  BookmarkStart start(bookmark.id, std::move(bookmark.name));
  if (paragraph) {
    paragraph->AddBookmark(std::move(start));
    return;
  }
  session.waitingBookmarks.push_back({top, std::move(start)});
  // Without a container the entry is a table's, and it waits for AwaitCellParagraphs.
  if (container) AwaitParagraph(session, *container, bookmark.id);
}

void AwaitCellParagraphs(Session& session, const Table& table, const std::vector<StackEntry>& cells) {
  for (const WaitingBookmark& bookmark : session.waitingBookmarks) {
    if (bookmark.container.As<Table>() != &table) continue;
    for (const StackEntry& cell : cells)
      if (BlockContainer* container = cell.Container()) AwaitParagraph(session, *container, bookmark.start.id);
  }
}

void PlaceStillWaitingBookmarks(Session& session) {
  for (WaitingBookmark& bookmark : session.waitingBookmarks) {
    const BlockContainer* container = ContainerOf(bookmark.container);
    if (Paragraph* last = container ? container->LastParagraph() : nullptr)
      last->AddBookmark(std::move(bookmark.start));
  }
  // Entries whose container has no paragraph are discarded here.
  session.waitingBookmarks.clear();
}

}  // namespace ooxml
