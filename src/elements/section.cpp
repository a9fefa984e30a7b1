/*
 * Collects a section's blocks and writes them, followed by the section's properties. Adding
 * paragraphs and placing text boxes leave two flags behind, which the layout step reads later.
 * That step changes the block list itself, so it has to run before the section is written. Both
 * ways of writing share one block loop; one leaves the section intact, the other frees blocks as
 * it goes.
 */
#include "elements/section.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "elements/anchor_paragraph.h"
#include "elements/attribute.h"
#include "elements/line_shape.h"
#include "elements/table.h"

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

// Writes a section's blocks, or the paragraph a section break needs before
// it in an empty section; `written(i)` follows block i.
template <class Blocks, class Written>
void WriteBlocks(Blocks& blocks, WriteContext& context, Written written) {
  if (blocks.empty()) WriteEmpty(context.out, "w:p");
  for (size_t i = 0; i < blocks.size(); ++i) {
    blocks[i]->Write(context);
    context.BlockWritten();
    written(i);
  }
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
  const int32_t mode = CompatibilityModeOf(document);
  // Has to be judged first, as the next line gives the paragraph away.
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
    // The stable partition keeps both the remaining runs and the lines in their order. `moved` is
    // the first line; the erase below drops the null pointers that moving the lines out leaves
    // behind.
    auto moved = std::stable_partition(runs.begin(), runs.end(),
                                       [](const auto& run) { return !HoldsPageLine(*run); });
    lines.insert(lines.end(), std::make_move_iterator(moved), std::make_move_iterator(runs.end()));
    runs.erase(moved, runs.end());
  }
  if (lines.empty()) return;
  // Without an unframed paragraph, a new one at the end takes the lines. It is appended only after
  // the loop, because growing `children` could invalidate the iteration.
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
  // A paragraph that already has a frame keeps it, and an empty one inserted before it takes the
  // page frame instead. The insertion invalidates `first`, so the new paragraph is reached through
  // the returned iterator.
  if (IsFramed(*paragraph))
    paragraph = static_cast<Paragraph*>(children.insert(first, std::make_unique<Paragraph>())->get());
  FrameProperties& frame = paragraph->paragraphProperties.frame.Edit();
  frame.x = 1;
  frame.y = 1;
  frame.hAnchor = kFrameAnchorPage;
  frame.vAnchor = kFrameAnchorPage;
  frame.wrapAround = true;
}

bool Section::Write(WriteContext& context, bool atBodyEnd) const {
  WriteBlocks(children, context, [](size_t) {});
  WriteProperties(context, atBodyEnd);
  return true;
}

// Frees each block but the last right after it is written, so the section cannot be walked or
// written again afterwards.
void Section::WriteReleasingBlocks(WriteContext& context, bool atBodyEnd) {
  WriteBlocks(children, context, [&](size_t i) {
    // The last block must survive, since WriteProperties reads its spacing: of three blocks, 0 and
    // 1 are freed and 2 stays.
    if (i + 1 < children.size()) children[i].reset();
  });
  WriteProperties(context, atBodyEnd);
}

void Section::WriteProperties(WriteContext& context, bool atBodyEnd) const {
  XmlWriter& out = context.out;
  // Before the end of the body, the properties sit inside a paragraph of their own that marks the
  // break; at the end they stand directly in the body.
  if (!atBodyEnd) {
    out.Start("w:p");
    out.Start("w:pPr");
    // The break paragraph keeps the space after the section's last paragraph.
    if (const auto* last = dynamic_cast<const Paragraph*>(Last());
        last && last->paragraphProperties.spacing.after > 0)
      last->paragraphProperties.spacing.Write(context);
  }
  // Started without asking whether anything is set, so a section without properties still gets its
  // element.
  out.Start(name);
  WriteContent(context);
  out.End();
  if (!atBodyEnd) {
    out.End();  // "w:pPr"
    out.End();  // "w:p"
  }
}

void Section::WriteContent(WriteContext& context) const {
  for (const auto& reference : headerReferences) reference.Write(context);
  for (const auto& reference : footerReferences) reference.Write(context);
  WriteFootnoteProperties(context.out);
  startType.Write(context);
  pageSize.Write(context);
  margins.Write(context);
  pageNumbering.Write(context);
  columns.Write(context);
  titlePage.Write(context);
  // Right-to-left is written as an element of its own, in place of a text direction value.
  if (textDirection.value == kRightToLeftDirection)
    WriteEmpty(context.out, "w:bidi");
  else
    textDirection.Write(context);
}

// Writes only what differs from the default: start 5 with format 1 gives just the start number,
// start 1 with another named format just the format. An unset start suppresses both, even when a
// format was given.
void Section::WriteFootnoteProperties(XmlWriter& out) const {
  // Decimal numbering from 1 is what a consumer assumes anyway.
  if (footnoteNumberingStart == kUnset ||
      (footnoteNumberingStart == 1 && footnoteNumberFormat == 1))
    return;
  out.Start("w:footnotePr");
  // The schema orders the number format before the start number.
  if (footnoteNumberFormat != 1) {
    // A format without a name in the table is left out.
    if (const char* format = TableName(kFootnoteNumberFormats, footnoteNumberFormat))
      WriteEmptyWith(out, "w:numFmt", "w:val", format);
  }
  if (footnoteNumberingStart != 1)
    WriteEmptyWith(out, "w:numStart", "w:val", Always{footnoteNumberingStart});
  out.End();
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
