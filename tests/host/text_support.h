// Helpers of the text tests: zeroed host records and the calls a host makes
// for a section, a paragraph and a run.
#pragma once

#include <functional>

#include "ooxmlwriter/ooxmlwriter.h"

namespace text_test {

inline _CHARFORMAT CharFormat(const char16_t* fontName = u"") {
  _CHARFORMAT format{};
  format.fontName = fontName;
  return format;
}

inline void OpenSection() {
  _SECTIONFORMAT section{};
  AddSection(&section);
}

// Runs with no character style and no footnote.
inline void AddRun(const char16_t* text, _CHARFORMAT format, int styleId = -1) {
  AddTextRun(text, &format, nullptr, styleId, _LS_OBJID{}, false);
}

inline void InParagraph(const std::function<void()>& runs, _PARAGRAPHFORMAT* format = nullptr) {
  AddParagraph(format);
  runs();
  ExitParagraph();
}

}  // namespace text_test
