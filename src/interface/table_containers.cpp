/*
 * Tests an element against the same five container types in both functions, so a type added to one
 * must be added to the other, or the check and the append disagree.
 */
#include "interface/table_containers.h"

#include "elements/cell.h"
#include "elements/footnote.h"
#include "elements/table.h"
#include "elements/text_box.h"
#include "interface/library_state.h"

namespace ooxml {

bool TakesTables(Element* top) {
  return As<Cell>(top) || As<TextBox>(top) || As<Section>(top) || As<Footnote>(top) ||
         As<WordProcessingMLHeaderFooter>(top);
}

Table* AppendTableTo(Element* top, std::unique_ptr<Table> table) {
  if (auto* cell = As<Cell>(top)) return cell->Append(std::move(table));
  if (auto* section = As<Section>(top)) return section->Append(std::move(table));
  if (auto* footnote = As<Footnote>(top)) return footnote->Append(std::move(table));
  if (auto* part = As<WordProcessingMLHeaderFooter>(top)) {
    // The address is taken before the move, which leaves `table` null; the heap object itself
    // stays put, so the pointer remains valid.
    Table* stored = table.get();
    part->content.push_back(std::move(table));
    return stored;
  }
  if (auto* box = As<TextBox>(top)) {
    // Appending clears the text box's pictures-only mark.
    Table* stored = table.get();
    box->Append(std::move(table));
    return stored;
  }
  return nullptr;
}

}  // namespace ooxml
