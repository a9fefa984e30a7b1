// The styles part ("/word/styles.xml"): the paragraph and character styles
// the host registers by number, the identifiers paragraphs and runs refer to
// them by, and the fixed document defaults.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "elements/paragraph_properties.h"
#include "elements/run_properties.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLStyles : public WordProcessingMLPart {
 public:
  struct ParagraphStyle {
    std::string name;        // UTF-8
    std::string identifier;  // the name without blanks
    bool isNormal = false;   // the identifier is "Normal"
    // Style definition flag on, style id = the number, with the linked
    // character style id.
    ParagraphProperties properties;
    // Off: runs and marks of paragraphs in this style lose their main font.
    bool keepsRunFonts = false;
  };
  struct CharacterStyle {
    std::string name;
    std::string identifier;  // the name without blanks, then "Char"
    bool isNormal = false;   // the name is "Normal": the default character style
    RunProperties properties;
  };

  WordProcessingMLStyles();
  void WriteXml(WriteContext& context) const override;

  // A number that is registered already keeps its first style.
  void AddParagraphStyle(int32_t number, const std::string& name,
                         const ParagraphProperties& properties, bool keepsRunFonts);
  void AddCharacterStyle(int32_t number, const std::string& name, const RunProperties& properties);
  // The name prefix, and the identifier prefix (the same without blanks),
  // of every style written. Null changes nothing.
  void SetStylePrefix(const char* prefix);

  // The style registered under the number, or an empty one.
  const ParagraphStyle& FindParagraphStyle(int32_t number) const;
  // Whether runs in paragraphs of this style keep their own main font; false
  // for a style that is not registered.
  bool KeepsRunFonts(int32_t paragraphStyleId) const;
  // The identifier a style is written under; empty for a number that is not
  // registered, and for a character style that is not written.
  std::string ParagraphStyleIdentifier(int32_t number) const;
  std::string CharacterStyleIdentifier(int32_t number) const;
  // The value of "w:pStyle": the identifier prefix followed by the
  // identifier; empty for a number no style is registered under, which then
  // takes no "w:pStyle" (the prefix alone, or "", could name another style).
  std::string ParagraphStyleReference(int32_t number) const;
  // The value of "w:rStyle", the same way; empty when no character style is
  // written for the number.
  std::string CharacterStyleReference(int32_t characterStyleId) const;

  const std::map<int32_t, ParagraphStyle>& ParagraphStyles() const { return paragraphStyles_; }
  const std::map<int32_t, CharacterStyle>& CharacterStyles() const { return characterStyles_; }
  const std::string& NamePrefix() const { return namePrefix_; }
  const std::string& IdentifierPrefix() const { return identifierPrefix_; }

 private:
  struct WrittenIds;
  // Which style is written under which identifier; made when first asked
  // for after a registration (the registries are complete by the time
  // anything is written).
  const WrittenIds& Ids() const;

  std::map<int32_t, ParagraphStyle> paragraphStyles_;
  std::map<int32_t, CharacterStyle> characterStyles_;
  std::string namePrefix_;
  std::string identifierPrefix_;
  mutable std::shared_ptr<const WrittenIds> ids_;
};

// A style identifier made from a name: every space, carriage return, line
// feed and tab removed.
std::string StyleIdentifier(const std::string& name);

}  // namespace ooxml
