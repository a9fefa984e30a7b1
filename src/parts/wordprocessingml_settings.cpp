#include "parts/wordprocessingml_settings.h"

#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLSettings::WordProcessingMLSettings()
    : WordProcessingMLPart(uri::kTypeSettings, uri::kRelSettings, "/word/settings.xml", "settingId") {}

XmlDoc WordProcessingMLSettings::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  return NewPartDocument("w:settings", nullptr);
}

}  // namespace ooxml
