/*
 * Ties a footnote's body to its mark in the main text and writes that body. MakeReference sets up
 * the link in both directions; at the save, WriteContent emits the blocks, and WriteOwnMark puts
 * the mark into a paragraph's open run.
 */
#include "elements/footnote.h"

#include "elements/anchor_paragraph.h"
#include "elements/attribute.h"
#include "elements/footnote_reference.h"
#include "elements/paragraph.h"
#include "elements/run_text.h"
#include "elements/table.h"

namespace ooxml {

std::unique_ptr<FootnoteReference> Footnote::MakeReference(std::string mark) {
  markText = std::move(mark);
  auto made = std::make_unique<FootnoteReference>(this);
  // Not owning: the reference's destructor clears this link only while it still points to that
  // object, so a later reference survives the end of an earlier one.
  reference = made.get();
  return made;
}

namespace {

constexpr AnchorPolicy kFootnoteAnchors{.spaceBeforeHonoured = true};

}  // namespace

const AnchorPolicy& Footnote::Anchors() const { return kFootnoteAnchors; }

Paragraph* Footnote::InsertParagraph(const WordProcessingMLDocument&,
                                     std::unique_ptr<Paragraph> paragraph) {
  return AddParagraphAfterAnchors(children, std::move(paragraph), kFootnoteAnchors, 0);
}

Table* Footnote::AddTable(std::unique_ptr<Table> table) { return Append(std::move(table)); }

void Footnote::WriteOwnMark(WriteContext& context, std::string& text) const {
  if (customMark)
    RunText(markText).Write(context);
  else
    WriteEmpty(context.out, "w:footnoteRef");
  // Done for both kinds of mark, or the mark would show twice: "1 Text" leaves " Text".
  SplitOffFirstWord(text);
}

void Footnote::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:id", Always{id});
  WriteChildren(context);
  // A mark whose text never arrived.
  AddParagraphIfNone(children, context.out);
}

}  // namespace ooxml
