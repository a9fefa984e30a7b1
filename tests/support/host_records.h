// Host records as a typical host fills them, for tests that replay whole
// documents (the fuzzer's seeds, fault injection, endurance).
#pragma once

#include <cstring>
#include <type_traits>

#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml_test {

// A record with every byte zero, padding included (so that its bytes do not
// depend on the compiler); pointer fields are null.
template <class T>
T Zeroed() {
  static_assert(std::is_trivially_copyable_v<T>);
  T record;
  std::memset(&record, 0, sizeof record);
  return record;
}

// A US Letter page with one-inch margins and one column.
inline _SECTIONFORMAT LetterPage() {
  auto f = Zeroed<_SECTIONFORMAT>();
  f.pageWidth = 12240;
  f.pageHeight = 15840;
  f.topMargin = f.bottomMargin = f.leftMargin = f.rightMargin = 1440;
  f.columnCount = 1;
  f.sectionStart = -1;
  f.textDirection = -1;
  return f;
}

// 12-point text in `fontName` (which may stay null for the fuzzer's seeds,
// whose decoder sets every pointer itself); `mask` says which fields count.
inline _CHARFORMAT TextFormat(uint32_t mask = 0x1, const char16_t* fontName = nullptr) {
  auto f = Zeroed<_CHARFORMAT>();
  f.mask = mask;
  f.fontSize = 1200;
  f.fontName = fontName;
  return f;
}

// A picture 1440 twips square placed from the paragraph, whose outline is
// `bandCount` bands (the caller gives them) in twips.
inline _IRREGULARPICTUREFORMAT FloatingPicture(int32_t bandCount) {
  auto f = Zeroed<_IRREGULARPICTUREFORMAT>();
  f.horizontalFrom = f.verticalFrom = 2;
  f.bounds = {0, 0, 1440, 1440};
  f.bandCount = bandCount;
  f.polygonDivisorX = f.polygonDivisorY = 15;
  f.polygonFactorX = f.polygonFactorY = 1;
  return f;
}

}  // namespace ooxml_test
