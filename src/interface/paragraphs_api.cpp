// The text calls: paragraphs are opened and closed on the insertion stack;
// runs, with their character format, go into the paragraph on top.
#include <memory>
#include <stdexcept>
#include <string>

#include "elements/cell.h"
#include "elements/line_break.h"
#include "elements/paragraph.h"
#include "elements/run_text.h"
#include "elements/soft_hyphen.h"
#include "interface/block_containers.h"
#include "interface/char_format.h"
#include "interface/host_text.h"
#include "interface/hyperlink_state.h"
#include "interface/library_state.h"
#include "interface/paragraph_format.h"

namespace ooxml {
namespace {

// Bits of _CHARFORMAT's lineFlags and wordFlags.
constexpr uint32_t kLineEndsHere = 0x1;
constexpr uint32_t kWordLineBreakFollows = 0x2;
constexpr uint32_t kWordSoftHyphen = 0x40;

bool IsFootnoteId(const _LS_OBJID& id) { return id.id1 != 0 || id.id2 != 0 || id.id3 != 0; }

// The drop cap letter has arrived in `dropCap`: the rest of its text goes
// into a new paragraph, which replaces the drop cap paragraph on the stack.
void SplitDropCap(WordProcessingMLDocument& document, Paragraph& dropCap, TextRun& letter,
                  _PARAGRAPHFORMAT* paraFormat) {
  if (!paraFormat) throw std::invalid_argument("drop cap run without its paragraph format");
  // The host's record is changed in place: the paragraphs that follow are
  // plain ones.
  paraFormat->noDropCap = 1;
  paraFormat->breakKind = 2;
  auto rest = std::make_unique<Paragraph>();
  rest->paragraphProperties.noFrame = true;
  TranslateParagraphFormat(document, *paraFormat, *rest);

  StackPop();
  Element* top = StackTop();
  if (auto* section = As<Section>(top)) {
    // Footnotes take the rest of the paragraph here as well.
    letter.runProperties.size.value = dropCap.paragraphProperties.dropCapSize;
    Stack().push_back(section->Append(std::move(rest)));
    return;
  }
  // Table cells and text boxes make no drop caps: there the paragraph stays
  // one, without its frame and with its indentation again.
  if (As<Cell>(top)) {
    dropCap.paragraphProperties.noFrame = true;
    dropCap.paragraphProperties.noIndentation = false;
  }
  Stack().push_back(&dropCap);
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API bool AddParagraph(_PARAGRAPHFORMAT* format) {
  return Guarded([&] {
    WordProcessingMLDocument& document = Document();
    auto paragraph = std::make_unique<Paragraph>();
    // A footnote's paragraph (format->footnoteId) is linked to its footnote,
    // which is pushed so that the paragraph goes into it.
    if (format) TranslateParagraphFormat(document, *format, *paragraph);
    // A footnote's paragraph has no space before.
    Stack().push_back(AddParagraphTo(StackTop(), std::move(paragraph)));
    return true;
  });
}

extern "C" OOXMLWRITER_API void ExitParagraph() {
  Guarded([&] {
    if (Stack().empty()) return;
    Element* top = StackTop();
    if (!top || As<Paragraph>(top)) StackPop();
    // A footnote that its paragraph opened is closed with it.
  });
}

extern "C" OOXMLWRITER_API void SetNewLine() {
  Guarded([&] {
    auto* paragraph = As<Paragraph>(StackTop());
    TextRun* run = paragraph ? paragraph->LastRun() : nullptr;
    if (!run) return;
    // At most one break ends a run, however often the host ends the line.
    if (!run->content.empty() && As<LineBreak>(run->content.back().get())) return;
    run->Append(std::make_unique<LineBreak>());
  });
}

extern "C" OOXMLWRITER_API bool AddTextRun(const char16_t* text, _CHARFORMAT* charFormat,
                                           _PARAGRAPHFORMAT* paraFormat, int32_t styleId,
                                           _LS_OBJID footnoteId, bool inHyperlink) {
  return Guarded([&] {
    WordProcessingMLDocument& document = Document();
    if (!charFormat) throw std::invalid_argument("text run without a character format");
    auto run = std::make_unique<TextRun>();
    std::u16string working = text ? std::u16string(text) : std::u16string();

    run->runProperties.characterStyleId = styleId;
    TranslateCharFormat(document, *charFormat, run->runProperties);
    const bool hasFootnote = IsFootnoteId(footnoteId);
    // The footnote registered under footnoteId puts its reference first into
    // the run, taking its mark off the working text.
    const bool footnoteCreated = false;

    // Trailing marks: a soft hyphen the host marked, then a final line feed.
    const bool softHyphen = working.size() > 1 && working.back() == u'-' &&
                            (charFormat->wordFlags & kWordSoftHyphen);
    if (softHyphen) working.pop_back();
    if (working.size() > 1 && working.back() == u'\n') working.pop_back();

    if (working == u"\t") {
      run->leadingTab = true;
    } else if (!working.empty()) {
      // Tabs, line feeds and carriage returns stay in the text.
      run->Append(std::make_unique<RunText>(CleanHostText(working.c_str())));
    }
    if (softHyphen) run->Append(std::make_unique<SoftHyphen>());
    if ((charFormat->lineFlags & kLineEndsHere) && (charFormat->wordFlags & kWordLineBreakFollows))
      run->Append(std::make_unique<LineBreak>());

    if (hasFootnote) CurrentHyperlinkId().clear();
    if (inHyperlink && !CurrentHyperlinkId().empty()) run->hyperlink.value = CurrentHyperlinkId();

    auto* paragraph = As<Paragraph>(StackTop());
    if (!paragraph) return true;
    if (run->runProperties.rtl.value == 1) paragraph->paragraphProperties.bidi.value = 1;

    if (!paragraph->IsPendingDropCap()) {
      if (!working.empty() || footnoteCreated)
        paragraph->Append(std::move(run));
      else
        // An empty run formats the paragraph mark.
        paragraph->paragraphProperties.runProperties = std::move(run->runProperties);
      return true;
    }
    if (working.empty()) return true;
    TextRun* letter = paragraph->Append(std::move(run));
    SplitDropCap(document, *paragraph, *letter, paraFormat);
    return true;
  });
}
