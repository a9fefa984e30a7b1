/*
 * Writes a run's language tag and repeats it for East Asian or bidirectional text when it is one
 * of a few fixed tags.
 */
#include "elements/language.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ooxml {
namespace {

constexpr std::array<std::string_view, 5> kEastAsianTags{"zh-CN", "ja-JP", "ko-KR", "th-TH",
                                                         "vi-VN"};
constexpr std::string_view kBidiTag = "he-IL";

}  // namespace

void Language::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:val", value);
  // The whole tag must match: "ja-JP" is repeated, "ja" gets "w:val" alone.
  if (std::find(kEastAsianTags.begin(), kEastAsianTags.end(), value) != kEastAsianTags.end())
    AddAttribute(context.out, "w:eastAsia", value);
  else if (value == kBidiTag)
    AddAttribute(context.out, "w:bidi", value);
}

}  // namespace ooxml
