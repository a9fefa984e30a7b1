/*
 * Brackets content between start and end tags; the Element methods test IsSet first.
 */
#include "elements/element.h"

namespace ooxml {

bool Element::Write(WriteContext& context) const {
  if (!WriteOpen(context)) return false;
  // Reached only after WriteOpen's Start, so an unset element leaves no unmatched end.
  context.out.End();
  return true;
}

bool Element::WriteOpen(WriteContext& context) const {
  if (!IsSet()) return false;
  context.out.Start(name);
  WriteContent(context);
  return true;
}

void WriteEmpty(XmlWriter& out, const char* name) {
  out.Start(name);
  out.End();
}

void WriteTextElement(XmlWriter& out, const char* name, std::string_view text) {
  out.Start(name);
  out.Text(text);
  out.End();
}

}  // namespace ooxml
