// Pictures: AddPicture places an inline picture in a paragraph of its own,
// AddIrregularPicture a floating one with a wrap outline; either waits on the
// insertion stack until AddPictureStream brings its image, which becomes a
// media part of the package at once.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "elements/anchor_drawing.h"
#include "elements/block_container.h"
#include "elements/drawing.h"
#include "elements/footnote.h"
#include "elements/paragraph.h"
#include "elements/text_box.h"
#include "interface/char_format.h"
#include "interface/session.h"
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

// The run that anchors a floating picture: in the paragraph on top, or in
// an anchor paragraph of its own in any container. Fills `pending` with
// where it went; false when nothing takes it.
bool PlaceAnchorRun(Session& session, const StackEntry& top, PendingPicture& pending) {
  if (auto* paragraph = top.As<Paragraph>()) {
    pending.paragraph = paragraph;
    pending.run = paragraph->Append(std::make_unique<TextRun>());
    return true;
  }
  // A text box on top gives way to the picture (tested before the rule
  // below, which would put the picture inside it): its anchoring run leaves
  // its anchor paragraph and is destroyed with the text box, the picture's
  // run goes into that paragraph, and the text box's stack entry becomes a
  // dropped text box that AddTextBoxFinished pops.
  // Its bookmarks, and those that wait in it, go into that paragraph.
  if (auto* textBox = top.As<TextBox>()) {
    Paragraph* anchor = textBox->AnchorParagraph();
    if (!anchor) return false;
    const TextRun* replaced = textBox->anchorRun;
    std::vector<BookmarkStart> bookmarks = TakeBookmarksOf(textBox->Blocks());
    session.stack.ReplaceTop(StackEntry::Dropped(EntryKind::kTextBox));
    std::erase_if(anchor->children, [&](const auto& child) { return child.get() == replaced; });
    Diagnose("text box replaced", "a floating picture came while it was open");
    pending.paragraph = anchor;
    pending.run = anchor->Append(std::make_unique<TextRun>());
    PlaceBookmarksOfLostContent(session, std::move(bookmarks), *anchor);
    return true;
  }
  BlockContainer* container = top.Container();
  if (!container) return false;
  pending.run = &container->PlaceFloating(*session.document, FloatingKind::kPicture);
  pending.paragraph = container->LastParagraph();
  pending.madeIn = container;
  return true;
}

// The picture waits on the stack for its bytes.
void PushPending(Session& session, const PendingPicture& pending) {
  session.picture = pending;
  session.stack.Push(StackEntry::Of(&*session.picture));
}

void DropPicture(Session& session, const StackEntry& top) {
  // AddPictureStream pops the dropped entry and drops the image.
  DiagnoseTop("picture dropped", "no container takes it", top);
  session.stack.Push(StackEntry::Dropped(EntryKind::kPicture));
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API void AddPicture(_PICTUREFORMAT* picture) {
  ooxml::TraceCall<&AddPicture>(picture);
  Guarded<&AddPicture>([&] {
    if (!picture) throw std::invalid_argument("a picture needs its format");
    if (!picture->paragraphFormat) throw std::invalid_argument("a picture needs its paragraph format");
    Session& session = CurrentSession();
    WordProcessingMLDocument& document = *session.document;
    auto paragraph = std::make_unique<Paragraph>();
    TranslateParagraphFormat(document, *picture->paragraphFormat, *paragraph);
    if (picture->direction == kRightToLeftParagraph) paragraph->paragraphProperties.bidi.value = 1;
    const StackEntry top = session.TopForContent("picture");
    BlockContainer* container = top.Container();
    if (!container) {
      DropPicture(session, top);
      return;
    }
    PendingPicture pending;
    pending.paragraph = AddHostParagraph(session, *container, std::move(paragraph));
    pending.madeIn = container;
    pending.run = pending.paragraph->Append(std::make_unique<TextRun>());
    auto* drawing = pending.run->Append(std::make_unique<Drawing>());
    drawing->child.Place("Picture", TwipsToEmu(picture->width), TwipsToEmu(picture->height));
    pending.drawing = &drawing->child;
    PushPending(session, pending);
  });
}

extern "C" OOXMLWRITER_API void AddIrregularPicture(_IRREGULARPICTUREFORMAT* picture) {
  ooxml::TraceCall<&AddIrregularPicture>(picture);
  Guarded<&AddIrregularPicture>([&] {
    if (!picture) throw std::invalid_argument("a picture needs its format");
    Session& session = CurrentSession();
    const StackEntry top = session.TopForContent("picture");
    PendingPicture pending;
    if (!PlaceAnchorRun(session, top, pending)) {
      DropPicture(session, top);
      return;
    }
    // A floating object leaves its run empty: the run still counts as an
    // anchor for the containers' paragraph rules.
    auto* anchor = pending.run->AppendFloating(std::make_unique<AnchorDrawing>());
    FillAnchor(*session.document, *picture, *anchor);
    pending.drawing = anchor;
    PushPending(session, pending);
  });
}

extern "C" OOXMLWRITER_API void AddPictureStream(const unsigned char* data, uint32_t length,
                                                 IMF_FORMAT format) {
  ooxml::TraceCall<&AddPictureStream>(data, length, format);
  Guarded<&AddPictureStream>([&] {
    if (!data && length > 0) throw std::invalid_argument("image bytes of a length above 0 need their data");
    Session& session = CurrentSession();
    WordProcessingMLDocument& document = *session.document;
    const StackEntry top = session.stack.Top();
    PendingPicture* pending = top.As<PendingPicture>();
    if (!pending) {
      // The entry of a picture that found no container; anything else on
      // top keeps its place, and the image is dropped either way.
      if (top.kind() == EntryKind::kPicture)
        session.stack.Pop();
      else
        DiagnoseTop("image bytes dropped", "no picture waits for them", top);
      return;
    }
    const auto [id, number] = document.AddImagePart(data, length, static_cast<int32_t>(format));
    pending->drawing->SetImage(number, id);
    session.stack.Pop();
    session.picture.reset();
    // The part the picture shows in relates the image too (the main
    // document relates every image already).
    RelationshipsOf(document, session.PartOfTop())
        .RegisterImage(id, document.relationships.ImagePart(id));
  });
}
