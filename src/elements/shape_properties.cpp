/*
 * Writes the picture's transform and then its geometry, the order the schema requires, with the
 * preset fixed to "rect".
 */
#include "elements/shape_properties.h"

#include "elements/attribute.h"

namespace ooxml {

void PresetGeometry::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "prst", "rect");
}

void ShapeProperties::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  transform.Write(document, node);
  geometry.Write(document, node);
}

}  // namespace ooxml
