#include "elements/indentation.h"

namespace ooxml {

void Indentation::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:right", right);
  AddAttribute(context.out, "w:left", left);
  // The first line goes in or out by an unsigned amount.
  AddAttribute(context.out, "w:firstLine", NonNegative{firstLine});
  AddAttribute(context.out, "w:hanging", NonNegative{hanging});
}

}  // namespace ooxml
