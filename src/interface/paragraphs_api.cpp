// The text calls: paragraphs are opened and closed on the insertion stack;
// runs, with their character format, go into the paragraph on top.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "elements/block_container.h"
#include "elements/footnote.h"
#include "elements/footnote_reference.h"
#include "elements/line_break.h"
#include "elements/paragraph.h"
#include "elements/run_text.h"
#include "elements/soft_hyphen.h"
#include "interface/bookmark_placement.h"
#include "interface/char_format.h"
#include "interface/host_text.h"
#include "interface/session.h"
#include "interface/paragraph_format.h"
#include "interface/trace.h"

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

  InsertionStack& stack = CurrentSession().stack;
  stack.Pop();
  const StackEntry top = stack.Top();
  BlockContainer* container = top.Container();
  if (container && (top.kind() == EntryKind::kSection || top.kind() == EntryKind::kFootnote)) {
    letter.runProperties.size.value = dropCap.paragraphProperties.dropCapSize;
    stack.Push(StackEntry::Of(container->AddParagraph(document, std::move(rest))));
    return;
  }
  // Table cells and text boxes make no drop caps: there the paragraph stays
  // one, without its frame and with its indentation again.
  if (container && (top.kind() == EntryKind::kCell || top.kind() == EntryKind::kTextBox)) {
    dropCap.paragraphProperties.noFrame = true;
    dropCap.paragraphProperties.noIndentation = false;
  }
  stack.Push(StackEntry::Of(&dropCap));
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API bool AddParagraph(_PARAGRAPHFORMAT* format) {
  ooxml::TraceCall<&AddParagraph>(format);
  return Guarded<&AddParagraph>([&] {
    Session& session = CurrentSession();
    WordProcessingMLDocument& document = *session.document;
    auto paragraph = std::make_unique<Paragraph>();
    // A paragraph of a footnote's text is linked to its footnote, which is
    // pushed so that the paragraph goes into it. An id that no run brought
    // makes an ordinary paragraph.
    Footnote* footnote = nullptr;
    if (format && IsFootnoteId(format->footnoteId))
      footnote = document.footnotes.FootnoteForParagraph(format->footnoteId);
    if (footnote) {
      paragraph->footnote = footnote;
      session.stack.Push(StackEntry::Of(footnote));
      if (footnote->reference) footnote->reference->hasContent = true;
    }
    if (format) TranslateParagraphFormat(document, *format, *paragraph);
    if (format && format->styleId >= 1 && DiagnosticsEnabled())
      session.usedParagraphStyles.insert(format->styleId);
    // A footnote's paragraph has no space before.
    if (footnote) paragraph->paragraphProperties.spacing.before = 0;
    const StackEntry top = session.TopForContent("paragraph");
    if (BlockContainer* container = top.Container()) {
      session.stack.Push(StackEntry::Of(AddHostParagraph(session, *container, std::move(paragraph))));
    } else {
      // A null entry keeps the matching ExitParagraph balanced.
      DiagnoseTop("paragraph dropped", "no container takes it", top);
      session.stack.Push(StackEntry::Dropped(EntryKind::kParagraph));
    }
    return true;
  });
}

extern "C" OOXMLWRITER_API void ExitParagraph() {
  ooxml::TraceCall<&ExitParagraph>();
  Guarded<&ExitParagraph>([&] {
    Session* session = SessionToClose();
    if (!session) return;
    InsertionStack& stack = session->stack;
    if (!stack.PopIf(EntryKind::kParagraph)) {
      DiagnoseTop("nothing closed", "no paragraph is open", stack.Top());
      return;
    }
    // A footnote that its paragraph opened is closed with it.
    stack.PopIf(EntryKind::kFootnote);
  });
}

extern "C" OOXMLWRITER_API void SetNewLine() {
  ooxml::TraceCall<&SetNewLine>();
  Guarded<&SetNewLine>([&] {
    Session* session = SessionToClose();
    if (!session) return;
    const StackEntry top = session->stack.Top();
    auto* paragraph = top.As<Paragraph>();
    if (!paragraph) DiagnoseTop("line break dropped", "no paragraph is open", top);
    TextRun* run = paragraph ? paragraph->LastRun() : nullptr;
    if (!run) return;
    // At most one break ends a run, however often the host ends the line.
    if (!run->content.empty() && dynamic_cast<const LineBreak*>(run->content.back().get())) return;
    run->Append(std::make_unique<LineBreak>());
  });
}

