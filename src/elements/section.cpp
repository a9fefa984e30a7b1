#include "elements/section.h"

#include <utility>

#include "elements/attribute.h"
#include "parts/part_serializer.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {

xmlNodePtr Section::Write(WordProcessingMLDocument& document, xmlNodePtr parent,
                          bool atBodyEnd) const {
  // A section break needs a paragraph before it, even in an empty section.
  if (children.empty()) AddNode(parent, "w:p");
  // Each block of the body is written out as soon as it is complete, so
  // that the part's tree holds one block at a time.
  PartSerializer* out = document.serializer;
  for (const auto& child : children) {
    child->Write(document, parent);
    if (out) out->WriteCompleteChildren(parent);
  }

  xmlNodePtr holder = parent;
  if (!atBodyEnd) holder = AddNode(AddNode(parent, "w:p"), "w:pPr");
  xmlNodePtr node = AddNode(holder, name);
  if (node) WriteContent(document, node);
  return node;
}

void Section::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  for (const auto& reference : headerReferences) reference.Write(document, node);
  for (const auto& reference : footerReferences) reference.Write(document, node);
  WriteFootnoteProperties(node);
  startType.Write(document, node);
  pageSize.Write(document, node);
  margins.Write(document, node);
  pageNumbering.Write(document, node);
  columns.Write(document, node);
  titlePage.Write(document, node);
  if (textDirection.value == kRightToLeftDirection)
    AddNode(node, "w:bidi");
  else
    textDirection.Write(document, node);
}

void Section::WriteFootnoteProperties(xmlNodePtr node) const {
  // Decimal numbering from 1 is what a consumer assumes anyway.
  if (footnoteNumberingStart == kUnset ||
      (footnoteNumberingStart == 1 && footnoteNumberFormat == 1))
    return;
  xmlNodePtr properties = AddNode(node, "w:footnotePr");
  // The schema orders the number format before the start number.
  if (footnoteNumberFormat != 1) {
    if (const char* format = TableName(kFootnoteNumberFormats, footnoteNumberFormat))
      AddAttribute(AddNode(properties, "w:numFmt"), "w:val", format);
  }
  if (footnoteNumberingStart != 1)
    AddAttribute(AddNode(properties, "w:numStart"), "w:val", Always{footnoteNumberingStart});
}

void Section::AppendHeaderReference(int32_t type, std::string relationshipId) {
  HeaderFooterReference& reference = headerReferences.emplace_back("w:headerReference");
  reference.type = type;
  reference.relationshipId = std::move(relationshipId);
}

void Section::AppendFooterReference(int32_t type, std::string relationshipId) {
  HeaderFooterReference& reference = footerReferences.emplace_back("w:footerReference");
  reference.type = type;
  reference.relationshipId = std::move(relationshipId);
}

}  // namespace ooxml
