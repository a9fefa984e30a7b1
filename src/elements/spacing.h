// "w:spacing": the space above and below a paragraph and its line height.
#pragma once

#include "elements/families.h"

namespace ooxml {

// Line rules: "w:lineRule", and the "w:line" written when no height is stored
// (single, double, one and a half lines, at least, exactly, proportional).
inline constexpr std::array<const char*, 6> kLineRules{"auto",    "auto",  "auto",
                                                       "atLeast", "exact", "auto"};
inline constexpr std::array<const char*, 6> kLineRuleHeights{"240", "480", "360",
                                                             "240", "240", "720"};
inline constexpr int32_t kLineRuleAtLeast = 3;
inline constexpr int32_t kLineRuleExact = 4;
inline constexpr int32_t kLineRuleProportional = 5;

struct Spacing final : ValueElement<Spacing> {
  static constexpr const char* kName = "w:spacing";
  int32_t before = kUnsetSigned;  // twips
  int32_t after = kUnset;         // twips
  int32_t lineRule = kUnset;      // kLineRules
  int32_t lineHeight = kUnset;    // twips, for the at-least and exact rules
  int32_t lineProportion = kUnset;  // 240ths of a line, for the proportional rule

  bool IsSet() const {
    return before != kUnsetSigned || after != kUnset || TableName(kLineRules, lineRule);
  }
  void WriteContent(WriteContext& context) const;
};

}  // namespace ooxml
