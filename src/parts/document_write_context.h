// The write context of the document's parts: its answers come from the
// styles part, the bookmark registry and the settings part.
#pragma once

#include "elements/write_context.h"

namespace ooxml {

class WordProcessingMLDocument;

class DocumentWriteContext final : public WriteContext {
 public:
  DocumentWriteContext(const WordProcessingMLDocument& document, XmlWriter& out)
      : WriteContext(out), document_(document) {}

  bool HasParagraphStyle(int32_t styleNumber) const override;
  std::string ParagraphStyleReference(int32_t styleNumber) const override;
  std::string CharacterStyleReference(int32_t styleNumber) const override;
  bool KeepsRunFonts(int32_t styleNumber) const override;
  std::string BookmarkAnchor(const std::string& hostName) const override;
  int32_t CompatibilityMode() const override;
  // The body's blocks reach the part stream in pieces of at least the
  // writer's chunk size, each ending at a block's end.
  void BlockWritten() override;

 private:
  const WordProcessingMLDocument& document_;
};

}  // namespace ooxml
