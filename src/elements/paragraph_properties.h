// "w:pPr": the formatting of a paragraph, a list level or a paragraph style.
// Every property is an embedded child element, written in the schema's order.
#pragma once

#include <cstdint>

#include "elements/cell_shading.h"
#include "elements/frame_properties.h"
#include "elements/indentation.h"
#include "elements/lazy.h"
#include "elements/numbering_properties.h"
#include "elements/paragraph_border.h"
#include "elements/paragraph_property_values.h"
#include "elements/run_properties.h"
#include "elements/spacing.h"
#include "elements/tabs.h"

namespace ooxml {

class ParagraphProperties : public Element {
 public:
  ParagraphProperties() : Element("w:pPr") {}

  bool IsSet() const override;

  // Font size of a drop cap letter in half-points, for the paragraph's first
  // run; 0 when the paragraph has no drop cap. Not written here.
  int32_t dropCapSize = 0;
  bool noIndentation = false;  // a drop cap paragraph: "w:ind" is not written
  bool noFrame = false;        // "w:framePr" is not written
  int32_t styleId = kUnset;    // the paragraph style; written when 1 or more
  int32_t linkedCharStyleId = kUnset;  // read by the styles part only
  // These properties define a style: no "w:pStyle" and no paragraph mark
  // "w:rPr" here (the style writes its own).
  bool styleDefinition = false;

  Bidi bidi;
  Lazy<ParagraphBorder> borders;
  Lazy<RunProperties> runProperties;  // of the paragraph mark
  TextAlignment textAlignment;
  PageBreakBefore pageBreakBefore;
  Indentation indentation;
  Spacing spacing;
  Justify justify;
  Lazy<NumberingProperties> numbering;
  Lazy<FrameProperties> frame;
  Lazy<Tabs> tabs;
  Lazy<CellShading> shading;
  OutlineLevel outlineLevel;

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
