// The insertion stack: the containers and elements that are open, the
// innermost on top. Each entry carries its kind beside its pointer, and an
// element that was dropped (it found no container) keeps its kind with a
// null pointer, so that only its own closing call takes it off again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ooxml {

class BlockContainer;
class Cell;
class DrawingPicture;
class Footnote;
class Paragraph;
class Section;
class Table;
class TextBox;
class TextRun;
class WordProcessingMLFooter;
class WordProcessingMLHeader;

// A picture waiting for its image bytes, and where it went, so that it can
// be taken out again when the bytes never come.
struct PendingPicture {
  DrawingPicture* drawing = nullptr;
  TextRun* run = nullptr;              // the run that holds it
  Paragraph* paragraph = nullptr;      // the paragraph that holds the run
  BlockContainer* madeIn = nullptr;    // the container that got a paragraph for it; null: a host paragraph
};

enum class EntryKind : uint8_t {
  kNone,  // what an empty stack shows on top; never pushed
  kSection,
  kHeader,
  kFooter,
  kFootnote,
  kCell,
  kTextBox,
  kParagraph,
  kTable,
  kPicture,
};

// Tables nest at most this deep; writing and destroying the element tree
// recurse once per level, so the limit bounds the stack they need (see
// docs/reliability.md for what one level costs). A table opened deeper is
// flattened: its rows and cells are not made, and their content goes into
// the container around it, in reading order.
inline constexpr int kMaxTableNesting = 64;

// "a paragraph", "a table", ... for messages.
std::string_view EntryName(EntryKind kind);

template <class T>
struct KindOf;
template <> struct KindOf<Section> { static constexpr EntryKind kKind = EntryKind::kSection; };
template <> struct KindOf<WordProcessingMLHeader> { static constexpr EntryKind kKind = EntryKind::kHeader; };
template <> struct KindOf<WordProcessingMLFooter> { static constexpr EntryKind kKind = EntryKind::kFooter; };
template <> struct KindOf<Footnote> { static constexpr EntryKind kKind = EntryKind::kFootnote; };
template <> struct KindOf<Cell> { static constexpr EntryKind kKind = EntryKind::kCell; };
template <> struct KindOf<TextBox> { static constexpr EntryKind kKind = EntryKind::kTextBox; };
template <> struct KindOf<Paragraph> { static constexpr EntryKind kKind = EntryKind::kParagraph; };
template <> struct KindOf<Table> { static constexpr EntryKind kKind = EntryKind::kTable; };
template <> struct KindOf<PendingPicture> { static constexpr EntryKind kKind = EntryKind::kPicture; };

class StackEntry {
 public:
  template <class T>
  static StackEntry Of(T* element) {
    return StackEntry(KindOf<T>::kKind, element);
  }
  static StackEntry Dropped(EntryKind kind) { return StackEntry(kind, nullptr); }
  // A table or cell past the nesting limit: closed by its own call, and
  // its content goes into `into`.
  static StackEntry Flattened(EntryKind kind, BlockContainer* into) {
    StackEntry entry(kind, into);
    entry.flattened_ = true;
    return entry;
  }

  EntryKind kind() const { return kind_; }
  bool dropped() const { return kind_ != EntryKind::kNone && !element_; }
  bool flattened() const { return flattened_; }
  // The element when the entry is of T's kind, else null (also for a
  // flattened entry, which has no element of its own).
  template <class T>
  T* As() const {
    return kind_ == KindOf<T>::kKind && !flattened_ ? static_cast<T*>(element_) : nullptr;
  }
  // The container behind a section, header, footer, footnote, cell or text
  // box entry; null for any other entry and for a dropped one.
  BlockContainer* Container() const;

 private:
  StackEntry(EntryKind kind, void* element) : kind_(kind), element_(element) {}
  EntryKind kind_;
  bool flattened_ = false;
  void* element_;  // of the type kind_ names (flattened: a BlockContainer); not owned
};

// "the top is a table", "the top is a dropped element: a paragraph", ...:
// why content found no place, as a host developer reads it.
std::string StackDescription(const StackEntry& top);

class InsertionStack {
 public:
  void Push(StackEntry entry) { entries_.push_back(entry); }
  // The top entry; of kind kNone when the stack is empty.
  StackEntry Top() const {
    return entries_.empty() ? StackEntry::Dropped(EntryKind::kNone) : entries_.back();
  }
  bool Empty() const { return entries_.empty(); }
  // Pops the top entry when it is of `kind`; true when it did.
  bool PopIf(EntryKind kind);
  void Pop() {
    if (!entries_.empty()) entries_.pop_back();
  }
  void Clear() { entries_.clear(); }
  // The top entry, replaced (a text box that gives way to a picture).
  void ReplaceTop(StackEntry entry) {
    if (!entries_.empty()) entries_.back() = entry;
  }
  const std::vector<StackEntry>& Entries() const { return entries_; }
  // The tables open now, flattened ones not counted.
  int OpenTables() const;

 private:
  std::vector<StackEntry> entries_;
};

}  // namespace ooxml
