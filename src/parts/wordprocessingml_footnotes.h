#pragma once

#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLFootnotes : public WordProcessingMLPart {
 public:
  WordProcessingMLFootnotes();
  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;
  // Decides automatic numbering and custom marks before the body is written.
  void PrepareNumbering() {}
};

}  // namespace ooxml
