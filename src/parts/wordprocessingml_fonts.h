// The font table part: every font that a run uses, once, in order of the
// font names.
#pragma once

#include <map>
#include <string>

#include "elements/font.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLFonts : public WordProcessingMLPart {
 public:
  WordProcessingMLFonts();
  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;

  // Adds a copy of `font` unless its name is already there (the first
  // registration of a name wins). A font without a name is not added.
  void RegisterFont(const Font& font);

  // Byte-wise order of the UTF-8 names.
  std::map<std::string, Font> fonts;
};

}  // namespace ooxml
