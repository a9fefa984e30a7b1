/*
 * Collects fonts in a map ordered by name and keeps a small ring of recent host names that point
 * at the map's keys.
 */
#include "parts/wordprocessingml_fonts.h"

#include "parts/namespaces.h"

namespace ooxml {

WordProcessingMLFonts::WordProcessingMLFonts()
    : WordProcessingMLPart(uri::kTypeFontTable, uri::kRelFontTable, "/word/fontTable.xml", "fId") {}

void WordProcessingMLFonts::RegisterFont(const Font& font) {
  if (font.name.empty()) return;
  fonts.try_emplace(font.name, font);
}

const std::string* WordProcessingMLFonts::RecentHostName(std::u16string_view hostName) const {
  for (const RecentName& entry : recent_)
    if (entry.name && entry.hostName == hostName) return entry.name;
  return nullptr;
}

void WordProcessingMLFonts::RememberHostName(std::u16string_view hostName, const std::string& name) {
  const auto found = fonts.find(name);
  if (found == fonts.end()) return;
  RecentName& entry = recent_[oldest_];
  entry.hostName = hostName;
  // Map nodes do not move on insertion, so the key's address holds while its entry exists.
  entry.name = &found->first;
  // With four slots, index 3 wraps to 0.
  oldest_ = (oldest_ + 1) % recent_.size();
}

void WordProcessingMLFonts::WriteXml(WriteContext& context) const {
  StartPartRoot(context.out, "w:fonts");
  for (const auto& [name, font] : fonts) font.Write(context);
  EndPartRoot(context.out);
}

}  // namespace ooxml
