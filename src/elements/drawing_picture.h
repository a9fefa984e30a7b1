// What an inline ("wp:inline") and an anchored ("wp:anchor") drawing share:
// the frame's size, the drawing's name and id, and the picture it shows.
#pragma once

#include <string>

#include "elements/drawing_object_properties.h"
#include "elements/extent.h"
#include "elements/graphic.h"

namespace ooxml {

class DrawingPicture : public Element {
 public:
  using Element::Element;

  // Names the drawing and sizes both its frame and its picture (EMU).
  void Place(const char* drawingName, int32_t cx, int32_t cy);
  // The image has arrived: its number is the id of the drawing and of the
  // picture, its relationship id the picture's reference.
  void SetImage(int32_t number, const std::string& relationshipId);
  bool HasImage() const { return objectProperties.id != kUnset; }
  Blip& Image() { return graphic.child.picture.fill.blip; }

  // "wp:docPr" and "pic:cNvPr" both need the id that only the image's
  // number gives: a drawing whose image never arrived writes nothing.
  bool IsSet() const override { return HasImage(); }

  Extent extent{"wp:extent"};
  DrawingObjectProperties objectProperties;
  Graphic graphic;
};

}  // namespace ooxml
