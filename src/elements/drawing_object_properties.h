// "wp:docPr": the drawing's name and its id, unique in the document.
#pragma once

#include <string>

#include "elements/attribute.h"

namespace ooxml {

struct DrawingObjectProperties final : Element {
  DrawingObjectProperties() : Element("wp:docPr") {}
  std::string drawingName;
  int32_t id = kUnset;
  bool IsSet() const override { return !drawingName.empty() || id != kUnset; }

 protected:
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "name", drawingName);
    AddAttribute(context.out, "id", id);
  }
};

}  // namespace ooxml
