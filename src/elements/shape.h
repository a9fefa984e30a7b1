// "v:shape": the VML frame of a text box, with its shape type, fill,
// outline, position, size and wrapping, written inside a "w:pict".
#pragma once

#include <string>

#include "elements/line_stroke.h"
#include "elements/shape_type.h"
#include "elements/wrap.h"

namespace ooxml {

// "mso-position-horizontal-relative" and "mso-position-vertical-relative"
// by the host's reference code; 2 (the paragraph) is never stored.
inline constexpr std::array<const char*, 4> kShapePositions{"margin", "page", nullptr, "column"};
inline constexpr int32_t kShapePositionPage = 1;

// The document's shape numbers and z orders: each new shape takes the
// current values and advances both.
struct ShapeCounters {
  int32_t nextNumber = 0;
  int32_t nextZOrder = -1000;
};

class Shape final : public Element {
 public:
  explicit Shape(ShapeCounters& counters);

  // Writes "w:pict" with the shape type and "v:shape" with its attributes
  // and children, and leaves both open for the frame's content: the caller
  // ends them. `picturesOnly` is the mark the text box settled at writing
  // time; it moves the frame back.
  void StartFrame(WriteContext& context, bool picturesOnly) const;
  bool Write(WriteContext& context) const override {
    StartFrame(context, picturesOnly);
    context.out.End();
    context.out.End();
    return true;
  }
  // The CSS-like "style" of the frame, also used for an oval.
  std::string Style(int32_t compatibilityMode, bool picturesOnly) const;

  ShapeType shapeType;
  uint32_t fillColor = kUnsetColor;   // red in bits 16 to 23
  double fillOpacity = kUnsetLength;  // 0 to 1
  uint32_t strokeColor = kUnsetColor;
  int32_t stroked = kUnset;            // on/off
  double strokeWeight = kUnsetLength;  // points
  LineStroke stroke;
  // Points; the top and bottom wrap distances are written only when not 0.
  double marginLeft = kUnsetLength;
  double marginTop = kUnsetLength;
  double wrapDistanceLeft = kUnsetLength;
  double wrapDistanceRight = kUnsetLength;
  double wrapDistanceTop = 0.0;
  double wrapDistanceBottom = 0.0;
  double width = kUnsetLength;
  double height = kUnsetLength;
  int32_t horizontalRelative = kUnset;  // kShapePositions
  int32_t verticalRelative = kUnset;    // kShapePositions
  int32_t zOrder;
  Wrap wrap;
  int32_t number;
  // The frame holds nothing but inline pictures; cleared when text or a
  // table arrives, and then settled again from the content when written.
  bool picturesOnly = true;
};

}  // namespace ooxml
