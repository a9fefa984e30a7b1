// The page colour: a page-sized filled shape without an outline, anchored
// in the last section far behind the text.
#include <stdexcept>

#include "elements/text_box.h"
#include "interface/char_format.h"
#include "interface/session.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// 0xF1000000 as a signed number: behind every other shape.
constexpr int32_t kBackgroundZOrder = -251658240;
constexpr int32_t kOpaque = 65536;  // the host's opacity unit

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API void SetPageColor(_PAGECOLORFORMAT* format) {
  ooxml::TraceCall<&SetPageColor>(format);
  Guarded<&SetPageColor>([&] {
    if (!format) throw std::invalid_argument("a page colour needs its format");
    Session& session = CurrentSession();
    Section* section = session.document->LastSection();
    if (!section) throw std::logic_error("a page colour needs a section (AddSection first)");
    auto background = std::make_unique<TextBox>(session.shapeCounters);
    Shape& shape = background->shape;
    shape.fillColor = ElementColor(format->color);
    shape.stroked = 0;
    shape.marginLeft = 0.0;
    shape.marginTop = 0.0;
    shape.width = section->pageSize.width / 20.0;
    shape.height = section->pageSize.height / 20.0;
    shape.horizontalRelative = shape.verticalRelative = kShapePositionPage;
    shape.zOrder = kBackgroundZOrder;
    if (format->opacity >= 1 && format->opacity <= kOpaque)
      shape.fillOpacity = format->opacity * (1.0 / kOpaque);
    TextBox::Anchor(std::move(background), *session.document, *section);
  });
}
