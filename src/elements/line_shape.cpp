/*
 * Writes a line between two points as a shape inside a picture element made just for it. Nothing
 * is written until all four coordinates are set; the stroke, end points and style then go on the
 * shape's node.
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

xmlNodePtr LineShape::Write(WordProcessingMLDocument& document, xmlNodePtr parent) const {
  if (!IsSet()) return nullptr;
  // The default Picture serves only as the wrapper. The node returned is the shape inside it, not
  // the picture.
  xmlNodePtr node = AddNode(Picture().Write(document, parent), name);
  if (node) WriteContent(document, node);
  return node;
}

void LineShape::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  AddAttribute(node, "strokeweight", Points{strokeWeight});
  AddAttribute(node, "strokecolor", HashColor{color});
  stroke.Write(document, node);
  AddAttribute(node, "from", Point(fromX, fromY));
  AddAttribute(node, "to", Point(toX, toY));
  std::string style = "position:absolute;";
  // Each axis adds its entry only if its code is in kLinePositions; with neither, the style stays
  // "position:absolute;".
  for (auto [item, index] : {std::pair{"mso-position-horizontal-relative:", horizontalRelative},
                             std::pair{"mso-position-vertical-relative:", verticalRelative}}) {
    if (const char* position = TableName(kLinePositions, index)) {
      style += item;
      style += position;
      style += ';';
    }
  }
  AddAttribute(node, "style", style);
}

}  // namespace ooxml
