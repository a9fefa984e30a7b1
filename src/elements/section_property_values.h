// The small children of "w:sectPr" that are one line on top of a family, and
// the value tables of a section's properties.
#pragma once

#include <array>

#include "elements/families.h"

namespace ooxml {

// How a section starts, by the host's start code 0 to 6.
inline constexpr std::array<const char*, 7> kSectionStartTypes{
    "nextPage", "nextColumn", "continuous", "evenPage", "oddPage", "nextPage", "continuous"};

// Text flow by the host's direction code 0 to 7. Code 2 (right to left) is
// written as "w:bidi" rather than a text direction; code 3 has no value in
// the text direction type of the schema, so nothing is written for it.
inline constexpr int32_t kRightToLeftDirection = 2;
inline constexpr std::array<const char*, 8> kTextDirections{
    "lrTb", "lrTb", nullptr, nullptr, "tbRl", "tbRlV", "btLr", "lrTb"};

// Footnote number formats of a section; 0 is no format (nothing written).
inline constexpr std::array<const char*, 7> kFootnoteNumberFormats{
    nullptr, "decimal", "lowerRoman", "upperRoman", "lowerLetter", "upperLetter", "chicago"};

struct TitlePageHeader final : OnOffElement<TitlePageHeader> {
  static constexpr const char* kName = "w:titlePg";
};
struct SectionType final : EnumElement<SectionType, kSectionStartTypes> {
  static constexpr const char* kName = "w:type";
};
struct TextFlowDirection final : EnumElement<TextFlowDirection, kTextDirections> {
  static constexpr const char* kName = "w:textDirection";
};

}  // namespace ooxml
