/*
 * Builds and writes the main document part. Header, footer and image calls number their parts from
 * the current counts and record the ids in a section or in the relationships. Finish then settles
 * numbering and layout before the body is written. WriteEnd must follow on the same writer,
 * because the body and root elements stay open between the two calls.
 */
#include "parts/wordprocessingml_document.h"

#include "elements/attribute.h"
#include "package/file_destination.h"
#include "package/package.h"
#include "parts/namespaces.h"

namespace ooxml {

int32_t CompatibilityModeOf(const WordProcessingMLDocument& document) {
  return document.settings.compatibilityMode;
}

WordProcessingMLDocument::WordProcessingMLDocument()
    : WordProcessingMLPart(uri::kTypeDocument, uri::kRelOfficeDocument, "/word/document.xml",
                           "rId1") {}

WordProcessingMLDocument::~WordProcessingMLDocument() {
  // A document destroyed before it was generated is closed as it stands;
  // in file mode its temporary file then goes with the file destination.
  if (package) PackageClose(package, 0);
}

void WordProcessingMLDocument::Finish() {
  // Numbering goes first: it can set the number format and start of the sections that the loop
  // then adjusts.
  footnotes.PrepareNumbering();
  for (Section& section : body.sections) section.AdjustForLayout(settings.compatibilityMode);
}

void WordProcessingMLDocument::StartBody(XmlWriter& out) const {
  StartPartRoot(out, "w:document");
  // Everything up to the first block goes to the stream alone; the blocks
  // follow as they are written (DocumentWriteContext::BlockWritten).
  out.Start(body.name);
  out.CloseStartTag();
  out.Flush();
}

void WordProcessingMLDocument::WriteBody(WriteContext& context) const {
  StartBody(context.out);
  body.WriteSections(context);
}

void WordProcessingMLDocument::WriteBodyReleasingBlocks(WriteContext& context) {
  StartBody(context.out);
  body.WriteSectionsReleasingBlocks(context);
}

void WordProcessingMLDocument::WriteEnd(WriteContext& context) const {
  XmlWriter& out = context.out;
  // Pushes out what the blocks left in the writer before the end tags; End then closes the body,
  // and EndPartRoot the root.
  out.Flush();
  out.End();
  EndPartRoot(out);
}

WordProcessingMLHeader& WordProcessingMLDocument::AddHeaderPart(int32_t whereVisible,
                                                               Section& section) {
  // The size is read before the new element exists, so the first header is number 0.
  WordProcessingMLHeader& header = headers.emplace_back(static_cast<int>(headers.size()));
  section.AppendHeaderReference(whereVisible, header.relationshipId);
  return header;
}

WordProcessingMLFooter& WordProcessingMLDocument::AddFooterPart(int32_t whereVisible,
                                                               Section& section) {
  WordProcessingMLFooter& footer = footers.emplace_back(static_cast<int>(footers.size()));
  section.AppendFooterReference(whereVisible, footer.relationshipId);
  return footer;
}

std::pair<std::string, int> WordProcessingMLDocument::AddImagePart(const uint8_t* bytes,
                                                                  uint32_t length, int32_t format) {
  // Counts registered pictures, not distinct image parts: storing the same image twice gives
  // "prId1" and "prId2", both holding the handle of one part.
  const int number = static_cast<int>(relationships.ImageCount()) + 1;
  const char* handle = media.Store(package, number, bytes, length, format);
  std::string id = "prId" + FormatInt(number);
  relationships.RegisterImage(id, handle);
  return {id, number};
}

}  // namespace ooxml
