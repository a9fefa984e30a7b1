#pragma once

#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLStyles : public WordProcessingMLPart {
 public:
  WordProcessingMLStyles();
  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;
};

}  // namespace ooxml
