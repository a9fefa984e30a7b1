/*
 * Writes the text box shape type, in which only the id varies from one instance to the next.
 */
#include "elements/shape_type.h"

#include "elements/attribute.h"

namespace ooxml {

void ShapeType::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "id", "_x0000_t" + FormatInt(idNumber));
  AddAttribute(node, "coordsize", "21600,21600");
  AddAttribute(node, "o:spt", "202");
  // Omitted coordinates are 0, so the path runs from 0,0 through 0,21600 and 21600,21600 to
  // 21600,0 and closes, covering the whole coordinate square.
  AddAttribute(node, "path", "m,l,21600r21600,l21600,xe");
  AddAttribute(AddNode(node, "v:stroke"), "joinstyle", "miter");
  xmlNodePtr path = AddNode(node, "v:path");
  AddAttribute(path, "gradientshapeok", "t");
  AddAttribute(path, "o:connecttype", "rect");
}

}  // namespace ooxml
