#include "elements/footnote_reference.h"

#include "elements/attribute.h"
#include "elements/footnote.h"
#include "elements/run_text.h"

namespace ooxml {

FootnoteReference::~FootnoteReference() {
  // A run dropped after it took the mark leaves its footnote without a
  // reference rather than with a dangling one.
  if (footnote && footnote->reference == this) footnote->reference = nullptr;
}

bool FootnoteReference::Write(WriteContext& context) const {
  if (!IsSet()) return false;
  XmlWriter& out = context.out;
  out.Start(name);
  if (customMark) AddAttribute(out, "w:customMarkFollows", "1");
  AddAttribute(out, "w:id", Always{footnote->id});
  out.End();
  // A custom mark follows the reference as the run's text.
  if (customMark) RunText(footnote->markText).Write(context);
  return true;
}

}  // namespace ooxml
