#include "interface/char_format.h"

#include "elements/run_properties.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {

void TranslateCharFormat(WordProcessingMLDocument&, const _CHARFORMAT&, RunProperties&) {}

}  // namespace ooxml
