/*
 * Turns a text box's frame into VML. A new shape draws its number and z order from shared
 * counters, and StartFrame later writes the shape type, then the shape that refers to it, taking
 * position, size and stacking from Style. The frame stays open, so whoever calls StartFrame has to
 * end two elements once the content is written.
 */
#include "elements/shape.h"

#include "elements/attribute.h"
#include "elements/picture.h"
#include "elements/vml_style.h"

namespace ooxml {
namespace {

// From this compatibility mode on, the z order is relative to the text:
// frames with text stand just behind it, frames of pictures further back.
constexpr int32_t kRelativeZOrderMode = 15;
constexpr int32_t kPicturesBehind = 1000;

// Exact comparison is meant: `unset` is a marker value, so a length that differs from it is
// written, 0 included unless 0 is the marker.
void AppendLength(std::string& style, const char* name, double value, double unset) {
  if (value != unset) AppendStyleItem(style, name, FormatPoints(value));
}

void AppendPosition(std::string& style, const char* name, int32_t index) {
  if (const char* position = TableName(kShapePositions, index))
    AppendStyleItem(style, name, position);
}

}  // namespace

// The type's id is one above the shape's number: with fresh counters the first shape has number 0,
// type 1 and z order -1000.
Shape::Shape(ShapeCounters& counters)
    : Element("v:shape"), zOrder(counters.nextZOrder++), number(counters.nextNumber++) {
  shapeType.idNumber = number + 1;
}

std::string Shape::Style(int32_t compatibilityMode, bool picturesOnly) const {
  std::string style = "position:absolute";
  AppendLength(style, "width", width, kUnsetLength);
  AppendLength(style, "height", height, kUnsetLength);
  int32_t z = zOrder;
  // From mode 15 on the stored z order is ignored. Below it, a frame of pictures drops by 1000, so
  // -1000 becomes -2000; the subtraction is done in 64 bits.
  if (compatibilityMode >= kRelativeZOrderMode)
    z = picturesOnly ? -999 : -1;
  else if (picturesOnly)
    z = static_cast<int32_t>(static_cast<int64_t>(zOrder) - kPicturesBehind);
  AppendStyleItem(style, "z-index", FormatInt(z));
  AppendLength(style, "margin-left", marginLeft, kUnsetLength);
  AppendLength(style, "margin-top", marginTop, kUnsetLength);
  AppendLength(style, "mso-wrap-distance-top", wrapDistanceTop, 0.0);
  AppendLength(style, "mso-wrap-distance-bottom", wrapDistanceBottom, 0.0);
  AppendLength(style, "mso-wrap-distance-left", wrapDistanceLeft, kUnsetLength);
  AppendLength(style, "mso-wrap-distance-right", wrapDistanceRight, kUnsetLength);
  AppendPosition(style, "mso-position-horizontal-relative", horizontalRelative);
  AppendPosition(style, "mso-position-vertical-relative", verticalRelative);
  return style;
}

void Shape::StartFrame(WriteContext& context, bool picturesOnly) const {
  XmlWriter& out = context.out;
  out.Start(Picture().name);
  shapeType.Write(context);
  out.Start(name);
  AddAttribute(out, "id", "_x0000_s" + FormatInt(number));
  // Must match the id the shape type has just written: shape number 4 refers to "#_x0000_t5".
  AddAttribute(out, "type", "#_x0000_t" + FormatInt(shapeType.idNumber));
  if (fillColor != kUnsetColor)
    AddAttribute(out, "fillcolor", HashColor{fillColor});
  else
    AddAttribute(out, "filled", "f");
  if (stroked != kUnset) AddAttribute(out, "stroked", stroked ? "t" : "f");
  AddAttribute(out, "strokeweight", Points{strokeWeight});
  AddAttribute(out, "strokecolor", HashColor{strokeColor});
  AddAttribute(out, "style", Style(context.CompatibilityMode(), picturesOnly));
  // The children: wrap, fill, stroke.
  wrap.Write(context);
  // A coloured fill needs a child only for its opacity; without a colour, a fixed "v:fill"
  // accompanies filled="f".
  if (fillColor != kUnsetColor) {
    if (fillOpacity != kUnsetLength) WriteEmptyWith(out, "v:fill", "opacity", ShortNumber{fillOpacity});
  } else {
    out.Start("v:fill");
    AddAttribute(out, "opacity", "1");
    AddAttribute(out, "o:opacity2", "1");
    AddAttribute(out, "recolor", "f");
    AddAttribute(out, "rotate", "f");
    AddAttribute(out, "type", "solid");
    out.End();
  }
  stroke.Write(context);
}

}  // namespace ooxml
