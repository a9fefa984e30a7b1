#pragma once

#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLNumbering : public WordProcessingMLPart {
 public:
  WordProcessingMLNumbering();
  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;
};

}  // namespace ooxml
