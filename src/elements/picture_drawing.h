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
  void WriteContent(WriteContext& context) const override {
    nonVisualProperties.Write(context);
    fill.Write(context);
    shapeProperties.Write(context);
  }
};

}  // namespace ooxml
