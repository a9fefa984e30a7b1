#pragma once

#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLSettings : public WordProcessingMLPart {
 public:
  WordProcessingMLSettings();
  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;
};

}  // namespace ooxml
