#include "elements/text_run.h"

#include "elements/footnote.h"
#include "elements/run_text.h"

namespace ooxml {

bool TextRun::IsSet(const RunContext& context) const {
  return !content.empty() || leadingTab || hyperlink->IsSet() || replacement ||
         (field && field->IsSet()) || context.footnote;
}

bool TextRun::Write(WriteContext& context, const RunContext& runContext) const {
  if (!IsSet(runContext)) return false;
  if (field && field->IsSet()) return field->Write(context);
  if (replacement) return replacement->Write(context);

  XmlWriter& out = context.out;
  // A run of a hyperlink is written inside it.
  const bool linked = hyperlink->WriteOpen(context);
  out.Start(name);
  runProperties.Write(context, runContext.mainFont);
  if (leadingTab) WriteEmpty(out, "w:tab");
  // The footnote's own mark is written just before the first text of the
  // run, and takes the mark off the front of that text.
  const Footnote* footnote = runContext.footnote;
  for (const auto& element : content) {
    const auto* text = footnote ? dynamic_cast<const RunText*>(element.get()) : nullptr;
    if (!text) {
      element->Write(context);
      continue;
    }
    std::string rest(text->text);
    footnote->WriteOwnMark(context, rest);
    RunText(rest).Write(context);
    footnote = nullptr;
  }
  out.End();
  if (linked) out.End();
  return true;
}

}  // namespace ooxml
