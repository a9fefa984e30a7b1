/*
 * Writes the text, marked so that a consumer keeps its outer spaces.
 */
#include "elements/run_text.h"

#include "elements/attribute.h"

namespace ooxml {

void RunText::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "xml:space", "preserve");
  context.out.Text(text);
}

}  // namespace ooxml
