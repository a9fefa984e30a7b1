#include "elements/anchor_drawing.h"

#include "elements/attribute.h"

namespace ooxml {
namespace {

void AddPoint(XmlWriter& out, const char* name, AnchorDrawing::Point point) {
  out.Start(name);
  AddAttribute(out, "x", Always{point.x});
  AddAttribute(out, "y", Always{point.y});
  out.End();
}

// "wp:positionH" or "wp:positionV". The format requires both, each with an
// offset: a position the host did not give is the anchor's own place
// (offset 0 from `anchorFrame`).
void AddPosition(XmlWriter& out, const char* name, const char* relativeFrom,
                 const char* anchorFrame, int32_t offset) {
  out.Start(name);
  if (!relativeFrom) offset = 0;
  AddAttribute(out, "relativeFrom", relativeFrom ? relativeFrom : anchorFrame);
  WriteTextElement(out, "wp:posOffset", FormatInt(offset == kUnsetSigned ? 0 : offset));
  out.End();
}

}  // namespace

bool AnchorDrawing::Write(WriteContext& context) const {
  if (!IsSet()) return false;
  context.out.Start("w:drawing");
  Element::Write(context);
  context.out.End();
  return true;
}

void AnchorDrawing::WriteContent(WriteContext& context) const {
  // Wrap distances are unsigned in the format: a negative one is none.
  AddAttribute(context.out, "distT", NonNegative{distanceTop, kUnsetSigned});
  AddAttribute(context.out, "distB", NonNegative{distanceBottom, kUnsetSigned});
  AddAttribute(context.out, "distL", NonNegative{distanceLeft, kUnsetSigned});
  AddAttribute(context.out, "distR", NonNegative{distanceRight, kUnsetSigned});
  AddAttribute(context.out, "simplePos", "false");
  AddAttribute(context.out, "relativeHeight", "251658240");
  // Required: an anchor the host did not place behind the text is in front.
  AddAttribute(context.out, "behindDoc", behindDocument == 1 ? "true" : "false");
  AddAttribute(context.out, "locked", "false");
  AddAttribute(context.out, "layoutInCell", "true");
  AddAttribute(context.out, "allowOverlap", "true");

  XmlWriter& out = context.out;
  AddPoint(out, "wp:simplePos", {0, 0});
  AddPosition(out, "wp:positionH", TableName(kHorizontalRelativeFrom, horizontalRelativeFrom),
              "column", horizontalOffset);
  AddPosition(out, "wp:positionV", TableName(kVerticalRelativeFrom, verticalRelativeFrom),
              "paragraph", verticalOffset);
  extent.Write(context);
  WriteWrap(out);
  objectProperties.Write(context);
  graphic.Write(context);
}

void AnchorDrawing::WriteWrap(XmlWriter& out) const {
  // Through-wrapping needs its polygon; without one the text goes around the
  // picture's rectangle.
  out.Start(polygon.empty() ? "wp:wrapSquare" : "wp:wrapThrough");
  AddAttribute(out, "wrapText", "bothSides");
  if (!polygon.empty()) {
    out.Start("wp:wrapPolygon");
    AddPoint(out, "wp:start", polygonStart);
    for (const Point& point : polygon) AddPoint(out, "wp:lineTo", point);
    out.End();
  }
  out.End();
}

}  // namespace ooxml
