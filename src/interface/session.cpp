/*
 * Keeps the one open session in a single slot and answers the questions the exported calls ask of
 * it: which part content lands in, which id a hyperlink has there, and what to do when a call
 * fails. StartSession fills the slot and EndSession empties it; CurrentSession throws while it is
 * empty, whereas SessionIfOpen and SessionToClose return null. Part lookups read the insertion
 * stack from a given entry downwards. The last error is kept outside the session, so it outlives
 * the session that a failed call ends.
 */
#include "interface/session.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "elements/block_container.h"
#include "elements/paragraph.h"

namespace ooxml {
namespace {

std::unique_ptr<Session>& SessionSlot() {
  static std::unique_ptr<Session> session;
  return session;
}

// The reason for the last failure, in a fixed buffer: recording it must
// not allocate while the call is failing, perhaps for want of memory.
constexpr size_t kLastErrorSize = 512;
char lastError[kLastErrorSize] = "";

// Library unload: an open document is destroyed before the library goes.
struct LibraryLifetime {
  LibraryLifetime() {
    // Constructed before this object, so destroyed after it.
    SessionSlot();
  }
  ~LibraryLifetime() { SessionSlot().reset(); }
};

}  // namespace

// A TextPart with neither field set means the main document.
Relationships& RelationshipsOf(WordProcessingMLDocument& document, TextPart part) {
  if (part.headerFooter) return part.headerFooter->relationships;
  if (part.footnotes) return document.footnotes.relationships;
  return document.relationships;
}

void CurrentHyperlink::Start(TextPart part, std::string id, std::string target) {
  Clear();
  ids_[{part.headerFooter, part.footnotes}] = std::move(id);
  target_ = std::move(target);
}

void CurrentHyperlink::StartInternal(std::string bookmark) {
  Clear();
  bookmark_ = std::move(bookmark);
}

void CurrentHyperlink::Clear() {
  ids_.clear();
  target_.clear();
  bookmark_.clear();
}

// For a link begun with Start, which keeps the target for this. If the link was registered in the
// main document and a run lands in a footnote, the key {nullptr, true} is new, so the target is
// registered there; the next run in the footnotes reuses that id.
std::string CurrentHyperlink::IdIn(WordProcessingMLDocument& document, TextPart part) {
  auto [entry, added] = ids_.try_emplace({part.headerFooter, part.footnotes});
  if (added) {
    entry->second = RelationshipsOf(document, part).RegisterHyperlink(target_);
    Diagnose("hyperlink registered again", "its text landed in another part than the link",
             entry->second);
  }
  return entry->second;
}

TextPart Session::PartAt(size_t index) const {
  const auto& entries = stack.Entries();
  // Walks down from the entry itself: with index 2 and three entries, i takes 2, 1, 0. An index
  // past the end starts at the top entry.
  for (size_t i = std::min(index + 1, entries.size()); i-- > 0;) {
    const StackEntry& entry = entries[i];
    if (auto* header = entry.As<WordProcessingMLHeader>()) return {header, false};
    if (auto* footer = entry.As<WordProcessingMLFooter>()) return {footer, false};
    if (entry.kind() == EntryKind::kFootnote) return {nullptr, true};
    // A text box lives where it was anchored when it was opened.
    if (entry.kind() == EntryKind::kTextBox) return i == 0 ? TextPart{} : PartOfTextBoxOn(entries[i - 1]);
  }
  return {};
}

TextPart Session::PartOfTop() const {
  return stack.Empty() ? TextPart{} : PartAt(stack.Entries().size() - 1);
}

// Ask before the text box is pushed: the top is taken as the entry below it.
TextPart Session::PartOfNewTextBox() const { return PartOfTextBoxOn(stack.Top()); }

TextPart Session::PartOfTextBoxOn(const StackEntry& below) {
  if (auto* header = below.As<WordProcessingMLHeader>()) return {header, false};
  if (auto* footer = below.As<WordProcessingMLFooter>()) return {footer, false};
  return {};
}

Section* Session::BottomSection() const {
  for (const StackEntry& entry : stack.Entries())
    if (auto* section = entry.As<Section>()) return section;
  return nullptr;
}

StackEntry Session::TopForContent(std::string_view what) {
  if (stack.Empty()) {
    // Read before LastOrNewSection, which may add the section this tests for.
    const bool made = document->body.sections.empty();
    stack.Push(StackEntry::Of(&document->body.LastOrNewSection()));
    Diagnose(what, made ? "placed in a default section" : "placed in the last section",
             "no AddSection came before it");
  }
  return stack.Top();
}

Session& CurrentSession() {
  auto& session = SessionSlot();
  if (!session) throw std::logic_error("no document is open");
  return *session;
}

WordProcessingMLDocument& Document() { return *CurrentSession().document; }

Session* SessionIfOpen() { return SessionSlot().get(); }

Session* SessionToClose() {
  Session* session = SessionSlot().get();
  if (!session) Diagnose("nothing closed", "no document is open");
  return session;
}

Session& StartSession() {
  // The old session goes before the new one is constructed, so two arena scopes never overlap.
  EndSession();
  SessionSlot() = std::make_unique<Session>();
  return *SessionSlot();
}

void EndSession() {
  // Take the session out of its slot first: its destruction must not be
  // seen through the slot while it runs.
  std::unique_ptr<Session> session = std::move(SessionSlot());
  session.reset();
}

void AbandonPendingPicture() {
  Session* session = SessionSlot().get();
  if (!session || session->stack.Top().kind() != EntryKind::kPicture) return;
  session->stack.Pop();
  // The stack can hold a picture entry with no pending picture behind it; popping the entry is
  // then enough.
  if (!session->picture) {
    Diagnose("dropped picture given up", "its image bytes never came");
    return;
  }
  const PendingPicture picture = *std::exchange(session->picture, std::nullopt);
  auto& runs = picture.paragraph->children;
  // The run must go before its paragraph: `runs` refers into the paragraph that the next step may
  // remove.
  std::erase_if(runs, [&](const auto& run) { return run.get() == picture.run; });
  if (picture.madeIn) picture.madeIn->RemoveLastParagraph(*picture.paragraph);
  Diagnose("picture abandoned", "its image bytes never came; nothing is written for it");
}

void SetLastError(std::string_view call, const char* reason) {
  // The precision is given because a string_view need not end in a null; text beyond 511
  // characters is cut off.
  std::snprintf(lastError, sizeof lastError, "%.*s: %s", static_cast<int>(call.size()), call.data(),
                reason ? reason : "an unexpected failure");
}

void ClearLastError() { lastError[0] = '\0'; }

void FailCall(std::string_view call, const char* reason) {
  SetLastError(call, reason);
  try {
    EndSession();
  } catch (...) {
  }
  // Thrown from inside Guarded's handlers, so its sibling handlers do not catch it and it reaches
  // the host.
  throw ZANERR_FAILED;
}

static LibraryLifetime libraryLifetime;

}  // namespace ooxml

// The caller gets a pointer into the shared buffer, which the next guarded call clears or
// overwrites; copy the text to keep it.
extern "C" OOXMLWRITER_API const char* OOXMLLastError(void) { return ooxml::lastError; }
