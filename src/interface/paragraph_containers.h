// Where a new paragraph goes: the container on top of the insertion stack.
// Text paragraphs and the paragraphs that carry pictures follow one rule.
#pragma once

#include <memory>

namespace ooxml {

class Element;
class Paragraph;
class WordProcessingMLDocument;

// Appends the paragraph to the container `top` by that container's rule;
// it takes the bookmarks that wait for the container's next paragraph.
// Returns the paragraph as stored, or null (the paragraph destroyed) when
// `top` takes no paragraphs.
Paragraph* AttachParagraph(WordProcessingMLDocument& document, Element* top,
                           std::unique_ptr<Paragraph> paragraph);

}  // namespace ooxml
