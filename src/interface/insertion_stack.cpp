/*
 * Turns the type-erased stack entries into what callers need: the container that takes content,
 * the wording for messages, the depth of open tables, and a pop that succeeds only for a matching
 * kind.
 */
#include "interface/insertion_stack.h"

#include "elements/cell.h"
#include "elements/footnote.h"
#include "elements/section.h"
#include "elements/text_box.h"
#include "parts/wordprocessingml_header_footer.h"

namespace ooxml {

std::string_view EntryName(EntryKind kind) {
  switch (kind) {
    case EntryKind::kNone: return "nothing";
    case EntryKind::kSection: return "a section";
    case EntryKind::kHeader: return "a header";
    case EntryKind::kFooter: return "a footer";
    case EntryKind::kFootnote: return "a footnote";
    case EntryKind::kCell: return "a table cell";
    case EntryKind::kTextBox: return "a text box";
    case EntryKind::kParagraph: return "a paragraph";
    case EntryKind::kTable: return "a table";
    case EntryKind::kPicture: return "a picture";
  }
  return "nothing";
}

std::string StackDescription(const StackEntry& top) {
  if (top.kind() == EntryKind::kNone) return "the insertion stack is empty";
  std::string text = "the top is ";
  if (top.dropped()) text += "a dropped element: ";
  if (top.flattened()) text += "a flattened element: ";
  text += EntryName(top.kind());
  return text;
}

BlockContainer* StackEntry::Container() const {
  // Must come before the switch: a flattened cell keeps kind kCell, but its pointer is already a
  // BlockContainer, and As<Cell>() would give null.
  if (flattened_) return static_cast<BlockContainer*>(element_);
  switch (kind_) {
    // As restores the concrete type first, so the conversion to the base is a checked one, which
    // needs the full class definitions.
    case EntryKind::kSection: return As<Section>();
    case EntryKind::kHeader: return As<WordProcessingMLHeader>();
    case EntryKind::kFooter: return As<WordProcessingMLFooter>();
    case EntryKind::kFootnote: return As<Footnote>();
    case EntryKind::kCell: return As<Cell>();
    case EntryKind::kTextBox: return As<TextBox>();
    default: return nullptr;
  }
}

int InsertionStack::OpenTables() const {
  int tables = 0;
  for (const StackEntry& entry : entries_)
    if (entry.As<Table>()) ++tables;
  return tables;
}

bool InsertionStack::PopIf(EntryKind kind) {
  // Compares the kind alone, so dropped and flattened entries are popped too.
  if (entries_.empty() || entries_.back().kind() != kind) return false;
  entries_.pop_back();
  return true;
}

}  // namespace ooxml
