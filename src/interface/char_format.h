// The host's character format record turned into run properties.
#pragma once

#include <cstdint>

struct _CHARFORMAT;

namespace ooxml {

class RunProperties;
class WordProcessingMLDocument;

// Fills `properties` from `format` and registers the run's font in the font
// table. Fields whose mask bit is clear keep what they held.
void TranslateCharFormat(WordProcessingMLDocument& document, const _CHARFORMAT& format,
                         RunProperties& properties);

// A host colour (red in the low byte) as elements keep it (red in bits 16
// to 23); bits 24 to 31 are dropped.
constexpr uint32_t ElementColor(uint32_t hostColor) {
  return ((hostColor & 0xFFu) << 16) | (hostColor & 0xFF00u) | ((hostColor >> 16) & 0xFFu);
}
// Host background colours that mean "no background".
constexpr bool IsNoBackground(uint32_t hostColor) {
  return hostColor == 0xFF000002u || hostColor == 0x80000000u;
}

}  // namespace ooxml
