// "v:textbox": a text box, a positioned frame that holds its own paragraphs,
// tables and pictures. It is written as legacy VML inside the run that
// anchors it: its frame ("v:shape", or "v:oval" around circled text), then
// "v:textbox" with the content.
#pragma once

#include <memory>

#include "elements/block_container.h"
#include "elements/paragraph.h"
#include "elements/shape.h"
#include "elements/text_box_content.h"

namespace ooxml {

// The "v:textbox" style items by the host's text direction code.
inline constexpr std::array<const char*, 7> kLayoutFlows{
    nullptr, nullptr, nullptr, "vertical", "vertical-ideographic", "vertical", "vertical"};
inline constexpr std::array<const char*, 7> kLayoutFlowAlternatives{
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "bottom-to-top"};
inline constexpr std::array<const char*, 7> kTextBoxDirections{nullptr, nullptr, "rtl", "ltr",
                                                               "rtl",   "rtl",   "ltr"};

class TextBox final : public Element, public BlockContainer {
 public:
  explicit TextBox(ShapeCounters& counters) : Element("v:textbox"), shape(counters) {}

  // Places the text box in `container` (a section, header or footer) by
  // the anchor paragraph rule, and remembers where it went. Returns the
  // stored text box.
  static TextBox* Anchor(std::unique_ptr<TextBox> box, const WordProcessingMLDocument& document,
                         BlockContainer& container);

  // Container operations: paragraphs, tables and floating objects (each in
  // a paragraph of its own) of the host's content clear the pictures-only
  // mark.
  Table* AddTable(std::unique_ptr<Table> table) override;
  // The frame's border paragraph, first in the content; it leaves the
  // pictures-only mark as it is.
  void AppendFrameParagraph(std::unique_ptr<Paragraph> paragraph);

  // The paragraph that holds the anchoring run now (anchor paragraphs give
  // their runs to the paragraph that follows them), or null.
  Paragraph* AnchorParagraph() const;

  // Inside the anchoring run: "w:pict" with the frame (a shape, or an oval
  // around circled text) holding "v:textbox".
  bool Write(WriteContext& context) const override;

  Shape shape;
  // Inner margins between frame and text, whole points.
  int32_t insetLeft = kUnset;
  int32_t insetRight = kUnset;
  int32_t insetTop = kUnset;
  int32_t insetBottom = kUnset;
  // Text direction codes for "direction", "layout-flow" and
  // "mso-layout-flow-alt" (kTextBoxDirections, kLayoutFlows,
  // kLayoutFlowAlternatives).
  int32_t direction = kUnset;
  int32_t layoutFlow = kUnset;
  int32_t layoutFlowAlternative = kUnset;
  TextBoxContent content;

  // Where the text box is anchored (not owned): the run that holds it and
  // its section, header or footer.
  TextRun* anchorRun = nullptr;
  const BlockContainer* anchorContainer = nullptr;

 private:
  ElementList& Content() override { return content.children; }
  const AnchorPolicy& Anchors() const override;
  Paragraph* InsertParagraph(const WordProcessingMLDocument& document,
                             std::unique_ptr<Paragraph> paragraph) override;
  bool HoldsCircledText() const;
  bool HoldsOnlyPictures() const;
  void WriteTextBox(WriteContext& context) const;
};

}  // namespace ooxml
