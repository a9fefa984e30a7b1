/*
 * Writes a rule line as a VML shape inside a "w:pict" wrapper. Write stops unless both end points
 * are set, then opens the wrapper and leaves the line element to the base class, which takes its
 * attributes and stroke from WriteContent.
 */
#include "elements/line_shape.h"

#include <string>

#include "elements/attribute.h"
#include "elements/picture.h"

namespace ooxml {
namespace {

std::string Point(double x, double y) {
  std::string text = FormatPoints(x);
  text += ',';
  text += FormatPoints(y);
  return text;
}

}  // namespace

bool LineShape::IsSet() const {
  return fromX != kUnsetLength && fromY != kUnsetLength && toX != kUnsetLength &&
         toY != kUnsetLength;
}

bool LineShape::Write(WriteContext& context) const {
  if (!IsSet()) return false;
  XmlWriter& out = context.out;
  out.Start(Picture().name);
  // The qualified call reaches the base version; a plain Write would call this override again
  // without end.
  Element::Write(context);
  out.End();
  return true;
}

void LineShape::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "strokeweight", Points{strokeWeight});
  AddAttribute(context.out, "strokecolor", HashColor{color});
  AddAttribute(context.out, "from", Point(fromX, fromY));
  AddAttribute(context.out, "to", Point(toX, toY));
  std::string style = "position:absolute;";
  for (auto [item, index] : {std::pair{"mso-position-horizontal-relative:", horizontalRelative},
                             std::pair{"mso-position-vertical-relative:", verticalRelative}}) {
    // A code outside the table adds nothing; a `horizontalRelative` of 1 appends
    // "mso-position-horizontal-relative:page;".
    if (const char* position = TableName(kLinePositions, index)) {
      style += item;
      style += position;
      style += ';';
    }
  }
  AddAttribute(context.out, "style", style);
  stroke.Write(context);
}

}  // namespace ooxml
