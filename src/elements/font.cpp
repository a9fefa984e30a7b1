#include "elements/font.h"

namespace ooxml {

void Font::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  AddAttribute(node, "w:name", AlwaysText{name});
  // The schema's order of a font's children.
  panose.Write(document, node);
  charSet.Write(document, node);
  family.Write(document, node);
  pitch.Write(document, node);
}

}  // namespace ooxml
