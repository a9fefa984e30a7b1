// "w:tc": a table cell with its properties and its content.
#pragma once

#include "elements/block_container.h"
#include "elements/cell_properties.h"
#include "elements/families.h"

namespace ooxml {

// The children are the cell's blocks (paragraphs, nested tables), in order.
class Cell : public ContainerElement, public BlockContainer {
 public:
  Cell() : ContainerElement("w:tc") {}

  // Container operations: a cell takes paragraphs and tables as they come,
  // and gives each floating object a paragraph of its own.
  Table* AddTable(std::unique_ptr<Table> table) override;

  bool IsSet() const override { return properties.IsSet() || !children.empty(); }

  CellProperties properties;

 protected:
  ElementList& Content() override { return children; }
  const AnchorPolicy& Anchors() const override;
  Paragraph* InsertParagraph(const WordProcessingMLDocument& document,
                             std::unique_ptr<Paragraph> paragraph) override;
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
