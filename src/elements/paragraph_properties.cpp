#include "elements/paragraph_properties.h"

namespace ooxml {

void ParagraphProperties::WriteContent(WordProcessingMLDocument&, xmlNodePtr) const {}

}  // namespace ooxml
