#include "elements/paragraph.h"

namespace ooxml {

void Paragraph::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  paragraphProperties.Write(document, node);
  for (const auto& run : children) run->Write(document, node);
}

}  // namespace ooxml
