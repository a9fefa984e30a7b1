// "pic:spPr": the picture's transform and its geometry, a plain rectangle.
#pragma once

#include "elements/two_d_transform.h"

namespace ooxml {

// "a:prstGeom": the preset rectangle.
struct PresetGeometry final : Element {
  PresetGeometry() : Element("a:prstGeom") {}

 protected:
  void WriteContent(WriteContext& context) const override;
};

struct ShapeProperties final : Element {
  ShapeProperties() : Element("pic:spPr") {}
  TwoDTransform transform;
  PresetGeometry geometry;
  bool IsSet() const override { return transform.IsSet() || geometry.IsSet(); }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
