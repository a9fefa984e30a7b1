#include "elements/anchor_paragraph.h"

namespace ooxml {
namespace {

constexpr int32_t kAnchorMarkSize = 2;  // half-points

}  // namespace

TextRun& AppendAnchorRun(ElementList& content, Paragraph*& lastParagraph, bool smallMark) {
  if (!lastParagraph || !lastParagraph->HoldsOnlyEmptyRuns()) {
    auto paragraph = std::make_unique<Paragraph>();
    if (smallMark) paragraph->paragraphProperties.runProperties.Edit().size.value = kAnchorMarkSize;
    lastParagraph = paragraph.get();
    content.push_back(std::move(paragraph));
  }
  return *lastParagraph->Append(std::make_unique<TextRun>());
}

}  // namespace ooxml
