// "wp:inline": a picture set in the line of text like a character.
#pragma once

#include "elements/drawing_picture.h"

namespace ooxml {

struct InlineDrawing final : DrawingPicture {
  InlineDrawing() : DrawingPicture("wp:inline") {}

 protected:
  void WriteContent(WriteContext& context) const override {
    extent.Write(context);
    objectProperties.Write(context);
    graphic.Write(context);
  }
};

}  // namespace ooxml
