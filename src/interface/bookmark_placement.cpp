/*
 * Finds the paragraph that each host bookmark starts in, although the host may give the bookmark
 * before that paragraph exists. PlaceBookmark puts it into the open paragraph or queues it in
 * session.pendingBookmarks with watched references to the place it waits at. AddHostParagraph
 * hands waiting bookmarks to the next paragraph stored there, while AwaitTable and
 * AwaitCellParagraphs move the wait into a table and its cells. When content is replaced,
 * TakeBookmarksOf has to run while the old blocks still exist, and PlaceBookmarksOfLostContent
 * then gives their bookmarks to another paragraph. PlaceStillWaitingBookmarks settles what is left
 * and reports links without a target.
 */
#include "interface/bookmark_placement.h"

#include <algorithm>
#include <utility>

#include "elements/cell.h"
#include "elements/paragraph.h"
#include "elements/table.h"
#include "elements/table_row.h"
#include "interface/session.h"

namespace ooxml {
namespace {

// Declared ahead because this function and LastParagraphOfTable call each other for tables nested
// in cells.
Paragraph* LastParagraphBefore(const ElementList& blocks, size_t end);

// The last paragraph of a table in reading order: its last row's last cell
// first, inside nested tables too.
Paragraph* LastParagraphOfTable(const Table& table) {
  // An empty last cell does not end the search: the cell before it is tried, then the row above.
  // Null means that no cell holds a paragraph at any depth.
  for (auto row = table.children.rbegin(); row != table.children.rend(); ++row) {
    const auto* cells = dynamic_cast<const Row*>(row->get());
    if (!cells) continue;
    for (auto cell = cells->children.rbegin(); cell != cells->children.rend(); ++cell)
      if (const auto* content = dynamic_cast<const Cell*>(cell->get()))
        if (Paragraph* found = LastParagraphBefore(content->children, content->children.size()))
          return found;
  }
  return nullptr;
}

// The paragraph nearest before blocks[end] in reading order.
Paragraph* LastParagraphBefore(const ElementList& blocks, size_t end) {
  // blocks[end] itself is not looked at: an end of 3 tries 2, 1 and 0, and an end of 0 tries
  // nothing.
  for (size_t i = std::min(end, blocks.size()); i-- > 0;) {
    if (auto* paragraph = dynamic_cast<Paragraph*>(blocks[i].get())) return paragraph;
    if (const auto* table = dynamic_cast<const Table*>(blocks[i].get()))
      if (Paragraph* found = LastParagraphOfTable(*table)) return found;
  }
  return nullptr;
}

// Returns blocks.size() when the element is not in the list, which makes FinalPlace search the
// whole container.
size_t IndexOf(const ElementList& blocks, const Element* element) {
  const auto found = std::find_if(blocks.begin(), blocks.end(),
                                  [&](const auto& block) { return block.get() == element; });
  return static_cast<size_t>(found - blocks.begin());
}

// Once a table is set, only its cells match, so a paragraph that follows the table in the same
// container does not take the bookmark.
bool WaitsIn(const PendingBookmark& bookmark, const BlockContainer& container) {
  if (!bookmark.table.get()) return bookmark.container.Is(&container);
  return std::any_of(bookmark.cells.begin(), bookmark.cells.end(),
                     [&](const auto& cell) { return cell.Is(&container); });
}

// An empty container reference counts as lost, but an empty table reference does not, as it is the
// normal state of a bookmark waiting directly in a container. One lost cell is enough.
bool IsLost(const PendingBookmark& bookmark) {
  return !bookmark.container.get() || bookmark.table.Lost() ||
         std::any_of(bookmark.cells.begin(), bookmark.cells.end(),
                     [](const auto& cell) { return cell.Lost(); });
}

// The paragraph a bookmark that no host paragraph took goes into: the one
// nearest before the place it waits at, in reading order, or the empty
// paragraph its container is given when the container holds none.
Paragraph& FinalPlace(WordProcessingMLDocument& document, const PendingBookmark& bookmark,
                      BlockContainer& container) {
  // With blocks paragraph, table, paragraph and a bookmark waiting at a table without paragraphs,
  // end becomes 1 and the first paragraph is chosen, not the one after the table. Without a table,
  // end is 3 and the last paragraph is chosen.
  const ElementList& blocks = container.Blocks();
  size_t end = blocks.size();
  if (const Table* table = bookmark.table.get()) {
    if (Paragraph* found = LastParagraphOfTable(*table)) return *found;
    end = IndexOf(blocks, table);
  }
  if (Paragraph* found = LastParagraphBefore(blocks, end)) return *found;
  // Calls the container directly, not AddHostParagraph, which would erase from pendingBookmarks
  // while PlaceStillWaitingBookmarks is iterating over it.
  return *container.AddParagraph(document, std::make_unique<Paragraph>());
}

}  // namespace

void PlaceBookmark(Session& session, const std::string& hostName) {
  if (session.stack.Empty()) session.TopForContent("bookmark");
  // The innermost entry that is still there: an element the document
  // dropped leaves the bookmark to what holds it.
  const auto& entries = session.stack.Entries();
  auto entry = std::find_if(entries.rbegin(), entries.rend(), [](const StackEntry& candidate) {
    return candidate.As<Paragraph>() || candidate.Container() || candidate.As<Table>();
  });
  // Returns before the name is registered, so a bookmark dropped here uses up no id.
  if (entry == entries.rend()) {
    DiagnoseTop("bookmark dropped", "no paragraph, container or table is open", session.stack.Top());
    return;
  }
  if (entry != entries.rbegin())
    DiagnoseTop("bookmark placed outside", "it was given inside an element the document dropped",
                session.stack.Top());
  BookmarkNames::Bookmark registered = session.document->bookmarks.Add(hostName);
  BookmarkStart start(registered.id, std::move(registered.name));
  if (auto* paragraph = entry->As<Paragraph>()) {
    paragraph->AddBookmark(std::move(start));
    return;
  }
  // The host's own name is kept beside the registered one because links and dropped bookmarks are
  // matched by it.
  PendingBookmark pending{std::move(start), hostName, {}, {}, {}};
  if (auto* table = entry->As<Table>()) {
    // The table's container is the entry below it.
    const auto below = std::find_if(std::next(entry), entries.rend(),
                                    [](const StackEntry& candidate) { return candidate.Container(); });
    // If no container lies below the table, the reference stays empty and IsLost later reports the
    // bookmark as lost.
    if (below != entries.rend()) pending.container = Watched<BlockContainer>(below->Container());
    pending.table = Watched<Table>(table);
  } else {
    pending.container = Watched<BlockContainer>(entry->Container());
  }
  session.pendingBookmarks.push_back(std::move(pending));
}

Paragraph* AddHostParagraph(Session& session, BlockContainer& container,
                            std::unique_ptr<Paragraph> paragraph) {
  Paragraph* stored = container.AddParagraph(*session.document, std::move(paragraph));
  auto& pending = session.pendingBookmarks;
  if (pending.empty()) return stored;
  for (PendingBookmark& bookmark : pending)
    if (WaitsIn(bookmark, container)) stored->AddBookmark(std::move(bookmark.start));
  // WaitsIn reads only the container, table and cells, so it still matches the entries whose start
  // was just moved out.
  std::erase_if(pending, [&](const PendingBookmark& bookmark) { return WaitsIn(bookmark, container); });
  return stored;
}

// A bookmark already tied to a live table keeps it: with two tables added in a row, it waits in
// the first.
void AwaitTable(Session& session, const BlockContainer& container, Table& table) {
  for (PendingBookmark& bookmark : session.pendingBookmarks)
    if (!bookmark.table.get() && bookmark.container.Is(&container))
      bookmark.table = Watched<Table>(&table);
}

void AwaitCellParagraphs(Session& session, const Table& table, const std::vector<StackEntry>& cells) {
  for (PendingBookmark& bookmark : session.pendingBookmarks) {
    if (!bookmark.table.Is(&table)) continue;
    // Each call replaces the earlier cells. The first paragraph added to any of the new ones takes
    // the bookmark.
    bookmark.cells.clear();
    for (const StackEntry& cell : cells)
      if (BlockContainer* container = cell.Container())
        bookmark.cells.emplace_back(container);
  }
}

std::vector<BookmarkStart> TakeBookmarksOf(const ElementList& blocks) {
  std::vector<BookmarkStart> taken;
  // The lambda receives itself as self so that it can recurse into nested tables; the bookmarks
  // come out in reading order.
  const auto takeFrom = [&](const ElementList& list, const auto& self) -> void {
    for (const auto& block : list) {
      if (auto* paragraph = dynamic_cast<Paragraph*>(block.get())) {
        if (paragraph->bookmarks->empty()) continue;
        for (Paragraph::PlacedBookmark& placed : paragraph->bookmarks.Edit())
          taken.push_back(std::move(placed.start));
        // Without the clear, the paragraph would keep entries whose start has been moved away.
        paragraph->bookmarks.Edit().clear();
      } else if (const auto* table = dynamic_cast<const Table*>(block.get())) {
        for (const auto& row : table->children)
          if (const auto* cells = dynamic_cast<const Row*>(row.get()))
            for (const auto& cell : cells->children)
              if (const auto* content = dynamic_cast<const Cell*>(cell.get())) self(content->children, self);
      }
    }
  };
  takeFrom(blocks, takeFrom);
  return taken;
}

void PlaceBookmarksOfLostContent(Session& session, std::vector<BookmarkStart> taken,
                                 Paragraph& paragraph) {
  // Bookmarks from the old blocks go in before the waiting ones. Of those, only the lost ones
  // move; the others keep waiting.
  for (BookmarkStart& start : taken) paragraph.AddBookmark(std::move(start));
  auto& pending = session.pendingBookmarks;
  for (PendingBookmark& bookmark : pending)
    if (IsLost(bookmark)) {
      // The name has to be reported before the move takes it away.
      Diagnose("bookmark moved", "the content it waited in was replaced", bookmark.start.name);
      paragraph.AddBookmark(std::move(bookmark.start));
    }
  std::erase_if(pending, IsLost);
}

void PlaceStillWaitingBookmarks(Session& session) {
  WordProcessingMLDocument& document = *session.document;
  for (PendingBookmark& bookmark : session.pendingBookmarks) {
    BlockContainer* container = bookmark.container.get();
    if (!container || IsLost(bookmark)) {
      Diagnose("bookmark dropped", "the content it waited in is gone", bookmark.start.name);
      // Recorded so that the link check below can tell a bookmark that was given but not placed
      // from one never given.
      session.droppedBookmarks.insert(bookmark.hostName);
      continue;
    }
    Diagnose("bookmark placed at the end", "no paragraph of the host's came after it",
             bookmark.start.name);
    FinalPlace(document, bookmark, *container).AddBookmark(std::move(bookmark.start));
  }
  session.pendingBookmarks.clear();
  // Links are checked last because the loop above completes droppedBookmarks.
  for (const std::string& name : session.linkedBookmarks) {
    if (!document.bookmarks.Knows(name))
      Diagnose("link leads nowhere", "no bookmark of its name was given", name);
    else if (session.droppedBookmarks.contains(name))
      Diagnose("link leads nowhere", "its bookmark could not be placed", name);
  }
}

}  // namespace ooxml
