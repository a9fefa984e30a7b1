/*
 * Writes a font name for each script class, letting the main name stand in.
 */
#include "elements/run_fonts.h"

#include "elements/attribute.h"

namespace ooxml {
namespace {

// Returns one of its arguments by reference, so neither may be a short-lived temporary.
const std::string& OrMain(const std::string& name, const std::string& main) {
  return name.empty() ? main : name;
}

}  // namespace

void RunFonts::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:ascii", ascii);
  AddAttribute(node, "w:hAnsi", OrMain(*hAnsi, ascii));
  AddAttribute(node, "w:eastAsia", OrMain(*eastAsia, ascii));
  if (complexScript) AddAttribute(node, "w:cs", OrMain(*cs, ascii));
}

}  // namespace ooxml
