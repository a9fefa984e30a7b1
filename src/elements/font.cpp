#include "elements/font.h"

namespace ooxml {

void Font::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:name", AlwaysText{name});
  // The schema's order of a font's children.
  panose.Write(context);
  charSet.Write(context);
  family.Write(context);
  pitch.Write(context);
}

}  // namespace ooxml
