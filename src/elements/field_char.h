// Field characters and instructions of complex fields: "w:fldChar" and
// "w:instrText" inside a run.
#pragma once

#include <string>

#include "elements/attribute.h"

namespace ooxml {

// "w:fldChar" with its type ("begin", "separate", "end").
inline void WriteFieldChar(XmlWriter& out, const char* type) {
  WriteEmptyWith(out, "w:fldChar", "w:fldCharType", type);
}

// "w:instrText" holding the field's instruction.
inline void WriteInstruction(XmlWriter& out, const char* instruction) {
  out.Start("w:instrText");
  AddAttribute(out, "xml:space", "preserve");
  out.Text(instruction);
  out.End();
}

// The field begin of a legacy form field: "w:fldChar" holding "w:ffData"
// with the field's name (when it has one), both left open for the field's
// own data; EndFormFieldBegin closes them.
inline void StartFormFieldBegin(XmlWriter& out, const std::string& fieldName) {
  out.Start("w:fldChar");
  AddAttribute(out, "w:fldCharType", "begin");
  out.Start("w:ffData");
  if (!fieldName.empty()) WriteEmptyWith(out, "w:name", "w:val", fieldName);
}
inline void EndFormFieldBegin(XmlWriter& out) {
  out.End();  // "w:ffData"
  out.End();  // "w:fldChar"
}

}  // namespace ooxml
