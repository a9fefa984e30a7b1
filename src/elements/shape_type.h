// "v:shapetype": the text box shape type (o:spt 202) that each text box's
// "v:shape" refers to by its id.
#pragma once

#include "elements/element.h"

namespace ooxml {

class ShapeType final : public Element {
 public:
  ShapeType() : Element("v:shapetype") {}
  int32_t idNumber = kUnset;  // the id is "_x0000_t" and this number

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
