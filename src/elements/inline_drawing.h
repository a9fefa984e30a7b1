// "wp:inline": a picture set in the line of text like a character.
#pragma once

#include "elements/drawing_picture.h"

namespace ooxml {

struct InlineDrawing final : DrawingPicture {
  InlineDrawing() : DrawingPicture("wp:inline") {}

 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override {
    extent.Write(document, node);
    objectProperties.Write(document, node);
    graphic.Write(document, node);
  }
};

}  // namespace ooxml
