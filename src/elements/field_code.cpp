/*
 * Writes a page number field as sibling runs. addRun puts the run properties in before its caller
 * adds the field node, because a run's properties must precede its content.
 */
#include "elements/field_code.h"

#include "elements/attribute.h"

namespace ooxml {

xmlNodePtr FieldCode::Write(WordProcessingMLDocument& document, xmlNodePtr parent) const {
  if (!IsSet()) return nullptr;
  auto addRun = [&] {
    xmlNodePtr run = AddNode(parent, name);
    runProperties.Write(document, run);
    return run;
  };
  AddAttribute(AddNode(addRun(), "w:fldChar"), "w:fldCharType", "begin");
  xmlNodePtr instruction = AddNode(addRun(), "w:instrText");
  AddAttribute(instruction, "xml:space", "preserve");
  AddText(instruction, "PAGE");
  xmlNodePtr last = addRun();
  AddAttribute(AddNode(last, "w:fldChar"), "w:fldCharType", "end");
  return last;
}

}  // namespace ooxml
