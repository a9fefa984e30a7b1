// Where a bookmark goes. In the open paragraph it goes after the runs the
// paragraph has so far. With no paragraph open it is pending: the session
// holds it, with a reference to the container it waits in that reads as
// gone once that container is destroyed, and it goes into the next
// paragraph the host opens there, in reading order, at its start (after
// what that paragraph holds as it arrives: a column break, the runs of
// floating objects anchored before it). A table given next takes it into
// the first paragraph of one of its cells; the paragraphs the library makes
// (spacers around tables, anchor paragraphs, the paragraph of a section
// break) never do. A bookmark that no host paragraph takes goes, when the
// document is generated, into the paragraph nearest before it in reading
// order, or into the empty paragraph its empty container is given. The
// bookmarks of a text box that gives way to a floating picture go into the
// paragraph that anchored it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "elements/block_container.h"
#include "elements/bookmark_start.h"
#include "elements/presence.h"
#include "interface/insertion_stack.h"

namespace ooxml {

struct Session;

struct PendingBookmark {
  BookmarkStart start;
  std::string hostName;
  // It waits for the next host paragraph of this container...
  Watched<BlockContainer> container;
  // ...or, given just before this table of the container or between its
  // rows, for the first host paragraph of one of the cells of the table's
  // latest row.
  Watched<Table> table;
  std::vector<Watched<BlockContainer>> cells;
};

// Registers the bookmark under the host's name (UTF-8, not empty) and
// places it at the insertion point, or holds it pending.
void PlaceBookmark(Session& session, const std::string& hostName);

// A paragraph of the host's (AddParagraph, an inline picture's) stored in
// `container`, which takes the bookmarks pending there. Returns it as
// stored.
Paragraph* AddHostParagraph(Session& session, BlockContainer& container,
                            std::unique_ptr<Paragraph> paragraph);
// The table just added to `container`: the bookmarks pending there wait for
// its cells.
void AwaitTable(Session& session, const BlockContainer& container, Table& table);
// The cells of a new row of `table` that receive content.
void AwaitCellParagraphs(Session& session, const Table& table, const std::vector<StackEntry>& cells);

// The bookmarks of `blocks` (a text box's content about to be destroyed),
// taken out in order.
std::vector<BookmarkStart> TakeBookmarksOf(const ElementList& blocks);
// After content was destroyed: `taken`, then every pending bookmark whose
// container or table went with it, go at the end of `paragraph`.
void PlaceBookmarksOfLostContent(Session& session, std::vector<BookmarkStart> taken,
                                 Paragraph& paragraph);

// Places the bookmarks still pending and reports the links that lead to no
// bookmark; called before the document is saved.
void PlaceStillWaitingBookmarks(Session& session);

}  // namespace ooxml
