// Header and footer parts: each is a package part of its own, related from the
// main document and referred to by the section that was current when it was
// opened. While open it is a content container on the insertion stack.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "elements/element.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

class Paragraph;
class TextBox;

class WordProcessingMLHeaderFooter : public WordProcessingMLPart {
 public:
  WordProcessingMLHeaderFooter(const char* contentType, const char* relationshipType,
                               std::string partName, std::string relationshipId,
                               const char* rootName, const char* hyperlinkPrefix)
      : WordProcessingMLPart(contentType, relationshipType, std::move(partName),
                             std::move(relationshipId)),
        rootName_(rootName),
        hyperlinkPrefix_(hyperlinkPrefix) {}

  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;
  // A hyperlink shown in this part: "hhId1", "fhId2", ...
  std::string RegisterHyperlink(const std::string& target);
  // Appends a paragraph. When the last one holds nothing but runs that are
  // still empty (anchors of floating objects), those runs move to the front
  // of the new paragraph and the last one goes.
  Paragraph* AddParagraph(std::unique_ptr<Paragraph> paragraph);
  // Puts a text box into a run of its own in the anchor paragraph
  // (AppendAnchorRun; no small paragraph mark here). Returns it as stored.
  TextBox* AnchorTextBox(std::unique_ptr<TextBox> box);

  ElementList content;
  Paragraph* lastParagraph = nullptr;  // not owned
  std::map<std::string, std::string> hyperlinks;
  // Images shown in this part, by the relationship ids the main document
  // gives them: the part relates them too, so that each id resolves here.
  std::set<std::string> imageIds;

 private:
  const char* rootName_;
  const char* hyperlinkPrefix_;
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
