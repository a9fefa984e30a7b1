#include "elements/check_box_begin.h"

#include "elements/field_char.h"

namespace ooxml {

void CheckBoxBegin::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  xmlNodePtr checkBox = AddNode(AddFormFieldBegin(node, fieldName), "w:checkBox");
  // A check box needs a size or the automatic one; the size is unsigned.
  if (size >= 0)
    AddAttribute(AddNode(checkBox, "w:size"), "w:val", Always{size});
  else
    AddNode(checkBox, "w:sizeAuto");
  AddInstruction(node, "FORMCHECKBOX");
}

}  // namespace ooxml
