// "w:trPr" and its "w:trHeight": the properties of a table row.
#pragma once

#include "elements/families.h"

namespace ooxml {

// The row is exactly this high.
struct RowHeight final : Element {
  RowHeight() : Element("w:trHeight") {}
  int32_t height = kUnset;  // twips
  bool IsSet() const override { return height != kUnset; }

 protected:
  void WriteContent(WriteContext& context) const override {
    // The schema keeps heights unsigned.
    AddAttribute(context.out, "w:val", NonNegative{height});
    AddAttribute(context.out, "w:hRule", "exact");
  }
};

struct RowProperties final : SingleChildElement<RowHeight> {
  RowProperties() : SingleChildElement("w:trPr") {}
};

}  // namespace ooxml
