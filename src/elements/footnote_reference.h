// "w:footnoteReference": the footnote's mark in the main text, in the run that
// carried it. The footnotes part decides before the save whether the
// consumer numbers the footnote itself or the mark follows as literal text.
#pragma once

#include "elements/element.h"

namespace ooxml {

class Footnote;

class FootnoteReference final : public Element {
 public:
  explicit FootnoteReference(Footnote* footnote)
      : Element("w:footnoteReference"), footnote(footnote) {}
  ~FootnoteReference() override;
  // The footnote links back to exactly this object.
  FootnoteReference(const FootnoteReference&) = delete;
  FootnoteReference& operator=(const FootnoteReference&) = delete;

  // Written once the footnote has received text; a reference without a
  // body would point at an empty note.
  bool IsSet() const override { return footnote && hasContent; }
  // The reference, followed by the mark text as a sibling "w:t" when the
  // mark is custom.
  bool Write(WriteContext& context) const override;

  Footnote* footnote;  // not owned
  // Numbering, filled by the footnotes part before the save.
  int32_t number = kUnset;  // the mark read as a decimal number
  int32_t format = 0;       // 1 decimal, once the mark has been read as a number
  int32_t position = 0;     // among all footnote paragraphs of the document, from 0
  int32_t customMarksBefore = 0;
  int32_t offset = kUnset;  // number - position
  bool customMark = false;  // the mark is written as text, not numbered
  bool hasContent = false;  // a paragraph of the footnote's text has arrived
};

}  // namespace ooxml
