// The host's character format record turned into run properties.
#pragma once

struct _CHARFORMAT;

namespace ooxml {

class RunProperties;
class WordProcessingMLDocument;

// Fills `properties` from `format` and registers the run's font in the font
// table.
void TranslateCharFormat(WordProcessingMLDocument& document, const _CHARFORMAT& format,
                         RunProperties& properties);

}  // namespace ooxml
