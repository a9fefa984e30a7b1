// Helpers of the text tests: zeroed host records and the calls a host makes
// for a section, a paragraph and a run.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "ooxmlwriter/ooxmlwriter.h"

namespace text_test {

// The body's paragraphs of text; the last section's properties may travel
// in a paragraph of their own.
inline constexpr const char* kBodyParagraphs = "//w:body/w:p[not(w:pPr/w:sectPr)]";
// The n-th of them, from 1.
inline std::string BodyParagraph(size_t n) {
  return std::string("(") + kBodyParagraphs + ")[" + std::to_string(n) + "]";
}

inline _CHARFORMAT CharFormat(const char16_t* fontName = u"") {
  _CHARFORMAT format{};
  format.fontName = fontName;
  return format;
}

// A portrait Letter page with one-inch margins, so that consumers can lay
// the kept packages out.
inline void Section() {
  _SECTIONFORMAT section{};
  section.pageWidth = 12240;
  section.pageHeight = 15840;
  section.topMargin = section.bottomMargin = section.leftMargin = section.rightMargin = 1440;
  section.columnCount = 1;
  AddSection(&section);
}

// Runs with no character style and no footnote.
inline void Run(const char16_t* text, _CHARFORMAT format, int styleId = -1) {
  AddTextRun(text, &format, nullptr, styleId, _LS_OBJID{}, false);
}

inline void Paragraph(const std::function<void()>& runs, _PARAGRAPHFORMAT* format = nullptr) {
  AddParagraph(format);
  runs();
  ExitParagraph();
}

}  // namespace text_test
