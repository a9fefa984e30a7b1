#include "elements/paragraph.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "elements/bookmark_end.h"

namespace ooxml {

bool Paragraph::HoldsOnlyEmptyRuns() const {
  return !children.empty() &&
         std::all_of(children.begin(), children.end(), [](const auto& run) { return run->empty; });
}

void Paragraph::InsertRunsAtFront(ArenaVector<std::unique_ptr<TextRun>> runs) {
  if (!bookmarks->empty())
    for (PlacedBookmark& bookmark : bookmarks.Edit()) bookmark.position += runs.size();
  children.insert(children.begin(), std::make_move_iterator(runs.begin()),
                  std::make_move_iterator(runs.end()));
}

void Paragraph::TakeRunsToFront(Paragraph& other) {
  const size_t runs = other.children.size();
  InsertRunsAtFront(std::move(other.children));
  other.children.clear();
  if (other.bookmarks->empty()) return;
  // The other paragraph's bookmarks keep their places among its runs; those
  // after its last run come just before this paragraph's first run, ahead
  // of the bookmarks placed there.
  std::vector<PlacedBookmark>& taken = other.bookmarks.Edit();
  for (PlacedBookmark& bookmark : taken) bookmark.position = std::min(bookmark.position, runs);
  std::vector<PlacedBookmark>& own = bookmarks.Edit();
  own.insert(own.begin(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
  taken.clear();
}

void Paragraph::AddBookmark(BookmarkStart bookmark) {
  bookmarks.Edit().push_back({children.size(), std::move(bookmark)});
}

void AddParagraphIfNone(const ElementList& blocks, XmlWriter& out) {
  if (std::none_of(blocks.begin(), blocks.end(),
                   [](const auto& block) { return dynamic_cast<const Paragraph*>(block.get()); }))
    WriteEmpty(out, "w:p");
}

void Paragraph::WriteContent(WriteContext& context) const {
  paragraphProperties.Write(context);

  // Runs of a paragraph style that does not keep run fonts (or of a style
  // that is not registered) take their font from the style.
  RunContext runContext;
  const int32_t styleId = paragraphProperties.styleId;
  if (styleId >= 1 && !context.KeepsRunFonts(styleId))
    runContext.mainFont = RunProperties::MainFont::kDrop;

  // Each bookmark is a start and its end with nothing between them.
  const std::vector<PlacedBookmark>& marks = *bookmarks;
  size_t nextMark = 0;
  const auto writeBookmarksUpTo = [&](size_t position) {
    for (; nextMark < marks.size() && marks[nextMark].position <= position; ++nextMark) {
      marks[nextMark].start.Write(context);
      BookmarkEnd(marks[nextMark].start.id).Write(context);
    }
  };

  runContext.footnote = footnote;
  for (size_t i = 0; i < children.size(); ++i) {
    writeBookmarksUpTo(i);
    children[i]->Write(context, runContext);
    runContext.footnote = nullptr;
  }
  writeBookmarksUpTo(SIZE_MAX);
}

}  // namespace ooxml
