#include "parts/wordprocessingml_settings.h"

#include <array>

#include "elements/attribute.h"
#include "parts/namespaces.h"

namespace ooxml {
namespace {

// Compatibility options every document is written with, in schema order.
constexpr std::array<const char*, 5> kCompatibilityOptions{
    "w:shapeLayoutLikeWW8", "w:doNotUseHTMLParagraphAutoSpacing", "w:applyBreakingRules",
    "w:useFELayout", "w:doNotUseIndentAsNumberingTabStop"};

// The setting namespace of the compatibility mode.
constexpr char kCompatibilitySettingsUri[] = "http://schemas.microsoft.com/office/word";

// The ids of the separator and continuation separator footnotes that the
// footnotes part writes.
constexpr std::array<int32_t, 2> kSeparatorFootnoteIds{-1, 0};

}  // namespace

WordProcessingMLSettings::WordProcessingMLSettings()
    : WordProcessingMLPart(uri::kTypeSettings, uri::kRelSettings, "/word/settings.xml", "settingId") {}

void WordProcessingMLSettings::WriteXml(WriteContext& context) const {
  XmlWriter& out = context.out;
  StartPartRoot(out, "w:settings");
  // Schema order: "w:evenAndOddHeaders", "w:footnotePr", "w:compat".
  if (evenAndOddHeaders != kUnset)
    WriteEmptyWith(out, "w:evenAndOddHeaders", "w:val", OnOff{evenAndOddHeaders});

  out.Start("w:footnotePr");
  for (int32_t id : kSeparatorFootnoteIds) WriteEmptyWith(out, "w:footnote", "w:id", Always{id});
  out.End();

  out.Start("w:compat");
  for (const char* option : kCompatibilityOptions) WriteEmpty(out, option);
  out.Start("w:compatSetting");
  AddAttribute(out, "w:name", "compatibilityMode");
  AddAttribute(out, "w:uri", kCompatibilitySettingsUri);
  AddAttribute(out, "w:val", Always{compatibilityMode});
  out.End();
  out.End();
  EndPartRoot(out);
}

}  // namespace ooxml
