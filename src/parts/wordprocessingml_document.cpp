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
  footnotes.PrepareNumbering();
  for (Section& section : body.sections) section.AdjustForLayout(settings.compatibilityMode);
}

void WordProcessingMLDocument::WriteBody(WriteContext& context) const {
  XmlWriter& out = context.out;
  StartPartRoot(out, "w:document");
  // Everything up to the first block goes to the stream alone; the blocks
  // follow as they are written (DocumentWriteContext::BlockWritten).
  out.Start(body.name);
  out.CloseStartTag();
  out.Flush();
  body.WriteSections(context);
}

void WordProcessingMLDocument::WriteEnd(WriteContext& context) const {
  XmlWriter& out = context.out;
  out.Flush();
  out.End();
  EndPartRoot(out);
}

WordProcessingMLHeader& WordProcessingMLDocument::AddHeaderPart(int32_t whereVisible,
                                                               Section& section) {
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
  const int number = static_cast<int>(relationships.ImageCount()) + 1;
  // Host image format codes: 10 is BMP, 18 is PNG, anything else is stored as JPEG.
  const char* extension = format == 10 ? "bmp" : format == 18 ? "png" : "jpg";
  // "image/jpg" is no registered type: readers warn about it or refuse it.
  const char* contentType = format == 10 ? "image/bmp" : format == 18 ? "image/png" : "image/jpeg";
  const std::string partName = "/word/media/image" + FormatInt(number) + "." + extension;
  const char* handle = CreatePart(package, partName.c_str(), contentType);
  PartStream* stream = PackageOpenPartStream(package, handle, 0);
  if (bytes && length) PartStreamWrite(stream, bytes, length);
  PartStreamClose(stream);
  std::string id = "prId" + FormatInt(number);
  relationships.RegisterImage(id, handle);
  return {id, number};
}

}  // namespace ooxml
