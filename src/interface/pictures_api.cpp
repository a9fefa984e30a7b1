// Pictures: AddPicture places an inline picture in a paragraph of its own,
// AddIrregularPicture a floating one with a wrap outline; either waits on the
// insertion stack until AddPictureStream brings its image, which becomes a
// media part of the package at once.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "elements/anchor_drawing.h"
#include "elements/drawing.h"
#include "elements/footnote.h"
#include "elements/paragraph.h"
#include "elements/text_box.h"
#include "interface/char_format.h"
#include "interface/library_state.h"
#include "interface/paragraph_containers.h"
#include "interface/paragraph_format.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

constexpr int64_t kEmuPerTwip = 635;  // 914400 EMU or 1440 twips per inch
constexpr int32_t kRightToLeftParagraph = 2;
// From this compatibility mode on, the picture's transparent colour is kept.
constexpr int32_t kTransparentColorMode = 15;
// The outline's scale is factor * 15 / divisor per axis.
constexpr double kOutlineScale = 15.0;

// The nearest 32-bit value that is not the unset marker of signed fields.
int32_t ClampToSigned(double value) {
  constexpr double kLowest = static_cast<double>(kUnsetSigned) + 1;
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(value, kLowest, kHighest));
}

int32_t TwipsToEmu(int64_t twips) {
  return ClampToSigned(static_cast<double>(twips * kEmuPerTwip));
}

// The wrap outline around the bands: down their left edges, along the
// bottom of the last band, up their right edges and along the top of the
// first band back to the start. Points are taken from the left-top corner
// of `bounds` and scaled, each coordinate truncated toward zero. A record
// without bands or with a zero divisor gives no outline.
void BuildWrapPolygon(const _IRREGULARPICTUREFORMAT& picture, AnchorDrawing& anchor) {
  if (picture.bandCount < 1 || !picture.bands || picture.polygonDivisorX == 0 ||
      picture.polygonDivisorY == 0)
    return;
  const double scaleX = picture.polygonFactorX * kOutlineScale / picture.polygonDivisorX;
  const double scaleY = picture.polygonFactorY * kOutlineScale / picture.polygonDivisorY;
  const auto point = [&](int32_t x, int32_t y) {
    return AnchorDrawing::Point{
        ClampToSigned(std::trunc((int64_t{x} - picture.bounds.left) * scaleX)),
        ClampToSigned(std::trunc((int64_t{y} - picture.bounds.top) * scaleY))};
  };
  const auto add = [&](int32_t x, int32_t y) { anchor.polygon.push_back(point(x, y)); };

  const _RECT* bands = picture.bands;
  const int32_t last = picture.bandCount - 1;
  anchor.polygonStart = point(bands[0].left, bands[0].top);
  for (int32_t i = 1; i <= last; ++i) {
    if (bands[i].left == bands[i - 1].left) continue;
    add(bands[i - 1].left, bands[i - 1].bottom);
    add(bands[i].left, bands[i].top);
  }
  add(bands[last].left, bands[last].bottom);
  add(bands[last].right, bands[last].bottom);
  for (int32_t j = last; j >= 1; --j) {
    if (bands[j].right == bands[j - 1].right) continue;
    add(bands[j].right, bands[j].top);
    add(bands[j - 1].right, bands[j - 1].bottom);
  }
  add(bands[0].right, bands[0].top);
  add(bands[0].left, bands[0].top);
}

void FillAnchor(const WordProcessingMLDocument& document, const _IRREGULARPICTUREFORMAT& picture,
                AnchorDrawing& anchor) {
  anchor.distanceTop = TwipsToEmu(picture.distanceTop);
  anchor.distanceBottom = TwipsToEmu(picture.distanceBottom);
  anchor.distanceLeft = TwipsToEmu(picture.distanceLeft);
  anchor.distanceRight = TwipsToEmu(picture.distanceRight);
  anchor.horizontalRelativeFrom = picture.horizontalFrom;
  anchor.horizontalOffset = TwipsToEmu(picture.horizontalOffset);
  anchor.verticalRelativeFrom = picture.verticalFrom;
  anchor.verticalOffset = TwipsToEmu(picture.verticalOffset);
  BuildWrapPolygon(picture, anchor);
  const _RECT& bounds = picture.bounds;
  anchor.Place("IrregularPicture", TwipsToEmu(int64_t{bounds.right} - bounds.left),
               TwipsToEmu(int64_t{bounds.bottom} - bounds.top));
  if (document.settings.compatibilityMode >= kTransparentColorMode) {
    Blip& image = anchor.Image();
    image.colorChange = true;
    image.colorChangeColor = ElementColor(picture.transparentColor);
  }
  anchor.behindDocument = picture.behindText == 1 ? 1 : 0;
}

