#include "elements/page_size.h"

#include "elements/attribute.h"

namespace ooxml {

bool PageSize::IsSet() const {
  return width != kUnset || height != kUnset || orientation != kUnset;
}

void PageSize::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:w", width);
  AddAttribute(node, "w:h", height);
  AddAttribute(node, "w:orient", TableName(kPageOrientations, orientation));
}

}  // namespace ooxml
