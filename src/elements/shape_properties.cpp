/*
 * Writes a picture's transform before its geometry, the order the schema expects, with "rect" as
 * the fixed preset.
 */
#include "elements/shape_properties.h"

#include "elements/attribute.h"

namespace ooxml {

void PresetGeometry::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "prst", "rect");
}

void ShapeProperties::WriteContent(WriteContext& context) const {
  transform.Write(context);
  geometry.Write(context);
}

}  // namespace ooxml
