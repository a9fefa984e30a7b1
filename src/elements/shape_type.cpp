/*
 * Writes a shape type in which only the id varies.
 */
#include "elements/shape_type.h"

#include "elements/attribute.h"

namespace ooxml {

void ShapeType::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "id", "_x0000_t" + FormatInt(idNumber));
  AddAttribute(context.out, "coordsize", "21600,21600");
  AddAttribute(context.out, "o:spt", "202");
  // Omitted numbers are 0: the path runs from 0,0 to 0,21600, right by 21600, to 21600,0, and
  // closes.
  AddAttribute(context.out, "path", "m,l,21600r21600,l21600,xe");
  XmlWriter& out = context.out;
  WriteEmptyWith(out, "v:stroke", "joinstyle", "miter");
  out.Start("v:path");
  AddAttribute(out, "gradientshapeok", "t");
  AddAttribute(out, "o:connecttype", "rect");
  out.End();
}

}  // namespace ooxml
