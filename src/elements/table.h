// "w:tbl": a table with its properties, its column grid and its rows.
#pragma once

#include "elements/families.h"
#include "elements/presence.h"
#include "elements/table_grid.h"
#include "elements/table_properties.h"

namespace ooxml {

// The children are the rows (`Row`), top to bottom.
class Table : public ContainerElement {
 public:
  Table() : ContainerElement("w:tbl") {}

  bool IsSet() const override { return properties.IsSet() || grid.IsSet() || !children.empty(); }

  TableProperties properties;
  TableGrid grid;
  // Lets the session's pending bookmarks tell when the table is gone.
  Presence presence;

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
