/*
 * Opens a text input field in three sibling runs and returns the separator's run; the default text
 * and the field end have to come after it.
 */
#include "elements/input_line_begin.h"

#include "elements/field_char.h"

namespace ooxml {

xmlNodePtr InputLineBegin::Write(WordProcessingMLDocument&, xmlNodePtr parent) const {
  xmlNodePtr data = AddFormFieldBegin(AddNode(parent, name), fieldName);
  AddNode(data, "w:enabled");
  xmlNodePtr input = AddNode(data, "w:textInput");
  if (maxLength != kUnset) AddAttribute(AddNode(input, "w:maxLength"), "w:val", Always{maxLength});
  AddInstruction(AddNode(parent, name), "FORMTEXT");
  xmlNodePtr separator = AddNode(parent, name);
  AddFieldChar(separator, "separate");
  return separator;
}

}  // namespace ooxml