extern "C" OOXMLWRITER_API bool AddTextRun(const char16_t* text, _CHARFORMAT* charFormat,
                                           _PARAGRAPHFORMAT* paraFormat, int32_t styleId,
                                           _LS_OBJID footnoteId, bool inHyperlink) {
  ooxml::TraceCall<&AddTextRun>(text, charFormat, paraFormat, styleId, footnoteId, inHyperlink);
  return Guarded<&AddTextRun>([&] {
    Session& session = CurrentSession();
    WordProcessingMLDocument& document = *session.document;
    if (!charFormat) throw std::invalid_argument("a text run needs a character format");
    auto run = std::make_unique<TextRun>();
    // The host's text is read in place; only a footnote's mark, split off
    // its front, makes a copy of the rest.
    std::u16string_view working = text ? std::u16string_view(text) : std::u16string_view();
    std::u16string afterMark;

    run->runProperties.characterStyleId = styleId;
    if (styleId >= 1 && DiagnosticsEnabled()) session.usedCharacterStyles.insert(styleId);
    TranslateCharFormat(document, *charFormat, run->runProperties);
    const bool hasFootnote = IsFootnoteId(footnoteId);
    // A run that brings a footnote starts with its reference; the mark, the
    // first word of the text, leaves the text.
    if (hasFootnote) {
      Footnote* footnote = document.footnotes.CreateFootnote(footnoteId, session.BottomSection());
      afterMark = working;
      run->Append(footnote->MakeReference(CleanHostText(SplitOffFirstWord(afterMark))));
      working = afterMark;
    }
    const bool footnoteCreated = hasFootnote;

    // Trailing marks: a soft hyphen the host marked, then a final line feed.
    const bool softHyphen = working.size() > 1 && working.back() == u'-' &&
                            (charFormat->wordFlags & kWordSoftHyphen);
    if (softHyphen) working.remove_suffix(1);
    if (working.size() > 1 && working.back() == u'\n') working.remove_suffix(1);

    if (working == u"\t") {
      // A tab is text: a paragraph holding only a tab is no anchor paragraph
      // and must not be merged into the next one.
      run->leadingTab = true;
      run->empty = false;
    } else if (!working.empty()) {
      // Tabs, line feeds and carriage returns stay in the text.
      // Converted straight into the element's string.
      RunText* runText = run->Append(std::make_unique<RunText>());
      AppendCleanHostText(runText->text, working.data(), working.size());
    }
    if (softHyphen) run->Append(std::make_unique<SoftHyphen>());
    if ((charFormat->lineFlags & kLineEndsHere) && (charFormat->wordFlags & kWordLineBreakFollows))
      run->Append(std::make_unique<LineBreak>());

    if (hasFootnote) session.hyperlink.Clear();

    const StackEntry top = session.stack.Top();
    auto* paragraph = top.As<Paragraph>();
    if (!paragraph) {
      DiagnoseTop("text run dropped", "no paragraph is open", top);
      return true;
    }
    if (run->runProperties.rtl.value == 1) paragraph->paragraphProperties.bidi.value = 1;
    const bool keepsRun = paragraph->IsPendingDropCap() ? !working.empty()
                                                        : !working.empty() || footnoteCreated;
    // The link's id must resolve in the part the run lands in; a link to a
    // bookmark needs no id.
    if (keepsRun && inHyperlink && !session.hyperlink.Bookmark().empty()) {
      run->hyperlink.Edit().anchor = session.hyperlink.Bookmark();
      if (DiagnosticsEnabled()) session.linkedBookmarks.insert(session.hyperlink.Bookmark());
    } else if (keepsRun && inHyperlink && !session.hyperlink.Empty())
      run->hyperlink.Edit().value = session.hyperlink.IdIn(document, session.PartOfTop());

    if (!paragraph->IsPendingDropCap()) {
      if (keepsRun)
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
