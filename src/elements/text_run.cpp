#include "elements/text_run.h"

#include "elements/footnote.h"
#include "elements/run_text.h"

namespace ooxml {

bool TextRun::IsSet(const RunContext& context) const {
  return !content.empty() || leadingTab || hyperlink->IsSet() || replacement ||
         (field && field->IsSet()) || context.footnote;
}

xmlNodePtr TextRun::Write(WordProcessingMLDocument& document, xmlNodePtr parent,
                          const RunContext& context) const {
  if (!IsSet(context)) return nullptr;
  if (field && field->IsSet()) return field->Write(document, parent);
  if (replacement) return replacement->Write(document, parent);

  if (xmlNodePtr link = hyperlink->Write(document, parent)) parent = link;
  xmlNodePtr node = AddNode(parent, name);
  if (!node) return nullptr;
  runProperties.Write(document, node, context.mainFont);
  if (leadingTab) AddNode(node, "w:tab");
  // The footnote's own mark is written just before the first text of the
  // run, and takes the mark off the front of that text.
  const Footnote* footnote = context.footnote;
  for (const auto& element : content) {
    const auto* text = footnote ? dynamic_cast<const RunText*>(element.get()) : nullptr;
    if (!text) {
      element->Write(document, node);
      continue;
    }
    std::string rest(text->text);
    footnote->WriteOwnMark(document, node, rest);
    RunText(rest).Write(document, node);
    footnote = nullptr;
  }
  return node;
}

}  // namespace ooxml
