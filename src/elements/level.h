// "w:lvl": the look of a list's number or bullet. Every list here defines
// one level: the level of the paragraphs that use it.
#pragma once

#include <array>

#include "elements/families.h"
#include "elements/paragraph_properties.h"
#include "elements/run_properties.h"

namespace ooxml {

// Index: the host's list kind. 0 is no list; a level is never made with it.
inline constexpr std::array<const char*, 9> kNumberFormats{
    "none",        "bullet",      "decimal", "lowerRoman",      "upperRoman",
    "lowerLetter", "upperLetter", "aiueo",   "ideographDigital"};
inline constexpr int32_t kNumberFormatBullet = 1;
// A list has the levels 0 to 8.
inline constexpr int32_t kDeepestListLevel = 8;

struct BulletType final : EnumElement<BulletType, kNumberFormats> {
  static constexpr const char* kName = "w:numFmt";
};
// "%1" stands for the number.
struct LevelText final : StringElement {
  LevelText() : StringElement("w:lvlText") {}
};
// Always written, 0 included.
struct Start final : IntegerElement<Start> {
  static constexpr const char* kName = "w:start";
  Start() { value = 1; }
  bool IsSet() const { return true; }
};

class Level final : public Element {
 public:
  Level() : Element("w:lvl") {}
  int32_t level = 0;  // "w:ilvl", 0 to kDeepestListLevel
  BulletType numberFormat;
  ParagraphProperties paragraphProperties;  // the number's indent and tab stop
  RunProperties runProperties;              // the number's or bullet's font and size
  LevelText levelText;
  Start start;

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
