/*
 * Writes a run's text under xml:space "preserve", without which a consumer may drop leading and
 * trailing spaces.
 */
#include "elements/run_text.h"

#include "elements/attribute.h"

namespace ooxml {

void RunText::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "xml:space", "preserve");
  AddText(node, text);
}

}  // namespace ooxml
