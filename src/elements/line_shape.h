// "v:line": a rule line, a straight VML line positioned absolutely from its
// references, written inside a "w:pict" in the run that anchors it.
#pragma once

#include "elements/line_stroke.h"

namespace ooxml {

// "mso-position-horizontal-relative" and "mso-position-vertical-relative"
// of a line by the host's reference code.
inline constexpr std::array<const char*, 3> kLinePositions{"margin", "page", "text"};

class LineShape final : public Element {
 public:
  LineShape() : Element("v:line") {}

  // A line needs both of its end points.
  bool IsSet() const override;
  // Inside a "w:pict" of its own.
  bool Write(WriteContext& context) const override;

  // End points in points from the references.
  double fromX = kUnsetLength;
  double fromY = kUnsetLength;
  double toX = kUnsetLength;
  double toY = kUnsetLength;
  LineStroke stroke;
  int32_t horizontalRelative = kUnset;  // kLinePositions
  int32_t verticalRelative = kUnset;    // kLinePositions
  double strokeWeight = kUnsetLength;   // points
  uint32_t color = kUnsetColor;         // red in bits 16 to 23

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
