// One edge of a border: "w:top", "w:left", "w:bottom", "w:right" of a
// paragraph ("w:pBdr") or a table cell ("w:tcBorders"); the container names it.
#pragma once

#include "elements/families.h"

namespace ooxml {

// Line style ("w:val"). The host's style 7 ("both") is no border style of
// the schema, so it has no name here.
inline constexpr std::array<const char*, 7> kBorderStyles{"single", "single", "none",  "single",
                                                          "double", "dashed", "dotted"};

struct Border final : Element {
  explicit Border(const char* name, bool valueFirst = false)
      : Element(name), valueFirst(valueFirst) {}
  int32_t style = kUnset;       // kBorderStyles
  uint32_t color = kUnsetColor;  // red in bits 16 to 23
  int32_t size = kUnset;        // eighths of a point
  int32_t space = kUnset;       // points
  bool valueFirst;              // "w:val" before the other attributes (cells)

  bool IsSet() const override {
    return style != kUnset || color != kUnsetColor || size != kUnset || space != kUnset;
  }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
