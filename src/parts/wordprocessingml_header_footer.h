// Header and footer parts: each is a package part of its own, related from the
// main document and referred to by the section that was current when it was
// opened. While open it is a content container on the insertion stack.
#pragma once

#include <memory>
#include <string>

#include "elements/block_container.h"
#include "elements/element.h"
#include "parts/relationships.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

class Paragraph;
class TextBox;

class WordProcessingMLHeaderFooter : public WordProcessingMLPart, public BlockContainer {
 public:
  WordProcessingMLHeaderFooter(const char* contentType, const char* relationshipType,
                               std::string partName, std::string relationshipId,
                               const char* rootName, const char* hyperlinkPrefix)
      : WordProcessingMLPart(contentType, relationshipType, std::move(partName),
                             std::move(relationshipId)),
        relationships(hyperlinkPrefix),
        rootName_(rootName) {}

  void WriteXml(WriteContext& context) const override;
  const Relationships* OwnRelationships() const override { return &relationships; }
  // Container operations. A paragraph takes the runs of an anchor paragraph
  // just before it, whatever that one's space before
  // (AddParagraphAfterAnchors); text boxes share the part's anchor
  // paragraph, whose mark keeps its size.
  Table* AddTable(std::unique_ptr<Table> table) override;

  ElementList content;
  // The hyperlinks shown in this part ("hhId1", "fhId2", ...) and its
  // images, by the relationship ids the main document gives them: the part
  // relates them too, so that each id resolves here.
  Relationships relationships;

 private:
  ElementList& Content() override { return content; }
  const AnchorPolicy& Anchors() const override;
  Paragraph* InsertParagraph(const WordProcessingMLDocument& document,
                             std::unique_ptr<Paragraph> paragraph) override;

  const char* rootName_;
};

class WordProcessingMLHeader final : public WordProcessingMLHeaderFooter {
 public:
  explicit WordProcessingMLHeader(int number);
};

class WordProcessingMLFooter final : public WordProcessingMLHeaderFooter {
 public:
  explicit WordProcessingMLFooter(int number);
};

}  // namespace ooxml
