#include "interface/block_containers.h"

#include "elements/cell.h"
#include "elements/paragraph.h"
#include "elements/table.h"
#include "interface/library_state.h"

namespace ooxml {

Paragraph* AddParagraphTo(Element* top, std::unique_ptr<Paragraph> paragraph) {
  if (auto* part = As<WordProcessingMLHeaderFooter>(top)) return part->AddParagraph(std::move(paragraph));
  if (auto* cell = As<Cell>(top)) return cell->Append(std::move(paragraph));
  if (auto* section = As<Section>(top)) return section->Append(std::move(paragraph));
  // Text boxes and footnotes take their paragraphs here.
  return nullptr;
}

bool TakesTables(Element* top) {
  // Text boxes and footnotes take tables too; they are tested here.
  return As<Cell>(top) || As<Section>(top) || As<WordProcessingMLHeaderFooter>(top);
}

Table* AppendTableTo(Element* top, std::unique_ptr<Table> table) {
  if (auto* cell = As<Cell>(top)) return cell->Append(std::move(table));
  if (auto* section = As<Section>(top)) return section->Append(std::move(table));
  if (auto* part = As<WordProcessingMLHeaderFooter>(top)) {
    Table* stored = table.get();
    part->content.push_back(std::move(table));
    return stored;
  }
  // Text boxes (clearing their pictures-only mark) and footnotes: here.
  return nullptr;
}

}  // namespace ooxml
