#pragma once

#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLDocProps : public WordProcessingMLPart {
 public:
  WordProcessingMLDocProps();
  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;
};

}  // namespace ooxml
