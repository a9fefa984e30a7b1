#include "elements/indentation.h"

namespace ooxml {

void Indentation::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:right", right);
  AddAttribute(node, "w:left", left);
  // The first line goes in or out by an unsigned amount.
  AddAttribute(node, "w:firstLine", NonNegative{firstLine});
  AddAttribute(node, "w:hanging", NonNegative{hanging});
}

}  // namespace ooxml
