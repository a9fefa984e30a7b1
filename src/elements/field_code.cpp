#include "elements/field_code.h"

#include "elements/attribute.h"
#include "elements/field_char.h"

namespace ooxml {

bool FieldCode::Write(WriteContext& context) const {
  if (!IsSet()) return false;
  XmlWriter& out = context.out;
  // Three runs with the same properties: the field's begin, its
  // instruction, its end.
  out.Start(name);
  runProperties.Write(context);
  WriteFieldChar(out, "begin");
  out.End();
  out.Start(name);
  runProperties.Write(context);
  WriteInstruction(out, "PAGE");
  out.End();
  out.Start(name);
  runProperties.Write(context);
  WriteFieldChar(out, "end");
  out.End();
  return true;
}

}  // namespace ooxml
