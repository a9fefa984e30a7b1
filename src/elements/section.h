// "w:sectPr": a section of the body. It holds the section's content
// (paragraphs, tables, anchor paragraphs of floating objects) and its page
// setup; writing it emits the content followed by the section properties.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "elements/block_container.h"
#include "elements/columns.h"
#include "elements/families.h"
#include "elements/header_footer_reference.h"
#include "elements/margins.h"
#include "elements/page_numbering.h"
#include "elements/page_size.h"
#include "elements/paragraph.h"
#include "elements/section_property_values.h"

namespace ooxml {

class Section : public ContainerElement, public BlockContainer {
 public:
  Section() : ContainerElement("w:sectPr") {}

  // Writes the content (blocks of the body), then the section properties:
  // as the body's own last child when `atBodyEnd`, otherwise in a paragraph
  // of their own after the content.
  bool Write(WriteContext& context, bool atBodyEnd) const;
  // As above, at the body's end when the section is final.
  bool Write(WriteContext& context) const override {
    return Write(context, isFinal);
  }
  // Writes the section as Write does, and destroys each block once it is
  // written, but for the last one, which the properties' paragraph reads.
  // The packager writes the body once, this way: a large body's destruction
  // then runs while the deflate thread still works on the blocks before,
  // instead of after the package is finished. Nothing reads the section's
  // blocks afterwards.
  void WriteReleasingBlocks(WriteContext& context, bool atBodyEnd);

  // Container operations. A paragraph takes the runs of an anchor
  // paragraph just before it (AddParagraphAfterAnchors, space before
  // honoured, framed layout); text boxes and rule lines share the section's
  // anchor paragraph, whose mark is 2 half-points, and a text box placed
  // here is recorded (holdsTextBox).
  Table* AddTable(std::unique_ptr<Table> table) override;

  // Once, before the section is written: under the current layout rules
  // (compatibility mode 15 or more) rule lines anchored in framed
  // paragraphs move to the first unframed paragraph, and a section with text
  // boxes and framed paragraphs frames its first paragraph at the page's
  // corner, so that the frames keep their places.
  void AdjustForLayout(int32_t compatibilityMode);

  void AppendHeaderReference(int32_t type, std::string relationshipId);
  void AppendFooterReference(int32_t type, std::string relationshipId);

  TitlePageHeader titlePage;
  PageNumbering pageNumbering;
  Columns columns;
  SectionType startType;
  TextFlowDirection textDirection;
  Margins margins;
  PageSize pageSize;
  bool isFinal = false;  // the properties close the body (SetEndSection)
  std::vector<HeaderFooterReference> headerReferences;
  std::vector<HeaderFooterReference> footerReferences;
  // Footnote numbering decided by the footnotes part before the body is
  // written: the start number, and an index into kFootnoteNumberFormats.
  int32_t footnoteNumberingStart = kUnset;
  int32_t footnoteNumberFormat = 0;
  bool holdsTextBox = false;          // a text box placed in the section
  bool holdsFramedParagraph = false;  // AddParagraph under the current rules

 protected:
  // The children of "w:sectPr", in schema order.
  void WriteContent(WriteContext& context) const override;

 private:
  ElementList& Content() override { return children; }
  const AnchorPolicy& Anchors() const override;
  Paragraph* InsertParagraph(const WordProcessingMLDocument& document,
                             std::unique_ptr<Paragraph> paragraph) override;
  void PlacedFloating(FloatingKind kind) override;
  // "w:sectPr" after the blocks: as the body's own last child when
  // `atBodyEnd`, otherwise in a paragraph of its own.
  void WriteProperties(WriteContext& context, bool atBodyEnd) const;
  void WriteFootnoteProperties(XmlWriter& out) const;
  void MoveRuleLinesOutOfFrames();
  void FrameFirstParagraph();
};

}  // namespace ooxml
