// Headers and footers: each is a part of its own, referred to by the last
// section; while it is on top of the insertion stack the content calls fill
// it. The exit calls close only what is on top.
#include <stdexcept>

#include "elements/header_footer_reference.h"
#include "interface/session.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// The host's visibility codes 0 to 7 index the reference types; any other
// value shows on the default pages.
int32_t ReferenceType(_LE_WHEREVISIBLE where) {
  return where < kReferenceTypes.size() ? static_cast<int32_t>(where) : 0;
}

// Opens a header or footer of the last section: `addPart` is the document's
// AddHeaderPart or AddFooterPart.
template <class Part>
void OpenPart(Part& (WordProcessingMLDocument::*addPart)(int32_t, Section&), _LE_WHEREVISIBLE where) {
  Session& session = CurrentSession();
  WordProcessingMLDocument& document = *session.document;
  Section* section = document.LastSection();
  if (!section) throw std::logic_error("a header or footer needs a section (AddSection first)");
  session.stack.Push(StackEntry::Of(&(document.*addPart)(ReferenceType(where), *section)));
}

template <class Part>
void ExitPart(const char* why) {
  Session* session = SessionToClose();
  if (!session) return;
  InsertionStack& stack = session->stack;
  if (!stack.PopIf(KindOf<Part>::kKind)) DiagnoseTop("nothing closed", why, stack.Top());
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API void AddHeader(_LE_WHEREVISIBLE where) {
  ooxml::TraceCall<&AddHeader>(where);
  Guarded<&AddHeader>([&] { OpenPart(&WordProcessingMLDocument::AddHeaderPart, where); });
}

extern "C" OOXMLWRITER_API void ExitHeader() {
  ooxml::TraceCall<&ExitHeader>();
  Guarded<&ExitHeader>([&] { ExitPart<WordProcessingMLHeader>("no header is open"); });
}

extern "C" OOXMLWRITER_API void AddFooter(_LE_WHEREVISIBLE where) {
  ooxml::TraceCall<&AddFooter>(where);
  Guarded<&AddFooter>([&] { OpenPart(&WordProcessingMLDocument::AddFooterPart, where); });
}

extern "C" OOXMLWRITER_API void ExitFooter() {
  ooxml::TraceCall<&ExitFooter>();
  Guarded<&ExitFooter>([&] { ExitPart<WordProcessingMLFooter>("no footer is open"); });
}

extern "C" OOXMLWRITER_API void SetHeaderEvenOdd(bool evenOdd) {
  ooxml::TraceCall<&SetHeaderEvenOdd>(evenOdd);
  Guarded<&SetHeaderEvenOdd>([&] { Document().settings.evenAndOddHeaders = evenOdd ? 1 : 0; });
}
