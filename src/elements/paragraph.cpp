#include "elements/paragraph.h"

#include <algorithm>
#include <iterator>

#include "parts/wordprocessingml_document.h"

namespace ooxml {

bool Paragraph::HoldsOnlyEmptyRuns() const {
  return !children.empty() &&
         std::all_of(children.begin(), children.end(), [](const auto& run) { return run->empty; });
}

void Paragraph::TakeRunsToFront(Paragraph& other) {
  children.insert(children.begin(), std::make_move_iterator(other.children.begin()),
                  std::make_move_iterator(other.children.end()));
  other.children.clear();
}

void AddParagraphIfNone(const ElementList& blocks, xmlNodePtr node) {
  if (std::none_of(blocks.begin(), blocks.end(),
                   [](const auto& block) { return dynamic_cast<const Paragraph*>(block.get()); }))
    AddNode(node, "w:p");
}

void Paragraph::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  paragraphProperties.Write(document, node);

  // Runs of a paragraph style that does not keep run fonts (or of a style
  // that is not registered) take their font from the style.
  RunContext context;
  const int32_t styleId = paragraphProperties.styleId;
  if (styleId >= 1 && !document.styles.KeepsRunFonts(styleId))
    context.mainFont = RunProperties::MainFont::kDrop;

  context.footnote = footnote;
  for (const auto& run : children) {
    run->Write(document, node, context);
    context.footnote = nullptr;
  }
}

}  // namespace ooxml
