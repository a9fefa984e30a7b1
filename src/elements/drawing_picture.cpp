/*
 * Copies each value into the nested elements that need it, so frame and picture agree; the two
 * methods set separate fields and can run in either order.
 */
#include "elements/drawing_picture.h"

namespace ooxml {

void DrawingPicture::Place(const char* drawingName, int32_t cx, int32_t cy) {
  objectProperties.drawingName = drawingName;
  extent.cx = cx;
  extent.cy = cy;
  TwoDTransform& transform = graphic.child.picture.shapeProperties.transform;
  // No offset and the frame's own size: the picture fills the frame.
  transform.offset.x = 0;
  transform.offset.y = 0;
  transform.size.cx = cx;
  transform.size.cy = cy;
}

void DrawingPicture::SetImage(int32_t number, const std::string& relationshipId) {
  // HasImage tests this id, so a number of -1 would leave the drawing unwritten.
  objectProperties.id = number;
  graphic.child.picture.nonVisualProperties.drawingProperties.id = number;
  Image().relationshipId = relationshipId;
}

}  // namespace ooxml
