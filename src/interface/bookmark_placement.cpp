#include "interface/bookmark_placement.h"

#include <algorithm>
#include <utility>

#include "elements/cell.h"
#include "elements/drawing.h"
#include "elements/drawing_picture.h"
#include "elements/footnote.h"
#include "elements/paragraph.h"
#include "elements/table.h"
#include "elements/text_box.h"
#include "interface/library_state.h"

namespace ooxml {
namespace {

// The content of a container that takes paragraphs, and of a table the
// content of its last cell; null for anything else.
const ElementList* ContentOf(Element* container) {
  if (auto* part = As<WordProcessingMLHeaderFooter>(container)) return &part->content;
  if (auto* box = As<TextBox>(container)) return &box->content.children;
  if (auto* cell = As<Cell>(container)) return &cell->children;
  if (auto* section = As<Section>(container)) return &section->children;
  if (auto* footnote = As<Footnote>(container)) return &footnote->children;
  if (auto* table = As<Table>(container)) {
    auto* row = table->children.empty() ? nullptr : As<ContainerElement>(table->children.back().get());
    return row && !row->children.empty() ? ContentOf(row->children.back().get()) : nullptr;
  }
  return nullptr;
}

// Whether a bookmark waiting for `owner` goes into a paragraph of
// `container`: the container itself, or a cell of the table it waits for.
bool WaitsFor(const Element* owner, const Element* container) {
  if (owner == container) return true;
  const auto* table = dynamic_cast<const Table*>(owner);
  if (!table || !dynamic_cast<const Cell*>(container)) return false;
  return std::any_of(table->children.begin(), table->children.end(), [&](const auto& row) {
    const auto* cells = dynamic_cast<const ContainerElement*>(row.get());
    return cells && std::any_of(cells->children.begin(), cells->children.end(),
                                [&](const auto& cell) { return cell.get() == container; });
  });
}

}  // namespace

void PlaceBookmark(WordProcessingMLDocument& document, const std::string& hostName) {
  const InsertionStack& stack = Stack();
  for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
    Element* top = *entry;
    // A picture's paragraph is already placed.
    if (As<Drawing>(top) || As<DrawingPicture>(top)) continue;
    auto* paragraph = As<Paragraph>(top);
    // Between a table's rows the bookmark waits for the next paragraph of
    // any of its cells.
    if (!paragraph && !ContentOf(top) && !As<Table>(top)) return;
    BookmarkNames::Bookmark bookmark = document.bookmarks.Add(hostName);
    BookmarkStart start(bookmark.id, std::move(bookmark.name));
    if (paragraph)
      paragraph->AddBookmark(std::move(start));
    else
      document.waitingBookmarks.emplace_back(top, std::move(start));
    return;
  }
}

void TakeWaitingBookmarks(WordProcessingMLDocument& document, const Element* container,
                          Paragraph& paragraph) {
  auto& waiting = document.waitingBookmarks;
  if (waiting.empty()) return;
  // In the order they were added, so at the paragraph's start in that order.
  for (auto& [owner, start] : waiting)
    if (WaitsFor(owner, container)) paragraph.AddBookmark(std::move(start));
  std::erase_if(waiting, [&](const auto& entry) { return WaitsFor(entry.first, container); });
}

void PlaceStillWaitingBookmarks(WordProcessingMLDocument& document) {
  for (auto& [container, start] : document.waitingBookmarks) {
    const ElementList* content = ContentOf(container);
    auto* last = content && !content->empty() ? dynamic_cast<Paragraph*>(content->back().get()) : nullptr;
    if (last) last->AddBookmark(std::move(start));
  }
  document.waitingBookmarks.clear();
}

}  // namespace ooxml