// The run that anchors a floating picture: in the paragraph on top, or in a
// paragraph of its own in any other container that takes paragraphs.
TextRun* PlaceAnchorRun(const WordProcessingMLDocument& document, Element* top) {
  auto run = std::make_unique<TextRun>();
  if (auto* paragraph = As<Paragraph>(top)) return paragraph->Append(std::move(run));
  // A text box on top gives way to the picture (tested before the rule
  // below, which would put the picture inside it): its anchoring run leaves
  // its anchor paragraph and is destroyed with the text box, the picture's
  // run goes into that paragraph, and the text box's stack entry becomes a
  // null entry that AddTextBoxFinished pops.
  if (auto* textBox = As<TextBox>(top)) {
    Paragraph* anchor = textBox->AnchorParagraph();
    if (!anchor) return nullptr;
    const TextRun* replaced = textBox->anchorRun;
    Stack().back() = nullptr;
    std::erase_if(anchor->children, [&](const auto& child) { return child.get() == replaced; });
    return anchor->Append(std::move(run));
  }
  auto paragraph = std::make_unique<Paragraph>();
  TextRun* placed = paragraph->Append(std::move(run));
  return AttachParagraph(document, top, std::move(paragraph)) ? placed : nullptr;
}

// The image ids of the part, other than the main document, that the
// containers on the stack belong to; null for the main document's body.
std::set<std::string>* ImageIdsOfOpenPart() {
  const InsertionStack& stack = Stack();
  for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
    if (auto* part = As<WordProcessingMLHeaderFooter>(*entry)) return &part->imageIds;
    if (As<Footnote>(*entry)) return &Document().footnotes.imageIds;
  }
  return nullptr;
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API void AddPicture(_PICTUREFORMAT* picture) {
  ooxml::TraceCall<&AddPicture>(picture);
  Guarded([&] {
    if (!picture) throw std::invalid_argument("AddPicture: no picture");
    if (!picture->paragraphFormat) throw std::invalid_argument("AddPicture: no paragraph format");
    WordProcessingMLDocument& document = Document();
    auto paragraph = std::make_unique<Paragraph>();
    TranslateParagraphFormat(document, *picture->paragraphFormat, *paragraph);
    if (picture->direction == kRightToLeftParagraph) paragraph->paragraphProperties.bidi.value = 1;
    Paragraph* placed = AttachParagraph(document, StackTop(), std::move(paragraph));
    if (!placed) {
      // AddPictureStream pops the null entry and drops the image.
      Stack().push_back(nullptr);
      return;
    }
    auto* drawing = placed->Append(std::make_unique<TextRun>())->Append(std::make_unique<Drawing>());
    drawing->child.Place("Picture", TwipsToEmu(picture->width), TwipsToEmu(picture->height));
    Stack().push_back(drawing);
  });
}

extern "C" OOXMLWRITER_API void AddIrregularPicture(_IRREGULARPICTUREFORMAT* picture) {
  ooxml::TraceCall<&AddIrregularPicture>(picture);
  Guarded([&] {
    if (!picture) throw std::invalid_argument("AddIrregularPicture: no picture");
    WordProcessingMLDocument& document = Document();
    TextRun* run = PlaceAnchorRun(document, StackTop());
    if (!run) {
      Stack().push_back(nullptr);
      return;
    }
    // A floating object leaves its run empty: the run still counts as an
    // anchor for the containers' paragraph rules.
    auto* anchor = run->AppendFloating(std::make_unique<AnchorDrawing>());
    FillAnchor(document, *picture, *anchor);
    Stack().push_back(anchor);
  });
}

extern "C" OOXMLWRITER_API void AddPictureStream(const unsigned char* data, uint32_t length,
                                                 IMF_FORMAT format) {
  ooxml::TraceCall<&AddPictureStream>(data, length, format);
  Guarded([&] {
    if (!data && length > 0) throw std::invalid_argument("AddPictureStream: no image bytes");
    WordProcessingMLDocument& document = Document();
    Element* top = StackTop();
    DrawingPicture* drawing = nullptr;
    if (auto* inlineDrawing = As<Drawing>(top)) drawing = &inlineDrawing->child;
    if (auto* anchor = As<AnchorDrawing>(top)) drawing = anchor;
    if (!drawing) {
      // The null entry of a picture that found no container; anything else
      // on top keeps its place, and the image is dropped either way.
      if (!Stack().empty() && !top) StackPop();
      return;
    }
    const auto [id, number] = document.AddImagePart(data, length, static_cast<int32_t>(format));
    drawing->SetImage(number, id);
    StackPop();
    if (std::set<std::string>* ids = ImageIdsOfOpenPart()) ids->insert(id);
  });
}
