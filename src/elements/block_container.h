// What every container of block content offers the content calls: a
// section, a footnote, a table cell, a text box, a header or footer part.
// The interface layer finds the container on top of the insertion stack and
// hands it paragraphs, tables and floating objects through this interface
// alone; each container applies its own rules.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "elements/element.h"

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
  // spacers around tables, the paragraphs made for pictures and floating
  // objects) comes through here, after the container's own rule has placed
  // it: this is the one place where "the next paragraph this container
  // gets" is seen. Returns the paragraph as stored.
  Paragraph* AddParagraph(const WordProcessingMLDocument& document,
                          std::unique_ptr<Paragraph> paragraph);
  // `waiter` runs once, on the next paragraph AddParagraph stores.
  void WhenNextParagraph(std::function<void(Paragraph&)> waiter) {
    nextParagraphWaiters_.push_back(std::move(waiter));
  }

  // Appends a table to the content directly, past the paragraph rules.
  virtual Table* AddTable(std::unique_ptr<Table> table) = 0;

  // A new empty run for a floating object (a picture anchored to the
  // page): in the container's anchor paragraph where it has one, else in a
  // paragraph of its own. The run keeps its empty mark.
  virtual TextRun& PlaceFloating(const WordProcessingMLDocument& document) = 0;

  // Takes back a paragraph that AddParagraph stored last and that has lost
  // its runs (a picture that never got its image); true when it went.
  virtual bool RemoveLastParagraph(const Paragraph& paragraph) = 0;

  // The content, in order: paragraphs, tables and what the container's
  // rules put between them.
  virtual const ElementList& Blocks() const = 0;
  // The paragraph the content ends with; null when it ends with anything
  // else or is empty.
  Paragraph* LastParagraph() const;

 protected:
  BlockContainer() = default;
  BlockContainer(const BlockContainer&) = default;
  BlockContainer& operator=(const BlockContainer&) = default;
  ~BlockContainer() = default;

  virtual Paragraph* InsertParagraph(const WordProcessingMLDocument& document,
                                     std::unique_ptr<Paragraph> paragraph) = 0;
  // PlaceFloating for a container without an anchor paragraph of its own:
  // a new anchor paragraph for each object, through AddParagraph.
  TextRun& PlaceInParagraphOfItsOwn(const WordProcessingMLDocument& document);

 private:
  std::vector<std::function<void(Paragraph&)>> nextParagraphWaiters_;
};

}  // namespace ooxml
