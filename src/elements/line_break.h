// "w:br": a line, column or page break inside a run.
#pragma once

#include <array>

#include "elements/element.h"

namespace ooxml {

inline constexpr std::array<const char*, 3> kBreakTypes{"column", "page", "textWrapping"};
inline constexpr std::array<const char*, 3> kBreakClears{"all", "left", "none"};

struct LineBreak final : Element {
  LineBreak() : Element("w:br") {}
  static constexpr int32_t kColumn = 0;
  static constexpr int32_t kPage = 1;

  int32_t type = kUnset;   // index into kBreakTypes
  int32_t clear = kUnset;  // index into kBreakClears

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
