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

xmlNodePtr FootnoteReference::Write(WordProcessingMLDocument& document, xmlNodePtr parent) const {
  if (!IsSet()) return nullptr;
  xmlNodePtr node = AddNode(parent, name);
  if (!node) return nullptr;
  if (customMark) {
    AddAttribute(node, "w:customMarkFollows", "1");
    // The mark follows the reference as the run's text.
    RunText(footnote->markText).Write(document, parent);
  }
  AddAttribute(node, "w:id", Always{footnote->id});
  return node;
}

}  // namespace ooxml
