// "w:rPr": the character formatting of a run, a paragraph mark, a list level
// or a style. Every property is an embedded child element; the container
// writes the character style reference first and then the children in the
// schema's order.
#pragma once

#include <cstdint>

#include "elements/cell_shading.h"
#include "elements/language.h"
#include "elements/lazy.h"
#include "elements/run_fonts.h"
#include "elements/run_property_values.h"

namespace ooxml {

class RunProperties : public Element {
 public:
  RunProperties() : Element("w:rPr") {}

  // How the main font is written: runs and marks of a paragraph style that
  // does not keep run fonts lose the main font and the complex-script flag,
  // so that they take the style's font.
  enum class MainFont { kKeep, kDrop };

  bool IsSet() const override { return IsSet(MainFont::kKeep); }
  bool IsSet(MainFont mainFont) const;
  bool Write(WriteContext& context) const override {
    return Write(context, MainFont::kKeep);
  }
  bool Write(WriteContext& context, MainFont mainFont) const;

  // A character style (the styles part's number); written when 1 or more.
  int32_t characterStyleId = kUnset;
  Size size;
  SizeCs sizeCs;
  RunFonts fonts;
  Color color;
  Lazy<CellShading> shading;
  Lazy<Language> language;
  Bold bold;
  Italic italic;
  UnderLine underline;
  // "w:bCs" and "w:iCs" hold no values of their own: they repeat bold and
  // italic for right-to-left runs when written.
  Strike strike;
  RunSpacing spacing;
  TextStretch stretch;
  VerticalAlignment verticalAlignment;
  Rtl rtl;
  VerticalPosition verticalPosition;
};

}  // namespace ooxml
