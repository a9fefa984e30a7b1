#include "elements/section.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "elements/attribute.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {
namespace {

// From this compatibility mode on, framed paragraphs are laid out by the
// current rules, which the section adjusts for.
constexpr int32_t kFramedLayoutMode = 15;

// A paragraph that only anchors floating objects: every run still empty.
bool IsAnchorParagraph(const Paragraph& paragraph) {
  return !paragraph.children.empty() &&
         std::all_of(paragraph.children.begin(), paragraph.children.end(),
                     [](const auto& run) { return run->empty; });
}

}  // namespace

Paragraph* Section::AddParagraph(const WordProcessingMLDocument& document,
                                 std::unique_ptr<Paragraph> paragraph) {
  const bool framedLayout = document.settings.compatibilityMode >= kFramedLayoutMode &&
                            paragraph->paragraphProperties.frame.IsSet();
  Paragraph* last = lastParagraph;
  // An anchor paragraph with space before it keeps its own place, and under
  // the current rules a framed paragraph does not take the floating objects.
  if (last && IsAnchorParagraph(*last) && Last() == last && !framedLayout &&
      last->paragraphProperties.spacing.before <= 0) {
    auto& runs = paragraph->children;
    runs.insert(runs.begin(), std::make_move_iterator(last->children.begin()),
                std::make_move_iterator(last->children.end()));
    children.pop_back();
  }
  if (framedLayout) holdsFramedParagraph = true;
  lastParagraph = Append(std::move(paragraph));
  return lastParagraph;
}

xmlNodePtr Section::Write(WordProcessingMLDocument& document, xmlNodePtr parent,
                          bool atBodyEnd) const {
  // A section break needs a paragraph before it, even in an empty section.
  if (children.empty()) AddNode(parent, "w:p");
  WriteChildren(document, parent);

  xmlNodePtr holder = parent;
  if (!atBodyEnd) {
    holder = AddNode(AddNode(parent, "w:p"), "w:pPr");
    // The break paragraph keeps the space after the section's last paragraph.
    if (const auto* last = dynamic_cast<const Paragraph*>(Last());
        last && last->paragraphProperties.spacing.after > 0)
      last->paragraphProperties.spacing.Write(document, holder);
  }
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
