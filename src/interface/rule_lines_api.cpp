// Rule lines: each horizontal or vertical line the host found on the page
// becomes a VML line anchored in the last section of the body.
#include <stdexcept>

#include "elements/line_shape.h"
#include "interface/char_format.h"
#include "interface/session.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// The host's line style codes; any other draws a solid line.
constexpr int32_t kStyleNotGiven = 2;
constexpr int32_t kStyleDouble = 4;
constexpr int32_t kStyleDashed = 5;
constexpr int32_t kStyleDotted = 6;
// The host's system colours for black and white.
constexpr uint32_t kHostBlack = 0x80000000u;
constexpr uint32_t kHostWhite = 0xFF000002u;

double TwipsToPoints(int64_t twips) { return static_cast<double>(twips) / 20.0; }

void SetStroke(LineStroke& stroke, int32_t style) {
  switch (style) {
    case kStyleNotGiven:
      break;
    case kStyleDouble:
      stroke.lineStyle = kLineThinThin;
      break;
    case kStyleDashed:
      stroke.dashStyle = kDashDash;
      break;
    case kStyleDotted:
      stroke.dashStyle = kDashShortDot;
      break;
    default:
      stroke.dashStyle = kDashSolid;
      break;
  }
}

uint32_t LineColor(uint32_t hostColor) {
  if (hostColor == kHostBlack) return 0x000000u;
  if (hostColor == kHostWhite) return 0xFFFFFFu;
  return ElementColor(hostColor);
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API void AddRuleLine(_RuleLine* line) {
  ooxml::TraceCall<&AddRuleLine>(line);
  Guarded<&AddRuleLine>([&] {
    if (!line) throw std::invalid_argument("a rule line needs its line record");
    WordProcessingMLDocument& document = Document();
    Section& section = document.body.LastOrNewSection();
    auto shape = std::make_unique<LineShape>();
    // The end point is summed in 64 bits: no start and length overflow.
    const int64_t endX = line->horizontal != 0 ? int64_t{line->x} + line->length : line->x;
    const int64_t endY = line->horizontal != 0 ? line->y : int64_t{line->y} + line->length;
    shape->fromX = TwipsToPoints(line->x);
    shape->fromY = TwipsToPoints(line->y);
    shape->toX = TwipsToPoints(endX);
    shape->toY = TwipsToPoints(endY);
    SetStroke(shape->stroke, line->style);
    shape->horizontalRelative = line->horizontalFrom;
    shape->verticalRelative = line->verticalFrom;
    shape->strokeWeight = TwipsToPoints(line->width);
    shape->color = LineColor(line->color);
    section.PlaceFloating(document, FloatingKind::kLine).AppendFloating(std::move(shape));
  });
}
