// The host's paragraph format record (with its tab stops, borders and bullet)
// turned into paragraph properties and list membership.
#pragma once

#include <cstdint>

struct _PARAGRAPHFORMAT;

namespace ooxml {

class Border;
class Paragraph;
class WordProcessingMLDocument;

// Fills the paragraph's properties (and, for drop caps and bullets, its first
// run) from `format`; list levels are registered with the numbering part.
void TranslateParagraphFormat(WordProcessingMLDocument& document, const _PARAGRAPHFORMAT& format,
                              Paragraph& paragraph);

// A border line's width ("w:sz", eighths of a point) from the host's style
// code and line width in twips; a double line gives each of its lines half.
// A positive width is never thinner than the thinnest line readers draw; a
// width of 0 or less is no line.
int32_t BorderSize(int32_t style, int32_t width);

// One edge of a border from the host's style code (3 single, 4 double,
// 5 dashed, 6 dotted; any other code draws no edge and leaves it as it is),
// line width and space in twips and colour in host order.
void TranslateEdge(int32_t style, int32_t width, uint32_t color, int32_t space, Border& edge);

}  // namespace ooxml
