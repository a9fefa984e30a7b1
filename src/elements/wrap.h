// "w10:wrap": how the text of the page flows around a VML text box.
#pragma once

#include "elements/families.h"

namespace ooxml {

// By the host's wrap index; 0 and 1 wrap nothing.
inline constexpr std::array<const char*, 11> kWrapTypes{
    nullptr,  nullptr, "topAndBottom", "square", "square", "square",
    "square", "tight", "tight",        "tight",  "tight"};
// The side the text takes. Text above and below the frame (index 2) has no
// side: the schema knows no "none".
inline constexpr std::array<const char*, 11> kWrapSides{nullptr, nullptr, nullptr,   "both",
                                                        "left",  "right", "largest", "both",
                                                        "left",  "right", "largest"};

struct Wrap final : Element {
  Wrap() : Element("w10:wrap") {}
  int32_t index = kUnset;  // kWrapTypes and kWrapSides

  bool IsSet() const override { return TableName(kWrapTypes, index) != nullptr; }

 protected:
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "type", TableName(kWrapTypes, index));
    AddAttribute(context.out, "side", TableName(kWrapSides, index));
  }
};

}  // namespace ooxml
