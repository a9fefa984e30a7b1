// "wp:anchor": a picture floating on the page, in front of or behind the
// text, which flows around the outline given by its wrap polygon. It sits
// directly in a run's content and writes its own "w:drawing" around itself.
#pragma once

#include <array>
#include <vector>

#include "elements/drawing_picture.h"

namespace ooxml {

// What a position is measured from, by the host's index 0 margin, 1 page,
// 2 paragraph, 3 column. The format has no horizontal "paragraph" (the host
// means the paragraph's margin) and no vertical "column" (a column starts
// at the top margin), so each axis has its own table.
inline constexpr std::array<const char*, 4> kHorizontalRelativeFrom{"margin", "page", "margin",
                                                                    "column"};
inline constexpr std::array<const char*, 4> kVerticalRelativeFrom{"margin", "page", "paragraph",
                                                                  "margin"};

class AnchorDrawing final : public DrawingPicture {
 public:
  AnchorDrawing() : DrawingPicture("wp:anchor") {}

  struct Point {
    int32_t x;
    int32_t y;
  };

  bool Write(WriteContext& context) const override;

  // Distances of the surrounding text, EMU.
  int32_t distanceTop = kUnsetSigned;
  int32_t distanceBottom = kUnsetSigned;
  int32_t distanceLeft = kUnsetSigned;
  int32_t distanceRight = kUnsetSigned;
  // Indices into the relative-from tables; offsets in EMU.
  int32_t horizontalRelativeFrom = kUnset;
  int32_t verticalRelativeFrom = kUnset;
  int32_t horizontalOffset = kUnsetSigned;
  int32_t verticalOffset = kUnsetSigned;
  int32_t behindDocument = kUnset;  // 1 behind the text; else in front
  // The wrap outline, in EMU from the picture's left-top corner: the start
  // point, then the line-to points. No points: the text wraps around the
  // picture's rectangle instead.
  Point polygonStart{0, 0};
  std::vector<Point> polygon;

 protected:
  void WriteContent(WriteContext& context) const override;

 private:
  void WriteWrap(XmlWriter& out) const;
};

}  // namespace ooxml
