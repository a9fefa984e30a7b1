#include "elements/section.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "elements/anchor_paragraph.h"
#include "elements/attribute.h"
#include "elements/line_shape.h"
#include "elements/table.h"
#include "parts/part_serializer.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {
namespace {

bool IsFramed(const Paragraph& paragraph) { return paragraph.paragraphProperties.frame->IsSet(); }

// A run holding a rule line placed from the margin or the page, which a
// frame would carry along.
bool HoldsPageLine(const TextRun& run) {
  return std::any_of(run.content.begin(), run.content.end(), [](const auto& element) {
    const auto* line = dynamic_cast<const LineShape*>(element.get());
    return line && (line->horizontalRelative == 0 || line->horizontalRelative == 1);
  });
}

}  // namespace

constexpr AnchorPolicy kSectionAnchors{.sharesAnchorParagraph = true, .spaceBeforeHonoured = true,
                                       .framedLayout = true, .markSize = 2};

const AnchorPolicy& Section::Anchors() const { return kSectionAnchors; }

void Section::PlacedFloating(FloatingKind kind) {
  if (kind == FloatingKind::kTextBox) holdsTextBox = true;
}

Paragraph* Section::InsertParagraph(const WordProcessingMLDocument& document,
                                    std::unique_ptr<Paragraph> paragraph) {
  const int32_t mode = document.settings.compatibilityMode;
  if (FollowsFramedLayout(*paragraph, kSectionAnchors, mode)) holdsFramedParagraph = true;
  return AddParagraphAfterAnchors(children, std::move(paragraph), kSectionAnchors, mode);
}

Table* Section::AddTable(std::unique_ptr<Table> table) { return Append(std::move(table)); }

void Section::AdjustForLayout(int32_t compatibilityMode) {
  if (compatibilityMode < kFramedLayoutMode) return;
  MoveRuleLinesOutOfFrames();
  FrameFirstParagraph();
}

void Section::MoveRuleLinesOutOfFrames() {
  ArenaVector<std::unique_ptr<TextRun>> lines;
  Paragraph* target = nullptr;
  for (const auto& element : children) {
    auto* paragraph = dynamic_cast<Paragraph*>(element.get());
    if (!paragraph) continue;
    if (!IsFramed(*paragraph)) {
      if (!target) target = paragraph;
      continue;
    }
    auto& runs = paragraph->children;
    auto moved = std::stable_partition(runs.begin(), runs.end(),
                                       [](const auto& run) { return !HoldsPageLine(*run); });
    lines.insert(lines.end(), std::make_move_iterator(moved), std::make_move_iterator(runs.end()));
    runs.erase(moved, runs.end());
  }
  if (lines.empty()) return;
  if (!target) target = Append(std::make_unique<Paragraph>());
  target->InsertRunsAtFront(std::move(lines));
}

void Section::FrameFirstParagraph() {
  if (!holdsTextBox || !holdsFramedParagraph) return;
  auto first = std::find_if(children.begin(), children.end(), [](const auto& element) {
    return dynamic_cast<const Paragraph*>(element.get()) != nullptr;
  });
  if (first == children.end()) return;
  auto* paragraph = static_cast<Paragraph*>(first->get());
  if (IsFramed(*paragraph))
    paragraph = static_cast<Paragraph*>(children.insert(first, std::make_unique<Paragraph>())->get());
  FrameProperties& frame = paragraph->paragraphProperties.frame.Edit();
  frame.x = 1;
  frame.y = 1;
  frame.hAnchor = kFrameAnchorPage;
  frame.vAnchor = kFrameAnchorPage;
  frame.wrapAround = true;
}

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
