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

XmlDoc WordProcessingMLSettings::BuildXml(WordProcessingMLDocument&, Package*, const char*) {
  xmlNodePtr root = nullptr;
  XmlDoc doc = NewPartDocument("w:settings", &root);
  // Schema order: "w:evenAndOddHeaders", "w:footnotePr", "w:compat".
  if (evenAndOddHeaders != kUnset)
    AddAttribute(AddNode(root, "w:evenAndOddHeaders"), "w:val", OnOff{evenAndOddHeaders});

  xmlNodePtr footnoteProperties = AddNode(root, "w:footnotePr");
  for (int32_t id : kSeparatorFootnoteIds)
    AddAttribute(AddNode(footnoteProperties, "w:footnote"), "w:id", Always{id});

  xmlNodePtr compat = AddNode(root, "w:compat");
  for (const char* option : kCompatibilityOptions) AddNode(compat, option);
  xmlNodePtr mode = AddNode(compat, "w:compatSetting");
  AddAttribute(mode, "w:name", "compatibilityMode");
  AddAttribute(mode, "w:uri", kCompatibilitySettingsUri);
  AddAttribute(mode, "w:val", Always{compatibilityMode});
  return doc;
}

}  // namespace ooxml
