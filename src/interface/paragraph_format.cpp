#include "interface/paragraph_format.h"

#include "elements/paragraph.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {

void TranslateParagraphFormat(WordProcessingMLDocument&, const _PARAGRAPHFORMAT&, Paragraph&) {}

}  // namespace ooxml
