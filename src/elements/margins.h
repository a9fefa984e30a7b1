// "w:pgMar": the page margins of a section and the distances of its header
// and footer from the page edge, in twips.
#pragma once

#include "elements/element.h"

namespace ooxml {

struct Margins final : Element {
  Margins() : Element("w:pgMar") {}
  int32_t top = kUnset;
  int32_t bottom = kUnset;
  int32_t header = kUnset;
  int32_t footer = kUnset;
  int32_t left = kUnset;
  int32_t right = kUnset;
  bool IsSet() const override;

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
