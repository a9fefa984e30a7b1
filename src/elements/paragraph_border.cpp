#include "elements/paragraph_border.h"

namespace ooxml {

void ParagraphBorder::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  // The schema's order of the edges.
  top.Write(document, node);
  left.Write(document, node);
  bottom.Write(document, node);
  right.Write(document, node);
}

}  // namespace ooxml
