// What every container of block content offers the content calls: a
// section, a footnote, a table cell, a text box, a header or footer part.
// The interface layer finds the container on top of the insertion stack and
// hands it paragraphs, tables and floating objects through this interface
// alone; each container applies its own rules.
#pragma once

#include <memory>

#include "elements/anchor_paragraph.h"
#include "elements/element.h"
#include "elements/presence.h"

namespace ooxml {

class Paragraph;
class Table;
class TextRun;
class WordProcessingMLDocument;

// The compatibility mode the document's settings declare: the one answer of
// the document that placing content needs.
int32_t CompatibilityModeOf(const WordProcessingMLDocument& document);

class BlockContainer {
 public:
  // Every paragraph the container receives (the host's paragraphs, the
  // spacers around tables, the paragraphs of inline pictures) comes
  // through here and the container's own rule places it. Returns the
  // paragraph as stored.
  Paragraph* AddParagraph(const WordProcessingMLDocument& document,
                          std::unique_ptr<Paragraph> paragraph) {
    return InsertParagraph(document, std::move(paragraph));
  }

  // Appends a table to the content directly, past the paragraph rules.
  virtual Table* AddTable(std::unique_ptr<Table> table) = 0;

  // The one way into the anchor paragraph rule: a new empty run for a
  // floating object of `kind`, which keeps its empty mark. The container's
  // policy says where it goes: into the anchor paragraph that the content
  // ends with, or a new one appended to the content, or a paragraph of its
  // own through the container's paragraph rule.
  TextRun& PlaceFloating(const WordProcessingMLDocument& document, FloatingKind kind);

  // Takes back a paragraph that AddParagraph or PlaceFloating stored last
  // and that has lost its runs (a picture that never got its image); true
  // when it went.
  bool RemoveLastParagraph(const Paragraph& paragraph) {
    return RemoveLastParagraphOf(Content(), paragraph);
  }

  // The content, in order: paragraphs, tables and what the container's
  // rules put between them.
  const ElementList& Blocks() const { return const_cast<BlockContainer*>(this)->Content(); }
  // The paragraph the content ends with; null when it ends with anything
  // else or is empty. There is no other "last paragraph".
  Paragraph* LastParagraph() const { return LastParagraphOf(Blocks()); }

  // Lets the session's pending bookmarks tell when the container is gone.
  Presence presence;

 protected:
  BlockContainer() = default;
  BlockContainer(const BlockContainer&) = default;
  BlockContainer& operator=(const BlockContainer&) = default;
  ~BlockContainer() = default;

  virtual ElementList& Content() = 0;
  virtual const AnchorPolicy& Anchors() const = 0;
  virtual Paragraph* InsertParagraph(const WordProcessingMLDocument& document,
                                     std::unique_ptr<Paragraph> paragraph) = 0;
  // Told of each floating object placed in the container.
  virtual void PlacedFloating(FloatingKind) {}
};

}  // namespace ooxml
