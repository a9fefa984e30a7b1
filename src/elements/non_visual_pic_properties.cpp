#include "elements/non_visual_pic_properties.h"

#include "elements/attribute.h"

namespace ooxml {

void NonVisualDrawingProperties::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "id", id);
  // Anchored pictures too are named "Picture" here; "wp:docPr" tells them apart.
  AddAttribute(node, "name", "Picture");
}

void NonVisualPicDrawingProperties::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "preferRelativeResize", "false");
}

void NonVisualPicProperties::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  drawingProperties.Write(document, node);
  pictureProperties.Write(document, node);
}

}  // namespace ooxml
