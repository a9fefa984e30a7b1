// "w:tc": a table cell with its properties and its content.
#pragma once

#include "elements/cell_properties.h"
#include "elements/families.h"

namespace ooxml {

// The children are the cell's blocks (paragraphs, nested tables), in order.
class Cell : public ContainerElement {
 public:
  Cell() : ContainerElement("w:tc") {}

  bool IsSet() const override { return properties.IsSet() || !children.empty(); }

  CellProperties properties;

 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override;
};

}  // namespace ooxml
