// "v:stroke": the dash and line style of a VML outline (text box frames
// and rule lines).
#pragma once

#include "elements/families.h"

namespace ooxml {

inline constexpr std::array<const char*, 3> kDashStyles{"solid", "shortdot", "dash"};
inline constexpr std::array<const char*, 2> kLineStyles{"single", "thinThin"};
inline constexpr int32_t kDashSolid = 0;
inline constexpr int32_t kDashShortDot = 1;
inline constexpr int32_t kDashDash = 2;
inline constexpr int32_t kLineSingle = 0;
inline constexpr int32_t kLineThinThin = 1;

struct LineStroke final : Element {
  LineStroke() : Element("v:stroke") {}
  int32_t dashStyle = kUnset;  // kDashStyles
  int32_t lineStyle = kUnset;  // kLineStyles

  bool IsSet() const override {
    return TableName(kDashStyles, dashStyle) || TableName(kLineStyles, lineStyle);
  }

 protected:
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "dashstyle", TableName(kDashStyles, dashStyle));
    AddAttribute(context.out, "linestyle", TableName(kLineStyles, lineStyle));
  }
};

}  // namespace ooxml
