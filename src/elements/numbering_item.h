// "w:num": a numbering instance, the list id that paragraphs name; it stands
// for the abstract definition with the same id.
#pragma once

#include <string>

#include "elements/families.h"

namespace ooxml {

class NumberingItem final : public Element {
 public:
  explicit NumberingItem(std::string id) : Element("w:num"), id(std::move(id)) {}
  std::string id;  // decimal

 protected:
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "w:numId", id);
    WriteEmptyWith(context.out, "w:abstractNumId", "w:val", id);
  }
};

}  // namespace ooxml
