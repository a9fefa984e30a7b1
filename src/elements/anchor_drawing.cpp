#include "elements/anchor_drawing.h"

#include "elements/attribute.h"

namespace ooxml {
namespace {

void AddPoint(xmlNodePtr parent, const char* name, AnchorDrawing::Point point) {
  xmlNodePtr node = AddNode(parent, name);
  AddAttribute(node, "x", Always{point.x});
  AddAttribute(node, "y", Always{point.y});
}

// "wp:positionH" or "wp:positionV". The format requires both, each with an
// offset: a position the host did not give is the anchor's own place
// (offset 0 from `anchorFrame`).
void AddPosition(xmlNodePtr parent, const char* name, const char* relativeFrom,
                 const char* anchorFrame, int32_t offset) {
  xmlNodePtr node = AddNode(parent, name);
  if (!relativeFrom) offset = 0;
  AddAttribute(node, "relativeFrom", relativeFrom ? relativeFrom : anchorFrame);
  AddText(AddNode(node, "wp:posOffset"), FormatInt(offset == kUnsetSigned ? 0 : offset));
}

}  // namespace

xmlNodePtr AnchorDrawing::Write(WordProcessingMLDocument& document, xmlNodePtr parent) const {
  if (!IsSet()) return nullptr;
  xmlNodePtr node = AddNode(AddNode(parent, "w:drawing"), name);
  if (node) WriteContent(document, node);
  return node;
}

void AnchorDrawing::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  // Wrap distances are unsigned in the format: a negative one is none.
  AddAttribute(node, "distT", NonNegative{distanceTop, kUnsetSigned});
  AddAttribute(node, "distB", NonNegative{distanceBottom, kUnsetSigned});
  AddAttribute(node, "distL", NonNegative{distanceLeft, kUnsetSigned});
  AddAttribute(node, "distR", NonNegative{distanceRight, kUnsetSigned});
  AddAttribute(node, "simplePos", "false");
  AddAttribute(node, "relativeHeight", "251658240");
  // Required: an anchor the host did not place behind the text is in front.
  AddAttribute(node, "behindDoc", behindDocument == 1 ? "true" : "false");
  AddAttribute(node, "locked", "false");
  AddAttribute(node, "layoutInCell", "true");
  AddAttribute(node, "allowOverlap", "true");

  AddPoint(node, "wp:simplePos", {0, 0});
  AddPosition(node, "wp:positionH", TableName(kHorizontalRelativeFrom, horizontalRelativeFrom),
              "column", horizontalOffset);
  AddPosition(node, "wp:positionV", TableName(kVerticalRelativeFrom, verticalRelativeFrom),
              "paragraph", verticalOffset);
  extent.Write(document, node);
  WriteWrap(node);
  objectProperties.Write(document, node);
  graphic.Write(document, node);
}

void AnchorDrawing::WriteWrap(xmlNodePtr node) const {
  // Through-wrapping needs its polygon; without one the text goes around the
  // picture's rectangle.
  xmlNodePtr wrap = AddNode(node, polygon.empty() ? "wp:wrapSquare" : "wp:wrapThrough");
  AddAttribute(wrap, "wrapText", "bothSides");
  if (polygon.empty()) return;
  xmlNodePtr outline = AddNode(wrap, "wp:wrapPolygon");
  AddPoint(outline, "wp:start", polygonStart);
  for (const Point& point : polygon) AddPoint(outline, "wp:lineTo", point);
}

}  // namespace ooxml
