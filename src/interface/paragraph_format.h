// The host's paragraph format record (with its tab stops, borders and bullet)
// turned into paragraph properties and list membership.
#pragma once

struct _PARAGRAPHFORMAT;

namespace ooxml {

class Paragraph;
class WordProcessingMLDocument;

// Fills the paragraph's properties (and, for drop caps and bullets, its first
// run) from `format`; list levels are registered with the numbering part.
void TranslateParagraphFormat(WordProcessingMLDocument& document, const _PARAGRAPHFORMAT& format,
                              Paragraph& paragraph);

}  // namespace ooxml
