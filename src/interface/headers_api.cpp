// Headers and footers: each is a part of its own, referred to by the last
// section; while it is on top of the insertion stack the content calls fill
// it. The exit calls close only what is on top.
#include <stdexcept>

#include "elements/header_footer_reference.h"
#include "interface/library_state.h"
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
  WordProcessingMLDocument& document = Document();
  Section* section = document.LastSection();
  if (!section) throw std::logic_error("header or footer before the first section");
  Stack().push_back(&(document.*addPart)(ReferenceType(where), *section));
}

template <class Part>
void ExitPart() {
  if (As<Part>(StackTop())) StackPop();
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API void AddHeader(_LE_WHEREVISIBLE where) {
  ooxml::TraceCall<&AddHeader>(where);
  Guarded([&] { OpenPart(&WordProcessingMLDocument::AddHeaderPart, where); });
}

extern "C" OOXMLWRITER_API void ExitHeader() {
  ooxml::TraceCall<&ExitHeader>();
  Guarded([&] { ExitPart<WordProcessingMLHeader>(); });
}

extern "C" OOXMLWRITER_API void AddFooter(_LE_WHEREVISIBLE where) {
  ooxml::TraceCall<&AddFooter>(where);
  Guarded([&] { OpenPart(&WordProcessingMLDocument::AddFooterPart, where); });
}

extern "C" OOXMLWRITER_API void ExitFooter() {
  ooxml::TraceCall<&ExitFooter>();
  Guarded([&] { ExitPart<WordProcessingMLFooter>(); });
}

extern "C" OOXMLWRITER_API void SetHeaderEvenOdd(bool evenOdd) {
  ooxml::TraceCall<&SetHeaderEvenOdd>(evenOdd);
  Guarded([&] { Document().settings.evenAndOddHeaders = evenOdd ? 1 : 0; });
}
