// The style calls. Unlike every other call they leave the document open
// when they fail (StyleGuarded).
#include <stdexcept>

#include "elements/paragraph.h"
#include "interface/char_format.h"
#include "interface/host_text.h"
#include "interface/session.h"
#include "interface/paragraph_format.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// Bits of the character format's `mask` that a style does not take over
// unset values for.
constexpr uint32_t kCharMaskColor = 0x20;
constexpr uint32_t kCharMaskDirection = 0x400;
constexpr uint32_t kNoTextColor = 0xFF000002u;
constexpr uint32_t kAutomaticColor = 0x80000000u;

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API void AddParaStyle(_PARAGRAPHFORMAT* format, int32_t number,
                                             const char16_t* name, bool keepsRunFonts,
                                             bool alwaysLinked) {
  ooxml::TraceCall<&AddParaStyle>(format, number, name, keepsRunFonts, alwaysLinked);
  StyleGuarded<&AddParaStyle>([&] {
    WordProcessingMLDocument& document = Document();
    if (!format) throw std::invalid_argument("a paragraph style needs a paragraph format");
    WordProcessingMLStyles& styles = document.styles;
    // A number keeps its first style; nothing of a second one is made.
    if (styles.ParagraphStyles().count(number)) return;

    Paragraph paragraph;
    TranslateParagraphFormat(document, *format, paragraph);
    ParagraphProperties& properties = paragraph.paragraphProperties;
    const int32_t linked = format->charStyleId;
    if (linked >= 1) {
      const auto& characterStyles = styles.CharacterStyles();
      auto found = characterStyles.find(linked);
      const bool known = found != characterStyles.end();
      // The default character style gives nothing unless the host insists.
      if (alwaysLinked || !known || !found->second.isNormal)
        properties.runProperties = known ? found->second.properties : RunProperties();
      properties.linkedCharStyleId = linked;
    }
    styles.AddParagraphStyle(number, CleanHostText(name), properties, keepsRunFonts);
  });
}

extern "C" OOXMLWRITER_API void AddCharStyle(_CHARFORMAT* format, int32_t number,
                                             const char16_t* name, bool unused) {
  ooxml::TraceCall<&AddCharStyle>(format, number, name, unused);
  StyleGuarded<&AddCharStyle>([&] {
    WordProcessingMLDocument& document = Document();
    if (!format) throw std::invalid_argument("a character style needs a character format");
    // The host's record is changed in place: a style holds no "no colour"
    // and no left-to-right direction of its own.
    if ((format->mask & kCharMaskColor) &&
        (format->color == kNoTextColor || format->color == kAutomaticColor))
      format->mask &= ~kCharMaskColor;
    if ((format->mask & kCharMaskDirection) && format->direction == 0)
      format->mask &= ~kCharMaskDirection;
    WordProcessingMLStyles& styles = document.styles;
    if (styles.CharacterStyles().count(number)) return;
    RunProperties properties;
    TranslateCharFormat(document, *format, properties);
    styles.AddCharacterStyle(number, CleanHostText(name), properties);
  });
}
