#pragma once

#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLFonts : public WordProcessingMLPart {
 public:
  WordProcessingMLFonts();
  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;
};

}  // namespace ooxml
