/*
 * Opens a text input form field as three sibling runs; the field's end character is not written
 * here, since the default text comes first.
 */
#include "elements/input_line_begin.h"

#include "elements/field_char.h"

namespace ooxml {

bool InputLineBegin::Write(WriteContext& context) const {
  XmlWriter& out = context.out;
  out.Start(name);
  StartFormFieldBegin(out, fieldName);
  WriteEmpty(out, "w:enabled");
  out.Start("w:textInput");
  // Without a limit, "w:textInput" is still written, but empty.
  if (maxLength != kUnset) WriteEmptyWith(out, "w:maxLength", "w:val", Always{maxLength});
  out.End();
  EndFormFieldBegin(out);
  out.End();
  out.Start(name);
  WriteInstruction(out, "FORMTEXT");
  out.End();
  out.Start(name);
  WriteFieldChar(out, "separate");
  out.End();
  return true;
}

}  // namespace ooxml
