/*
 * Answers the questions elements ask while being written by forwarding them to the document's
 * styles, bookmarks and settings, and decides when buffered output moves on to the part's stream.
 */
#include "parts/document_write_context.h"

#include "parts/wordprocessingml_document.h"

namespace ooxml {

bool DocumentWriteContext::HasParagraphStyle(int32_t styleNumber) const {
  return document_.styles.ParagraphStyles().count(styleNumber) != 0;
}

std::string DocumentWriteContext::ParagraphStyleReference(int32_t styleNumber) const {
  return document_.styles.ParagraphStyleReference(styleNumber);
}

std::string DocumentWriteContext::CharacterStyleReference(int32_t styleNumber) const {
  return document_.styles.CharacterStyleReference(styleNumber);
}

bool DocumentWriteContext::KeepsRunFonts(int32_t styleNumber) const {
  return document_.styles.KeepsRunFonts(styleNumber);
}

std::string DocumentWriteContext::BookmarkAnchor(const std::string& hostName) const {
  return document_.bookmarks.AnchorFor(hostName);
}

int32_t DocumentWriteContext::CompatibilityMode() const { return document_.settings.compatibilityMode; }

// Small blocks collect until a full chunk is buffered. The main part's writer is opened with chunk
// 0 and hands nothing on by itself, so its body would otherwise stay buffered.
void DocumentWriteContext::BlockWritten() {
  if (out.Buffered() >= XmlWriter::kChunk) out.Flush();
}

}  // namespace ooxml
