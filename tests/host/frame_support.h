// Helpers of the text box, rule line and form field tests: zeroed host
// records with nothing drawn, and the calls a host makes around them.
#pragma once

#include <functional>
#include <string>

#include "ooxmlwriter/ooxmlwriter.h"
#include "paragraph_support.h"
#include "text_support.h"

namespace frame_test {

// Colours with bits 24 to 31 set: no fill, no outline.
inline constexpr uint32_t kNoColor = 0xFF000000u;

// A text box at the page's corner with no size, fill, outline, wrap or
// direction; its references are the paragraph's (not written).
inline _BOX PlainBox() {
  _BOX box{};
  box.fillColor = box.strokeColor = kNoColor;
  box.horizontalFrom = box.verticalFrom = 2;
  return box;
}

// A solid rule line with no references.
inline _RuleLine PlainLine() {
  _RuleLine line{};
  line.style = 3;
  line.horizontalFrom = line.verticalFrom = -1;
  return line;
}

inline void CompatibilityMode(int32_t mode) {
  _DOCPROPS properties{};
  properties.compatibilityMode = mode;
  AddDocInfo(&properties);
}

inline void TextParagraph(const char16_t* text) {
  text_test::Paragraph([&] { text_test::Run(text, text_test::CharFormat()); });
}

inline void TextBox(_BOX box, const std::function<void()>& content) {
  AddTextBox(&box);
  content();
  AddTextBoxFinished();
}

inline void FormObject(int32_t kind, const char* name = "", int32_t checkBoxSize = -1,
                       int32_t maxLength = 0) {
  _RANGE range{};
  range.kind = kind;
  range.name = name;
  range.checkBoxSize = checkBoxSize;
  range.maxLength = maxLength;
  AddFormObjectBegin(&range);
}

// A paragraph in a frame of its own, 3000 twips wide, positioned from the
// margin and the text.
inline _PARAGRAPHFORMAT FramedFormat() {
  static _PARABORDER frame = [] {
    _PARABORDER border{};
    border.frameX = 2000;
    border.frameVAnchor = 2;
    border.frameWidth = 3000;
    border.noShading = 1;
    border.frameHSpace = border.frameVSpace = -1;
    return border;
  }();
  _PARAGRAPHFORMAT format = paragraph_test::Format();
  format.extraMask = 0x1;
  format.borders = &frame;
  return format;
}

// The n-th node (from 1) that `xpath` selects, as an XPath.
inline std::string Nth(const std::string& xpath, size_t n) {
  return "(" + xpath + ")[" + std::to_string(n) + "]";
}

}  // namespace frame_test
