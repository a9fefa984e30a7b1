// "w:tcPr": the properties of a table cell.
#pragma once

#include "elements/cell_borders.h"
#include "elements/cell_property_values.h"
#include "elements/cell_shading.h"
#include "elements/section_property_values.h"

namespace ooxml {

class CellProperties : public Element {
 public:
  CellProperties() : Element("w:tcPr") {}

  bool IsSet() const override;

  CellVerticalAlignment verticalAlignment;
  // Right to left (code 2) has no cell form: it is never written for a cell.
  TextFlowDirection textDirection;
  VerticalMerge verticalMerge;
  GridSpan gridSpan;
  CellWidth width;
  CellShading shading;
  CellBorders borders;

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
