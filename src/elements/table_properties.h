// "w:tblPr": the properties of a table as a whole.
#pragma once

#include "elements/table_cell_margins.h"
#include "elements/table_property_values.h"

namespace ooxml {

class TableProperties : public Element {
 public:
  TableProperties() : Element("w:tblPr") {}

  // The fixed layout that is always written does not count.
  bool IsSet() const override {
    return bidiVisual.IsSet() || justification.IsSet() || indent.IsSet() || cellMargins.IsSet();
  }

  BidiVisual bidiVisual;
  TableJustification justification;
  TableIndent indent;
  TableCellMargins cellMargins;

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
