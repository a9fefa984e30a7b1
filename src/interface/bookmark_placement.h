// Where a bookmark goes. In the open paragraph it goes after the runs the
// paragraph has so far. With no paragraph open it waits for the next
// paragraph that the current container gets (the section, a table cell, a
// text box, a header, a footer or a footnote, or any cell of a table between
// its rows) and goes at its start, after what that paragraph holds as it
// arrives (a column break, the runs of floating objects anchored before
// it), so just before its text. One that still waits when the document is
// generated goes at the end of its container's last paragraph. Inside an
// element the document dropped, or before anything is open, it goes
// nowhere.
#pragma once

#include <string>
#include <vector>

#include "elements/bookmark_start.h"
#include "interface/insertion_stack.h"

namespace ooxml {

struct Session;

struct WaitingBookmark {
  StackEntry container;  // a container's entry, or a table's
  BookmarkStart start;
};

// Registers the bookmark under the host's name (UTF-8, not empty) and
// places it at the insertion point.
void PlaceBookmark(Session& session, const std::string& hostName);
// The cells of a new row of `table` that receive content: the bookmarks
// that wait for the table go into the first paragraph any of them gets.
void AwaitCellParagraphs(Session& session, const Table& table, const std::vector<StackEntry>& cells);
// Places the bookmarks that still wait; called before the document is saved.
void PlaceStillWaitingBookmarks(Session& session);

}  // namespace ooxml
