// Field characters and instructions of complex fields: "w:fldChar" and
// "w:instrText" inside a run.
#pragma once

#include <string>

#include "elements/attribute.h"

namespace ooxml {

// "w:fldChar" with its type ("begin", "separate", "end"); returns it.
inline xmlNodePtr AddFieldChar(xmlNodePtr run, const char* type) {
  xmlNodePtr node = AddNode(run, "w:fldChar");
  AddAttribute(node, "w:fldCharType", type);
  return node;
}

// "w:instrText" holding the field's instruction.
inline void AddInstruction(xmlNodePtr run, const char* instruction) {
  xmlNodePtr node = AddNode(run, "w:instrText");
  AddAttribute(node, "xml:space", "preserve");
  AddText(node, instruction);
}

// The field begin of a legacy form field: "w:fldChar" holding "w:ffData"
// with the field's name (when it has one). Returns the "w:ffData" node.
inline xmlNodePtr AddFormFieldBegin(xmlNodePtr run, const std::string& fieldName) {
  xmlNodePtr data = AddNode(AddFieldChar(run, "begin"), "w:ffData");
  if (!fieldName.empty()) AddAttribute(AddNode(data, "w:name"), "w:val", fieldName);
  return data;
}

}  // namespace ooxml
