// "/word/settings.xml": the document-wide settings: even and odd headers,
// the compatibility options with the compatibility mode, and the footnote
// properties that name the two separator footnotes.
#pragma once

#include <cstdint>

#include "parts/wordprocessingml_part.h"

namespace ooxml {

// The compatibility mode of a document whose host never gave one: the
// current layout rules of the format.
inline constexpr int32_t kDefaultCompatibilityMode = 15;

class WordProcessingMLSettings : public WordProcessingMLPart {
 public:
  WordProcessingMLSettings();
  void WriteXml(WriteContext& context) const override;

  int32_t evenAndOddHeaders = kUnset;  // 0 off, 1 on
  int32_t compatibilityMode = kDefaultCompatibilityMode;
};

}  // namespace ooxml
