/*
 * Writes one font name per script class, with the main font standing in for a class that has no
 * name of its own.
 */
#include "elements/run_fonts.h"

#include "elements/attribute.h"

namespace ooxml {
namespace {

// Returns a reference to one of its arguments, so both must outlive the result.
const std::string& OrMain(const std::string& name, const std::string& main) {
  return name.empty() ? main : name;
}

}  // namespace

void RunFonts::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:ascii", ascii);
  AddAttribute(context.out, "w:hAnsi", OrMain(others->hAnsi, ascii));
  AddAttribute(context.out, "w:eastAsia", OrMain(others->eastAsia, ascii));
  if (complexScript) AddAttribute(context.out, "w:cs", OrMain(others->cs, ascii));
}

}  // namespace ooxml
