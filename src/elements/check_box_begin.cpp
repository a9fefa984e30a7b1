#include "elements/check_box_begin.h"

#include "elements/field_char.h"

namespace ooxml {

void CheckBoxBegin::WriteContent(WriteContext& context) const {
  XmlWriter& out = context.out;
  StartFormFieldBegin(out, fieldName);
  out.Start("w:checkBox");
  // A check box needs a size or the automatic one; the size is unsigned.
  if (size >= 0)
    WriteEmptyWith(out, "w:size", "w:val", Always{size});
  else
    WriteEmpty(out, "w:sizeAuto");
  out.End();
  EndFormFieldBegin(out);
  WriteInstruction(out, "FORMCHECKBOX");
}

}  // namespace ooxml
