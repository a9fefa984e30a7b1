#pragma once

#include <cstdint>
#include <string>

#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLStyles : public WordProcessingMLPart {
 public:
  WordProcessingMLStyles();
  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;

  // Whether runs in paragraphs of this style keep their own main font; false
  // for a style that is not registered.
  bool KeepsRunFonts(int32_t paragraphStyleId) const;
  // The value of a run's "w:rStyle": the identifier prefix followed by the
  // character style's identifier (the prefix alone for an unknown style).
  std::string CharacterStyleReference(int32_t characterStyleId) const;
};

}  // namespace ooxml
