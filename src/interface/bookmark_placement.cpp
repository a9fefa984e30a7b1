#include "interface/bookmark_placement.h"

#include <algorithm>
#include <utility>

#include "elements/block_container.h"
#include "elements/cell.h"
#include "elements/footnote.h"
#include "elements/paragraph.h"
#include "elements/table.h"
#include "elements/table_row.h"
#include "elements/text_box.h"
#include "interface/session.h"

namespace ooxml {
namespace {

// The content whose last paragraph a bookmark that still waits goes into:
// the container's, and a table's last cell's.
const ElementList* ContentOf(const StackEntry& entry) {
  if (auto* header = entry.As<WordProcessingMLHeader>()) return &header->content;
  if (auto* footer = entry.As<WordProcessingMLFooter>()) return &footer->content;
  if (auto* box = entry.As<TextBox>()) return &box->content.children;
  if (auto* cell = entry.As<Cell>()) return &cell->children;
  if (auto* section = entry.As<Section>()) return &section->children;
  if (auto* footnote = entry.As<Footnote>()) return &footnote->children;
  if (auto* table = entry.As<Table>()) {
    const auto* row = table->children.empty() ? nullptr : dynamic_cast<const Row*>(table->children.back().get());
    const auto* cell = row && !row->children.empty() ? dynamic_cast<Cell*>(row->children.back().get()) : nullptr;
    return cell ? &cell->children : nullptr;
  }
  return nullptr;
}

// The next paragraph `container` gets takes the bookmark `id`, unless
// another paragraph took it before.
void AwaitParagraph(Session& session, BlockContainer& container, int32_t id) {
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
    const ElementList* content = ContentOf(bookmark.container);
    auto* last = content && !content->empty() ? dynamic_cast<Paragraph*>(content->back().get()) : nullptr;
    if (last) last->AddBookmark(std::move(bookmark.start));
  }
  session.waitingBookmarks.clear();
}

}  // namespace ooxml
