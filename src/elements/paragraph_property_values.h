// The one-value children of "w:pPr".
#pragma once

#include "elements/families.h"

namespace ooxml {

struct Bidi final : OnOffElement {
  Bidi() : OnOffElement("w:bidi") {}
};

// Written only when on; off still counts as a property given.
struct PageBreakBefore final : OnOffElement {
  PageBreakBefore() : OnOffElement("w:pageBreakBefore") {}
  bool IsSet() const override { return value == 1; }
};

// Left, left, centred, right, justified.
inline constexpr std::array<const char*, 5> kJustifications{"left", "left", "center", "right",
                                                            "both"};
struct Justify final : EnumElement<kJustifications> {
  Justify() : EnumElement("w:jc") {}
};

inline constexpr std::array<const char*, 5> kTextAlignments{"auto", "baseline", "bottom", "center",
                                                            "top"};
inline constexpr int32_t kTextAlignmentBaseline = 1;
struct TextAlignment final : EnumElement<kTextAlignments> {
  TextAlignment() : EnumElement("w:textAlignment") {}
};

// Held counted from 1 (the host's heading level), written counted from 0.
struct OutlineLevel final : IntegerElement {
  OutlineLevel() : IntegerElement("w:outlineLvl") {}
  bool IsSet() const override { return value >= 1; }

 protected:
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "w:val", Always{value - 1});
  }
};

}  // namespace ooxml
