#include "elements/text_run.h"

namespace ooxml {

void TextRun::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  runProperties.Write(document, node);
  for (const auto& element : content) element->Write(document, node);
}

}  // namespace ooxml
