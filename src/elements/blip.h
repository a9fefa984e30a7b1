// "a:blip": the picture's image, by the relationship id of its media part,
// with an optional colour that is shown transparent.
#pragma once

#include <string>

#include "elements/element.h"

namespace ooxml {

struct Blip final : Element {
  Blip() : Element("a:blip") {}
  std::string relationshipId;  // "r:embed"
  // The colour change makes `colorChangeColor` (red in bits 16 to 23)
  // fully transparent.
  bool colorChange = false;
  uint32_t colorChangeColor = 0xFFFFFF;
  bool IsSet() const override { return !relationshipId.empty(); }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
