// "w:tr": a table row with its properties and its cells.
#pragma once

#include "elements/families.h"
#include "elements/table_row_properties.h"

namespace ooxml {

// The children are the cells (`Cell`), left to right.
class Row : public ContainerElement {
 public:
  Row() : ContainerElement("w:tr") {}

  bool IsSet() const override { return properties.IsSet() || !children.empty(); }

  RowProperties properties;

 protected:
  void WriteContent(WriteContext& context) const override {
    properties.Write(context);
    WriteChildren(context);
  }
};

}  // namespace ooxml
