#include "elements/non_visual_pic_properties.h"

#include "elements/attribute.h"

namespace ooxml {

void NonVisualDrawingProperties::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "id", id);
  // Anchored pictures too are named "Picture" here; "wp:docPr" tells them apart.
  AddAttribute(context.out, "name", "Picture");
}

void NonVisualPicDrawingProperties::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "preferRelativeResize", "false");
}

void NonVisualPicProperties::WriteContent(WriteContext& context) const {
  drawingProperties.Write(context);
  pictureProperties.Write(context);
}

}  // namespace ooxml
