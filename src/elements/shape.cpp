/*
 * Builds the VML frame of a text box: the constructor draws its numbers from the document's shared
 * counters, Style assembles the position and size string, and Write emits the nodes. The shape
 * type goes out before the shape, which refers to it by id, so both ids must be built from the
 * same number. Whether the frame holds only pictures is passed in as an argument, because the text
 * box may settle it differently from the stored member.
 */
#include "elements/shape.h"

#include "elements/attribute.h"
#include "elements/picture.h"
#include "elements/vml_style.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {
namespace {

// From this compatibility mode on, the z order is relative to the text:
// frames with text stand just behind it, frames of pictures further back.
constexpr int32_t kRelativeZOrderMode = 15;
constexpr int32_t kPicturesBehind = 1000;

// `unset` is the exact marker a field starts with, so a plain comparison is enough.
void AppendLength(std::string& style, const char* name, double value, double unset) {
  if (value != unset) AppendStyleItem(style, name, FormatPoints(value));
}

// Index 2 has no name in the table, so no item is written for it.
void AppendPosition(std::string& style, const char* name, int32_t index) {
  if (const char* position = TableName(kShapePositions, index))
    AppendStyleItem(style, name, position);
}

}  // namespace

// Taking a number advances the counters, so creation order decides both values. The first shape
// gets z order -1000, number 0 and type id 1; the second gets -999, 1 and 2.
Shape::Shape(ShapeCounters& counters)
    : Element("v:shape"), zOrder(counters.nextZOrder++), number(counters.nextNumber++) {
  shapeType.idNumber = number + 1;
}

std::string Shape::Style(const WordProcessingMLDocument& document, bool picturesOnly) const {
  std::string style = "position:absolute";
  AppendLength(style, "width", width, kUnsetLength);
  AppendLength(style, "height", height, kUnsetLength);
  int32_t z = zOrder;
  // From mode 15 on the stored z order is ignored: all text frames get -1 and all picture frames
  // -999. Below it the stored order counts, and a picture frame with -1000 ends up at -2000. The
  // subtraction is done in 64 bits so that it cannot overflow.
  if (document.settings.compatibilityMode >= kRelativeZOrderMode)
    z = picturesOnly ? -999 : -1;
  else if (picturesOnly)
    z = static_cast<int32_t>(static_cast<int64_t>(zOrder) - kPicturesBehind);
  AppendStyleItem(style, "z-index", FormatInt(z));
  AppendLength(style, "margin-left", marginLeft, kUnsetLength);
  AppendLength(style, "margin-top", marginTop, kUnsetLength);
  AppendLength(style, "mso-wrap-distance-top", wrapDistanceTop, 0.0);
  AppendLength(style, "mso-wrap-distance-bottom", wrapDistanceBottom, 0.0);
  // Left and right have a different unset value from top and bottom, so a distance of 0 is written
  // here but left out there.
  AppendLength(style, "mso-wrap-distance-left", wrapDistanceLeft, kUnsetLength);
  AppendLength(style, "mso-wrap-distance-right", wrapDistanceRight, kUnsetLength);
  AppendPosition(style, "mso-position-horizontal-relative", horizontalRelative);
  AppendPosition(style, "mso-position-vertical-relative", verticalRelative);
  return style;
}

xmlNodePtr Shape::Write(WordProcessingMLDocument& document, xmlNodePtr parent,
                        bool picturesOnly) const {
  xmlNodePtr picture = Picture().Write(document, parent);
  shapeType.Write(document, picture);
  xmlNodePtr node = AddNode(picture, name);
  if (!node) return nullptr;
  wrap.Write(document, node);

  AddAttribute(node, "id", "_x0000_s" + FormatInt(number));
  // Must match the id that the shape type writes: for the first shape this is "#_x0000_t1", while
  // its own id is "_x0000_s0".
  AddAttribute(node, "type", "#_x0000_t" + FormatInt(shapeType.idNumber));
  if (fillColor != kUnsetColor) {
    AddAttribute(node, "fillcolor", HashColor{fillColor});
    if (fillOpacity != kUnsetLength)
      AddAttribute(AddNode(node, "v:fill"), "opacity", ShortNumber{fillOpacity});
  } else {
    // With no colour stored, the shape is marked as not filled, and any stored opacity is ignored.
    xmlNodePtr fill = AddNode(node, "v:fill");
    AddAttribute(fill, "opacity", "1");
    AddAttribute(fill, "o:opacity2", "1");
    AddAttribute(fill, "recolor", "f");
    AddAttribute(fill, "rotate", "f");
    AddAttribute(fill, "type", "solid");
    AddAttribute(node, "filled", "f");
  }
  // Three states: unset writes nothing and leaves the outline to the consumer's default, 0 writes
  // "f", and any other value writes "t".
  if (stroked != kUnset) AddAttribute(node, "stroked", stroked ? "t" : "f");
  AddAttribute(node, "strokeweight", Points{strokeWeight});
  AddAttribute(node, "strokecolor", HashColor{strokeColor});
  stroke.Write(document, node);
  AddAttribute(node, "style", Style(document, picturesOnly));
  return node;
}

}  // namespace ooxml
