#include "parts/wordprocessingml_document.h"

#include "elements/attribute.h"
#include "package/file_destination.h"
#include "package/package.h"
#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLDocument::WordProcessingMLDocument()
    : WordProcessingMLPart(uri::kTypeDocument, uri::kRelOfficeDocument, "/word/document.xml",
                           "rId1") {}

WordProcessingMLDocument::~WordProcessingMLDocument() {
  // A document destroyed before it was generated is closed as it stands;
  // in file mode its temporary file then goes with the file destination.
  if (package) PackageClose(package, 0);
}

XmlDoc WordProcessingMLDocument::BuildXml(WordProcessingMLDocument& document, Package* package,
                                          const char* partHandle) {
  xmlNodePtr root = nullptr;
  XmlDoc doc = NewPartDocument("w:document", &root);
  footnotes.PrepareNumbering();
  for (Section& section : body.sections) section.AdjustForLayout(settings.compatibilityMode);
  body.Write(document, root);

  coreProperties.Save(document, package, nullptr);
  extendedProperties.Save(document, package, nullptr);
  numbering.Save(document, package, partHandle);
  fontTable.Save(document, package, partHandle);
  for (const auto& [id, target] : hyperlinks)
    RelateExternal(package, partHandle, id.c_str(), target.c_str());
  for (const auto& [id, imagePart] : images)
    Relate(package, partHandle, id.c_str(), imagePart, uri::kRelImage);
  for (auto& header : headers) header.Save(document, package, partHandle);
  for (auto& footer : footers) footer.Save(document, package, partHandle);
  styles.Save(document, package, partHandle);
  settings.Save(document, package, partHandle);
  footnotes.Save(document, package, partHandle);
  return doc;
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

std::string WordProcessingMLDocument::RegisterHyperlink(const std::string& target) {
  std::string id = "dhId" + FormatInt(static_cast<int64_t>(hyperlinks.size()) + 1);
  hyperlinks.emplace(id, target);
  return id;
}

std::pair<std::string, int> WordProcessingMLDocument::AddImagePart(const uint8_t* bytes,
                                                                  uint32_t length, int32_t format) {
  const int number = static_cast<int>(images.size()) + 1;
  const char* handle = media.Store(package, number, bytes, length, format);
  std::string id = "prId" + FormatInt(number);
  images.emplace(id, handle);
  return {id, number};
}

void WordProcessingMLDocument::RelateImages(Package* package, const char* partHandle,
                                            const std::set<std::string>& ids) const {
  for (const std::string& id : ids) {
    const auto image = images.find(id);
    if (image != images.end())
      Relate(package, partHandle, id.c_str(), image->second, uri::kRelImage);
  }
}

}  // namespace ooxml
