// "pic:pic": a DrawingML picture: its names, its image fill and its shape.
#pragma once

#include "elements/non_visual_pic_properties.h"
#include "elements/picture_fill.h"
#include "elements/shape_properties.h"

namespace ooxml {

struct PictureDrawing final : Element {
  PictureDrawing() : Element("pic:pic") {}
  PictureFill fill;
  NonVisualPicProperties nonVisualProperties;
  ShapeProperties shapeProperties;
  bool IsSet() const override {
    return fill.IsSet() || nonVisualProperties.IsSet() || shapeProperties.IsSet();
  }

 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override {
    nonVisualProperties.Write(document, node);
    fill.Write(document, node);
    shapeProperties.Write(document, node);
  }
};

}  // namespace ooxml
