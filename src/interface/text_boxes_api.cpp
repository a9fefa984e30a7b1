// Text boxes: AddTextBox opens a VML text box anchored in the header or
// footer on top of the insertion stack, else in the last section; the
// content calls fill it until AddTextBoxFinished closes it.
#include <stdexcept>

#include "elements/text_box.h"
#include "interface/char_format.h"
#include "interface/session.h"
#include "interface/paragraph_format.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// Colours with any of bits 24 to 31 set mean "none".
constexpr bool IsColor(uint32_t hostColor) { return (hostColor & 0xFF000000u) == 0; }
// From this compatibility mode on, a text box in a header or footer does
// not push the body text aside.
constexpr int32_t kHeaderWrapIgnoredMode = 15;
constexpr int32_t kWrapNothing = 1;
constexpr int32_t kFromParagraph = 2;  // the default reference: not written
// The host's border style codes; 2 and less draw nothing.
constexpr int32_t kBorderNone = 2;
constexpr int32_t kBorderSingle = 3;
constexpr int32_t kBorderDouble = 4;
constexpr int32_t kBorderDashed = 5;
constexpr int32_t kBorderDotted = 6;
constexpr double kDoubleOutlineWeight = 3.0;  // points

double TwipsToPoints(int32_t twips) { return twips / 20.0; }

// The frame's outline as the shape draws it, from the bottom edge's style.
void SetOutline(Shape& shape, int32_t style) {
  switch (style) {
    case kBorderNone:
      shape.stroked = 0;
      break;
    case kBorderSingle:
      shape.stroked = 1;
      break;
    case kBorderDouble:
      shape.stroked = 1;
      shape.strokeWeight = kDoubleOutlineWeight;
      break;
    case kBorderDashed:
    case kBorderDotted:
      shape.stroked = 1;
      shape.stroke.lineStyle = kLineSingle;
      shape.stroke.dashStyle = style == kBorderDashed ? kDashDash : kDashShortDot;
      break;
    default:
      break;
  }
}

// The four edges drawn as the borders of a paragraph at the top of the
// frame's content.
void AddBorderParagraph(TextBox& textBox, const _BOX& box) {
  if (box.topStyle <= kBorderNone && box.bottomStyle <= kBorderNone &&
      box.leftStyle <= kBorderNone && box.rightStyle <= kBorderNone)
    return;
  auto paragraph = std::make_unique<Paragraph>();
  ParagraphBorder& edges = paragraph->paragraphProperties.borders.Edit();
  TranslateEdge(box.topStyle, box.topWidth, box.topColor, box.distanceTop, edges.top);
  TranslateEdge(box.bottomStyle, box.bottomWidth, box.bottomColor, box.distanceBottom,
                edges.bottom);
  TranslateEdge(box.leftStyle, box.leftWidth, box.leftColor, box.distanceLeft, edges.left);
  TranslateEdge(box.rightStyle, box.rightWidth, box.rightColor, box.distanceRight, edges.right);
  textBox.AppendFrameParagraph(std::move(paragraph));
}

void FillTextBox(TextBox& textBox, const _BOX& box, int32_t compatibilityMode,
                 bool inHeaderOrFooter) {
  Shape& shape = textBox.shape;
  if (IsColor(box.fillColor)) shape.fillColor = ElementColor(box.fillColor);
  if (IsColor(box.strokeColor))
    shape.strokeColor = ElementColor(box.strokeColor);
  else
    shape.stroked = 0;

  shape.marginLeft = TwipsToPoints(box.x);
  shape.marginTop = TwipsToPoints(box.y);
  shape.wrapDistanceLeft = TwipsToPoints(box.distanceLeft);
  shape.wrapDistanceTop = TwipsToPoints(box.distanceTop);
  shape.wrapDistanceRight = TwipsToPoints(box.distanceRight);
  shape.wrapDistanceBottom = TwipsToPoints(box.distanceBottom);
  shape.width = TwipsToPoints(box.width);
  shape.height = TwipsToPoints(box.height);

  // Whole points, truncated.
  textBox.insetLeft = box.insetLeft / 20;
  textBox.insetRight = box.insetRight / 20;
  textBox.insetTop = box.insetTop / 20;
  textBox.insetBottom = box.insetBottom / 20;

  if (!(compatibilityMode >= kHeaderWrapIgnoredMode && inHeaderOrFooter) &&
      box.wrap != kWrapNothing)
    shape.wrap.index = box.wrap;

  if (box.bordersAsParagraph == 0)
    SetOutline(shape, box.bottomStyle);
  else
    AddBorderParagraph(textBox, box);

  if (box.horizontalFrom != kFromParagraph) shape.horizontalRelative = box.horizontalFrom;
  if (box.verticalFrom != kFromParagraph) shape.verticalRelative = box.verticalFrom;
  textBox.direction = textBox.layoutFlow = textBox.layoutFlowAlternative = box.textDirection;
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API bool AddTextBox(_BOX* box) {
  ooxml::TraceCall<&AddTextBox>(box);
  return Guarded<&AddTextBox>([&] {
    if (!box) throw std::invalid_argument("a text box needs its box record");
    Session& session = CurrentSession();
    WordProcessingMLDocument& document = *session.document;
    auto textBox = std::make_unique<TextBox>(session.shapeCounters);
    const TextPart part = session.PartOfNewTextBox();
    FillTextBox(*textBox, *box, document.settings.compatibilityMode, part.headerFooter != nullptr);
    // A text box before the host's first section gets a default section,
    // as a rule line does.
    BlockContainer& anchor =
        part.headerFooter ? *part.headerFooter : static_cast<BlockContainer&>(document.body.LastOrNewSection());
    session.stack.Push(StackEntry::Of(TextBox::Anchor(std::move(textBox), document, anchor)));
    return true;
  });
}

extern "C" OOXMLWRITER_API void AddTextBoxFinished() {
  ooxml::TraceCall<&AddTextBoxFinished>();
  Guarded<&AddTextBoxFinished>([&] {
    Session* session = SessionToClose();
    if (!session) return;
    InsertionStack& stack = session->stack;
    if (!stack.PopIf(EntryKind::kTextBox))
      DiagnoseTop("nothing closed", "no text box is open", stack.Top());
  });
}
