// "w:footnote": the body of a footnote in the footnotes part. Its paragraphs
// begin with the footnote's own mark ("w:footnoteRef", or the mark text when
// the consumer may not number it); the run in the main text that carried the
// mark holds its FootnoteReference.
#pragma once

#include <memory>
#include <string>

#include "elements/block_container.h"
#include "elements/families.h"

namespace ooxml {

class FootnoteReference;
class Paragraph;
class Section;

// Splits the first word off `text` (UTF-16 or UTF-8) and returns it. Words
// are separated by spaces, tabs, carriage returns and line feeds; separators
// before the word are skipped, and the text keeps what follows the word,
// starting with the separator that ended it.
template <class String>
String SplitOffFirstWord(String& text) {
  using Char = typename String::value_type;
  constexpr Char kSeparators[] = {Char(' '), Char('\t'), Char('\r'), Char('\n'), Char(0)};
  const auto start = text.find_first_not_of(kSeparators);
  if (start == String::npos) {
    text.clear();
    return String();
  }
  const auto end = text.find_first_of(kSeparators, start);
  String word = text.substr(start, end == String::npos ? String::npos : end - start);
  text.erase(0, end == String::npos ? text.size() : end);
  return word;
}

class Footnote final : public ContainerElement, public BlockContainer {
 public:
  Footnote() : ContainerElement("w:footnote") {}

  // Makes the reference of the main text, with the mark the host wrote
  // there (UTF-8); the run that carried the mark owns the result.
  std::unique_ptr<FootnoteReference> MakeReference(std::string mark);

  // Container operations. A paragraph of the footnote's text takes the
  // runs of an anchor paragraph just before it unless that has space before
  // (AddParagraphAfterAnchors); tables are appended past that rule; each
  // floating object gets an anchor paragraph of its own, which the next
  // paragraph takes in by the same rule.
  Table* AddTable(std::unique_ptr<Table> table) override;

  // Writes the footnote's own mark into the open run of one of its
  // paragraphs and takes the mark, as the host repeated it at the start of
  // the footnote's text, off the front of `text` (that run's first text).
  void WriteOwnMark(WriteContext& context, std::string& text) const;

  int32_t id = kUnset;  // in the footnotes part, from 1
  Section* section = nullptr;  // current when the footnote was made; not owned
  // The reference in the main text, owned by its run; it clears this link
  // when it goes.
  FootnoteReference* reference = nullptr;
  std::string markText;  // as the host wrote it, UTF-8
  // Whether the footnote's own mark is the mark text: its reference's
  // decision, copied at the finishing step so that the footnote is written
  // without reading the main text, whose blocks are gone by then.
  bool customMark = false;

 protected:
  ElementList& Content() override { return children; }
  const AnchorPolicy& Anchors() const override;
  Paragraph* InsertParagraph(const WordProcessingMLDocument& document,
                             std::unique_ptr<Paragraph> paragraph) override;
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
