#include "parts/wordprocessingml_header_footer.h"

#include "elements/attribute.h"
#include "elements/paragraph.h"
#include "elements/text_box.h"
#include "package/package.h"
#include "parts/namespaces.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {

XmlDoc WordProcessingMLHeaderFooter::BuildXml(WordProcessingMLDocument& document, Package* package,
                                              const char* partHandle) {
  for (const auto& [id, target] : hyperlinks)
    RelateExternal(package, partHandle, id.c_str(), target.c_str());
  document.RelateImages(package, partHandle, imageIds);
  xmlNodePtr root = nullptr;
  XmlDoc doc = NewPartDocument(rootName_, &root);
  for (const auto& element : content) element->Write(document, root);
  return doc;
}

std::string WordProcessingMLHeaderFooter::RegisterHyperlink(const std::string& target) {
  std::string id = hyperlinkPrefix_ + FormatInt(static_cast<int64_t>(hyperlinks.size()) + 1);
  hyperlinks.emplace(id, target);
  return id;
}

Paragraph* WordProcessingMLHeaderFooter::AddParagraph(std::unique_ptr<Paragraph> paragraph) {
  Paragraph* last = lastParagraph;
  if (last && !content.empty() && content.back().get() == last && last->HoldsOnlyEmptyRuns()) {
    paragraph->TakeRunsToFront(*last);
    content.pop_back();
  }
  lastParagraph = paragraph.get();
  content.push_back(std::move(paragraph));
  return lastParagraph;
}

TextBox* WordProcessingMLHeaderFooter::AnchorTextBox(std::unique_ptr<TextBox> box) {
  return TextBox::Anchor(std::move(box), content, lastParagraph, false);
}

WordProcessingMLHeader::WordProcessingMLHeader(int number)
    : WordProcessingMLHeaderFooter(uri::kTypeHeader, uri::kRelHeader,
                                   "/word/headerhId" + FormatInt(number) + ".xml",
                                   "hId" + FormatInt(number), "w:hdr", "hhId") {}

WordProcessingMLFooter::WordProcessingMLFooter(int number)
    : WordProcessingMLHeaderFooter(uri::kTypeFooter, uri::kRelFooter,
                                   "/word/footerfId" + FormatInt(number) + ".xml",
                                   "fId" + FormatInt(number), "w:ftr", "fhId") {}

}  // namespace ooxml
