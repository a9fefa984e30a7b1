// The session: everything the library keeps while a document is open (the
// document, the insertion stack, the current hyperlink, the counters of the
// text boxes' shapes, a picture waiting for its bytes). CreateOOXMLDocument
// starts it; one place ends it (EndSession): a failed call, the next
// CreateOOXMLDocument, or GenerateOOXMLDocument. Every exported call runs
// inside Guarded (or StyleGuarded), the one error boundary.
#pragma once

#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_arena.h"
#include "elements/shape.h"
#include "interface/bookmark_placement.h"
#include "interface/call_schema.h"
#include "interface/diagnostics.h"
#include "interface/insertion_stack.h"
#include "ooxmlwriter/ooxmlwriter.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {

class WordProcessingMLHeaderFooter;

// The part whose relationships an r:id in the content must resolve in:
// the main document, a header or footer, or the footnotes.
struct TextPart {
  WordProcessingMLHeaderFooter* headerFooter = nullptr;
  bool footnotes = false;
};

// The relationships of that part: where its hyperlinks and images are
// registered. The one answer to "which part does this link go to".
Relationships& RelationshipsOf(WordProcessingMLDocument& document, TextPart part);

// The current hyperlink: the target AddHyperLink registered, and the id it
// has in each part where runs of it have landed.
class CurrentHyperlink {
 public:
  void Start(TextPart part, std::string id, std::string target);
  // A link inside the document: to the bookmark the host names `bookmark`.
  // It has no relationship, in whatever part its runs land.
  void StartInternal(std::string bookmark);
  void Clear();
  bool Empty() const { return ids_.empty() && bookmark_.empty(); }
  // The bookmark of a link inside the document; empty for any other link.
  const std::string& Bookmark() const { return bookmark_; }
  // The link's id in `part`, registering the target there first when no run
  // of the link has landed in that part yet.
  std::string IdIn(WordProcessingMLDocument& document, TextPart part);

 private:
  std::string target_;
  std::map<std::pair<WordProcessingMLHeaderFooter*, bool>, std::string> ids_;
  std::string bookmark_;
};

struct Session {
  // The document's elements live in the arena (declared first: freed last),
  // which is current while the session lives.
  ElementArena arena;
  ElementArenaScope arenaScope{arena};
  std::unique_ptr<WordProcessingMLDocument> document = std::make_unique<WordProcessingMLDocument>();
  InsertionStack stack;
  CurrentHyperlink hyperlink;
  ShapeCounters shapeCounters;
  std::optional<PendingPicture> picture;  // the stack's picture entry points at it
  // Style numbers the content used, kept only for the diagnostics, which
  // name those that no style call registered.
  std::set<int32_t> usedParagraphStyles;
  std::set<int32_t> usedCharacterStyles;
  // Bookmarks added where no paragraph was open, in the order they came.
  std::vector<PendingBookmark> pendingBookmarks;
  // For the diagnostics only: the host's names that internal links lead
  // to, and those of bookmarks that could not be placed.
  std::set<std::string> linkedBookmarks;
  std::set<std::string> droppedBookmarks;

  // Which part content lands in: the main document, a header or footer, or
  // the footnotes. This is the one place that decides it; links, images and
  // text boxes ask here. PartAt(n) is the part of the content put into the
  // stack's entry n (0 is the bottom); a text box's entry, the part the
  // text box is anchored in.
  TextPart PartAt(size_t index) const;
  TextPart PartOfTop() const;
  // The part a text box opened now is anchored in: the header or footer on
  // top of the stack, else the main document (a text box opened in a
  // header's cell or paragraph, or in a footnote, is anchored in the last
  // section).
  TextPart PartOfNewTextBox() const;
  // The section nearest the bottom of the stack (the one AddSection pushed).
  Section* BottomSection() const;
  // The top for a call that places content: an empty stack (no AddSection
  // yet) first gets the last section, a default one if there is none, as
  // its base, so that the content is not lost.
  StackEntry TopForContent(std::string_view what);

 private:
  static TextPart PartOfTextBoxOn(const StackEntry& below);
};

// A diagnostic whose reason ends with what the top of the stack is; the
// description is made only when diagnostics are on.
inline void DiagnoseTop(std::string_view what, std::string_view why, const StackEntry& top) {
  if (DiagnosticsEnabled()) WriteDiagnostic(what, why, StackDescription(top));
}

// The open session; throws when there is none, which the guard turns into
// the host's error.
Session& CurrentSession();
WordProcessingMLDocument& Document();
// The open session, or null: the closing calls find nothing to close
// without one and return.
Session* SessionIfOpen();
// The open session for a call that only closes; without one the call has
// nothing to close: one diagnostic line, and null.
Session* SessionToClose();
// A new session, ending the one still open.
Session& StartSession();
// Ends the open session: the document is destroyed (its package closed as
// it stands).
void EndSession();

// A picture that never got its bytes is taken out before any call that
// adds or closes content other than AddPictureStream: nothing is written
// for it.
void AbandonPendingPicture();

// Set by every guarded call: empty after a success, the reason after a
// failure.
void SetLastError(std::string_view call, const char* reason);
void ClearLastError();

[[noreturn]] void FailCall(std::string_view call, const char* reason);

// Calls that neither add nor close content: a picture waiting for its bytes
// stays waiting across them.
constexpr bool LeavesPictureWaiting(std::string_view call) {
  for (std::string_view name : {"AddPictureStream", "AddParaStyle", "AddCharStyle", "AddDocInfo",
                                "SetHeaderEvenOdd", "AddHyperLink", "SetEndSection",
                                "CreateOOXMLDocument"})
    if (call == name) return true;
  return false;
}

template <auto Function>
void BeginCall() {
  constexpr std::string_view name = schema::CallOf<Function>().name;
  BeginDiagnosedCall(name, name == "CreateOOXMLDocument");
  ClearLastError();
  if constexpr (!LeavesPictureWaiting(name)) AbandonPendingPicture();
}

// Runs one exported call: any exception ends the session and becomes
// ZANERR_FAILED, with its reason kept for OOXMLLastError.
template <auto Function, class F>
auto Guarded(F&& body) -> decltype(body()) {
  constexpr std::string_view name = schema::CallOf<Function>().name;
  try {
    BeginCall<Function>();
    return body();
  } catch (const std::bad_alloc&) {
    FailCall(name, "out of memory");
  } catch (const std::exception& error) {
    FailCall(name, error.what());
  } catch (...) {
    FailCall(name, "an unexpected failure");
  }
}

// Runs one of the style calls, which leave the document open whatever
// happens: allocation failures reach the host unchanged, and any other
// failure (no open document, a record that cannot be used) becomes
// ZANERR_FAILED, so that a host catching its error type is never surprised.
template <auto Function, class F>
void StyleGuarded(F&& body) {
  constexpr std::string_view name = schema::CallOf<Function>().name;
  try {
    BeginCall<Function>();
    body();
  } catch (const std::bad_alloc&) {
    SetLastError(name, "out of memory");
    throw;
  } catch (const std::exception& error) {
    SetLastError(name, error.what());
    throw ZANERR_FAILED;
  } catch (...) {
    SetLastError(name, "an unexpected failure");
    throw ZANERR_FAILED;
  }
}

}  // namespace ooxml
