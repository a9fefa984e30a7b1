/*
 * Gives headers and footers their XML output and the operations that fill them. Paragraphs and
 * tables go into one content list, which WriteXml later emits in list order inside the root
 * element that the header or footer constructor chose.
 */
#include "parts/wordprocessingml_header_footer.h"

#include "elements/anchor_paragraph.h"
#include "elements/attribute.h"
#include "elements/paragraph.h"
#include "elements/table.h"
#include "package/package.h"
#include "parts/namespaces.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {

void WordProcessingMLHeaderFooter::WriteXml(WriteContext& context) const {
  StartPartRoot(context.out, rootName_);
  for (const auto& element : content) element->Write(context);
  EndPartRoot(context.out);
}

namespace {

constexpr AnchorPolicy kHeaderFooterAnchors{.sharesAnchorParagraph = true};

}  // namespace

const AnchorPolicy& WordProcessingMLHeaderFooter::Anchors() const { return kHeaderFooterAnchors; }

Paragraph* WordProcessingMLHeaderFooter::InsertParagraph(const WordProcessingMLDocument&,
                                                         std::unique_ptr<Paragraph> paragraph) {
  // Passes the same policy object that Anchors() returns, so both paths follow one rule for anchor
  // paragraphs.
  return AddParagraphAfterAnchors(content, std::move(paragraph), kHeaderFooterAnchors, 0);
}

Table* WordProcessingMLHeaderFooter::AddTable(std::unique_ptr<Table> table) {
  // Taken before the move, which leaves `table` null; the list then owns the table and the caller
  // gets a non-owning pointer.
  Table* stored = table.get();
  content.push_back(std::move(table));
  return stored;
}

// Number 1 gives "/word/headerhId1.xml" under relationship "hId1". Two headers therefore need
// different numbers, or their names and ids collide.
WordProcessingMLHeader::WordProcessingMLHeader(int number)
    : WordProcessingMLHeaderFooter(uri::kTypeHeader, uri::kRelHeader,
                                   "/word/headerhId" + FormatInt(number) + ".xml",
                                   "hId" + FormatInt(number), "w:hdr", "hhId") {}

WordProcessingMLFooter::WordProcessingMLFooter(int number)
    : WordProcessingMLHeaderFooter(uri::kTypeFooter, uri::kRelFooter,
                                   "/word/footerfId" + FormatInt(number) + ".xml",
                                   "fId" + FormatInt(number), "w:ftr", "fhId") {}

}  // namespace ooxml
