/*
 * Places a text box in a run of its container and later writes it as a VML frame around its
 * content. Anchoring records the run and the container, which AnchorParagraph uses to find the
 * paragraph again. Adding paragraphs or tables clears the shape's pictures-only mark, and Write
 * settles it afresh from the content, because it decides how far back the frame stands.
 */
#include "elements/text_box.h"

#include <algorithm>
#include <string_view>

#include "elements/anchor_paragraph.h"
#include "elements/attribute.h"
#include "elements/drawing.h"
#include "elements/picture.h"
#include "elements/table.h"
#include "elements/vml_style.h"

namespace ooxml {
TextBox* TextBox::Anchor(std::unique_ptr<TextBox> box, const WordProcessingMLDocument& document,
                         BlockContainer& container) {
  TextRun& run = container.PlaceFloating(document, FloatingKind::kTextBox);
  // The links are set before the box is moved into the run, after which `box` is empty; the
  // returned pointer is the one to use.
  box->anchorRun = &run;
  box->anchorContainer = &container;
  return run.AppendFloating(std::move(box));
}

const AnchorPolicy& TextBox::Anchors() const {
  static constexpr AnchorPolicy kTextBoxAnchors{};
  return kTextBoxAnchors;
}

Paragraph* TextBox::InsertParagraph(const WordProcessingMLDocument&,
                                    std::unique_ptr<Paragraph> paragraph) {
  shape.picturesOnly = false;
  return content.Append(std::move(paragraph));
}

// Unlike InsertParagraph, this leaves the pictures-only mark as it was.
void TextBox::AppendFrameParagraph(std::unique_ptr<Paragraph> paragraph) {
  content.Append(std::move(paragraph));
}

Table* TextBox::AddTable(std::unique_ptr<Table> table) {
  shape.picturesOnly = false;
  return content.Append(std::move(table));
}

// Looks through the container's own blocks only, so a run inside a table is not found and gives
// null. The run is matched by address, but the container is dereferenced and must still exist.
Paragraph* TextBox::AnchorParagraph() const {
  if (!anchorContainer || !anchorRun) return nullptr;
  for (const auto& element : anchorContainer->Blocks()) {
    auto* paragraph = dynamic_cast<Paragraph*>(element.get());
    if (!paragraph) continue;
    for (const auto& run : paragraph->children)
      if (run.get() == anchorRun) return paragraph;
  }
  return nullptr;
}

bool TextBox::HoldsCircledText() const {
  return std::any_of(content.children.begin(), content.children.end(), [](const auto& element) {
    const auto* paragraph = dynamic_cast<const Paragraph*>(element.get());
    return paragraph && paragraph->circledText;
  });
}

// A table makes this false. Empty content, paragraphs without runs and runs without items all
// pass, since all_of is true for an empty range.
bool TextBox::HoldsOnlyPictures() const {
  return std::all_of(content.children.begin(), content.children.end(), [](const auto& element) {
    const auto* paragraph = dynamic_cast<const Paragraph*>(element.get());
    return paragraph &&
           std::all_of(paragraph->children.begin(), paragraph->children.end(), [](const auto& run) {
             return std::all_of(run->content.begin(), run->content.end(),
                                [](const auto& item) { return dynamic_cast<const Drawing*>(item.get()); });
           });
  });
}

bool TextBox::Write(WriteContext& context) const {
  XmlWriter& out = context.out;
  // A mark still set wins without a look at the content; a cleared one can come back, as when the
  // inserted paragraphs hold nothing but drawings.
  const bool picturesOnly = shape.picturesOnly || HoldsOnlyPictures();
  if (HoldsCircledText()) {
    // Circled text: an oval around it, with the text in its middle; the
    // oval takes no shape type, fill, outline or wrap.
    out.Start(Picture().name);
    out.Start("v:oval");
    AddAttribute(out, "style",
                 shape.Style(context.CompatibilityMode(), picturesOnly) + ";v-text-anchor:middle");
  } else {
    shape.StartFrame(context, picturesOnly);
  }
  WriteTextBox(context);
  // Both branches leave exactly two elements open, so these two ends serve the oval and the shape
  // alike.
  out.End();  // the frame
  out.End();  // "w:pict"
  return true;
}

void TextBox::WriteTextBox(WriteContext& context) const {
  XmlWriter& out = context.out;
  out.Start(name);
  std::string style;
  AppendStyleItem(style, "layout-flow", TableName(kLayoutFlows, layoutFlow));
  AppendStyleItem(style, "mso-layout-flow-alt",
                  TableName(kLayoutFlowAlternatives, layoutFlowAlternative));
  AppendStyleItem(style, "direction", TableName(kTextBoxDirections, direction));
  // Style items begin with their separator, so the first character is dropped; the check matters
  // because substr(1) throws on an empty view.
  if (!style.empty()) AddAttribute(out, "style", std::string_view(style).substr(1));
  // The inset is written only when all four sides are set: 7, 3, 7, 3 gives "7pt, 3pt, 7pt, 3pt",
  // and one unset side omits the whole attribute.
  if (insetLeft != kUnset && insetTop != kUnset && insetRight != kUnset && insetBottom != kUnset)
    AddAttribute(out, "inset",
                 FormatInt(insetLeft) + "pt, " + FormatInt(insetTop) + "pt, " +
                     FormatInt(insetRight) + "pt, " + FormatInt(insetBottom) + "pt");
  // Always written, also when empty.
  content.Write(context);
  out.End();
}

}  // namespace ooxml
