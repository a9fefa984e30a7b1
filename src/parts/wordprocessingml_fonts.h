// The font table part: every font that a run uses, once, in order of the
// font names.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "elements/font.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLFonts : public WordProcessingMLPart {
 public:
  WordProcessingMLFonts();
  void WriteXml(WriteContext& context) const override;

  // Adds a copy of `font` unless its name is already there (the first
  // registration of a name wins). A font without a name is not added.
  void RegisterFont(const Font& font);

  // The table's name for a host font name (UTF-16, as the host spells it)
  // among the last few that RememberHostName was given, or null. A run
  // whose font is there needs no Font made: the first registration of a
  // name wins, so registering it again changes nothing.
  const std::string* RecentHostName(std::u16string_view hostName) const;
  // Remembers that `hostName` was registered as the table's `name`, in
  // place of the oldest one remembered.
  void RememberHostName(std::u16string_view hostName, const std::string& name);

  // Byte-wise order of the UTF-8 names.
  std::map<std::string, Font> fonts;

 private:
  // A document's runs use few fonts, mostly the same ones in a row.
  struct RecentName {
    std::u16string hostName;
    const std::string* name = nullptr;  // a key of `fonts`
  };
  std::array<RecentName, 4> recent_;
  size_t oldest_ = 0;
};

}  // namespace ooxml
