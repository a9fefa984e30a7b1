#pragma once

#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLExtProps : public WordProcessingMLPart {
 public:
  WordProcessingMLExtProps();
  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;
};

}  // namespace ooxml
