// The one-value children of "w:pPr".
#pragma once

#include "elements/families.h"

namespace ooxml {

struct Bidi final : OnOffElement<Bidi> {
  static constexpr const char* kName = "w:bidi";
};

// Written only when on; off still counts as a property given.
struct PageBreakBefore final : OnOffElement<PageBreakBefore> {
  static constexpr const char* kName = "w:pageBreakBefore";
  bool IsSet() const { return value == 1; }
};

// Left, left, centred, right, justified.
inline constexpr std::array<const char*, 5> kJustifications{"left", "left", "center", "right",
                                                            "both"};
struct Justify final : EnumElement<Justify, kJustifications> {
  static constexpr const char* kName = "w:jc";
};

inline constexpr std::array<const char*, 5> kTextAlignments{"auto", "baseline", "bottom", "center",
                                                            "top"};
inline constexpr int32_t kTextAlignmentBaseline = 1;
struct TextAlignment final : EnumElement<TextAlignment, kTextAlignments> {
  static constexpr const char* kName = "w:textAlignment";
};

// Held counted from 1 (the host's heading level), written counted from 0.
struct OutlineLevel final : IntegerElement<OutlineLevel> {
  static constexpr const char* kName = "w:outlineLvl";
  bool IsSet() const { return value >= 1; }

  void WriteContent(WriteContext& context) const {
    AddAttribute(context.out, "w:val", Always{value - 1});
  }
};

}  // namespace ooxml
