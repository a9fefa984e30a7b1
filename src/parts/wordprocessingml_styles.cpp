#include "parts/wordprocessingml_styles.h"

#include <optional>
#include <utility>

#include "parts/namespaces.h"

namespace ooxml {
namespace {

constexpr const char* kNormal = "Normal";
constexpr const char* kDefaultParagraphFont = "DefaultParagraphFont";
constexpr const char* kDefaultParagraphFontName = "Default Paragraph Font";

// Attributes of one "w:style", before its property children.
struct StyleHead {
  const char* type;  // "paragraph" or "character"
  std::string identifier;
  std::string name;
  bool isDefault = false;
  const char* basedOn = nullptr;  // none for a default style
  std::string link;               // empty: none
};

// Opens a "w:style" with its head; the caller adds the properties and ends it.
void StartStyle(XmlWriter& out, const StyleHead& head, const std::string& identifierPrefix,
                const std::string& namePrefix) {
  out.Start("w:style");
  AddAttribute(out, "w:styleId", AlwaysText{identifierPrefix + head.identifier});
  AddAttribute(out, "w:type", head.type);
  if (head.isDefault) AddAttribute(out, "w:default", "1");
  // The schema's order: name, basedOn, link, then the properties.
  WriteEmptyWith(out, "w:name", "w:val", AlwaysText{namePrefix + head.name});
  if (head.basedOn) WriteEmptyWith(out, "w:basedOn", "w:val", identifierPrefix + head.basedOn);
  if (!head.link.empty()) WriteEmptyWith(out, "w:link", "w:val", identifierPrefix + head.link);
}

// Times New Roman 11 pt, US English, for everything no style sets.
void WriteDocumentDefaults(XmlWriter& out) {
  out.Start("w:docDefaults");
  out.Start("w:rPrDefault");
  out.Start("w:rPr");
  out.Start("w:rFonts");
  AddAttribute(out, "w:ascii", "Times New Roman");
  AddAttribute(out, "w:hAnsi", "Times New Roman");
  AddAttribute(out, "w:eastAsia", "PMingLiU");
  AddAttribute(out, "w:cs", "Times New Roman");
  out.End();
  WriteEmptyWith(out, "w:sz", "w:val", "22");
  WriteEmptyWith(out, "w:szCs", "w:val", "22");
  out.Start("w:lang");
  AddAttribute(out, "w:val", "en-US");
  AddAttribute(out, "w:eastAsia", "en-US");
  AddAttribute(out, "w:bidi", "ar-SA");
  out.End();
  out.End();  // "w:rPr"
  out.End();  // "w:rPrDefault"
  WriteEmpty(out, "w:pPrDefault");
  out.End();
}

}  // namespace

// Style identifiers must be unique in the part, and every style that the
// others are based on must exist. Identifiers made from names can meet (two
// names that differ in blanks only, a paragraph style "XChar" beside the link
// style of "X", a second "Normal"); a later one then gets the lowest number
// that makes it unique ("Heading12"). The default character style is written
// as "DefaultParagraphFont" whatever its name, as a character style named
// "Normal" would meet the paragraph style "Normal".
struct WordProcessingMLStyles::WrittenIds {
  std::map<int32_t, std::string> paragraph;  // each paragraph style
  std::map<int32_t, std::string> link;       // the link style written after a paragraph style
  std::map<int32_t, std::string> character;  // what runs name a character style by
  std::set<int32_t> linkedCharacters;        // written as link styles, not on their own
  std::optional<int32_t> normalParagraph;    // the first paragraph style "Normal"
  std::optional<int32_t> defaultCharacter;   // the first character style "Normal"
  std::set<std::string> taken{kNormal, kDefaultParagraphFont};

  std::string Unique(const std::string& identifier) {
    std::string candidate = identifier;
    for (int64_t n = 2; !taken.insert(candidate).second; ++n) candidate = identifier + FormatInt(n);
    return candidate;
  }
};

WordProcessingMLStyles::WordProcessingMLStyles()
    : WordProcessingMLPart(uri::kTypeStyles, uri::kRelStyles, "/word/styles.xml", "styleId") {}

std::string StyleIdentifier(const std::string& name) {
  std::string identifier;
  identifier.reserve(name.size());
  for (char c : name)
    if (c != ' ' && c != '\r' && c != '\n' && c != '\t') identifier += c;
  return identifier;
}

void WordProcessingMLStyles::AddParagraphStyle(int32_t number, const std::string& name,
                                               const ParagraphProperties& properties,
                                               bool keepsRunFonts) {
  if (paragraphStyles_.count(number)) return;
  ParagraphStyle style;
  style.name = name;
  style.identifier = StyleIdentifier(name);
  style.isNormal = style.identifier == kNormal;
  style.properties = properties;
  style.properties.styleDefinition = true;
  style.properties.styleId = number;
  style.keepsRunFonts = keepsRunFonts;
  paragraphStyles_.emplace(number, std::move(style));
  ids_.reset();
}

void WordProcessingMLStyles::AddCharacterStyle(int32_t number, const std::string& name,
                                               const RunProperties& properties) {
  if (characterStyles_.count(number)) return;
  CharacterStyle style;
  style.name = name;
  style.identifier = StyleIdentifier(name);
  style.isNormal = style.identifier == kNormal;
  if (!style.isNormal) style.identifier += "Char";
  style.properties = properties;
  characterStyles_.emplace(number, std::move(style));
  ids_.reset();
}

void WordProcessingMLStyles::SetStylePrefix(const char* prefix) {
  if (!prefix) return;
  namePrefix_ = prefix;
  identifierPrefix_ = StyleIdentifier(namePrefix_);
}

const WordProcessingMLStyles::ParagraphStyle& WordProcessingMLStyles::FindParagraphStyle(
    int32_t number) const {
  static const ParagraphStyle kNone;
  auto found = paragraphStyles_.find(number);
  return found == paragraphStyles_.end() ? kNone : found->second;
}

bool WordProcessingMLStyles::KeepsRunFonts(int32_t paragraphStyleId) const {
  return FindParagraphStyle(paragraphStyleId).keepsRunFonts;
}

const WordProcessingMLStyles::WrittenIds& WordProcessingMLStyles::Ids() const {
  if (ids_) return *ids_;
  auto ids = std::make_shared<WrittenIds>();
  for (const auto& [number, style] : characterStyles_)
    if (style.isNormal && !ids->defaultCharacter) ids->defaultCharacter = number;
  for (const auto& [number, style] : paragraphStyles_)
    if (style.isNormal && !ids->normalParagraph) ids->normalParagraph = number;

  // In the order the styles are written, so that the first keeps its name.
  for (const auto& [number, style] : paragraphStyles_) {
    const bool normal = ids->normalParagraph == number;
    const std::string& identifier = ids->paragraph[number] =
        normal ? std::string(kNormal) : ids->Unique(style.identifier);
    const int32_t linked = style.properties.linkedCharStyleId;
    if (!characterStyles_.count(linked)) continue;
    // The default character style is always written on its own.
    if (ids->defaultCharacter != linked) ids->linkedCharacters.insert(linked);
    if (normal) continue;
    const std::string& link = ids->link[number] = ids->Unique(identifier + "Char");
    if (ids->defaultCharacter != linked) ids->character.emplace(linked, link);
  }
  for (const auto& [number, style] : characterStyles_) {
    if (ids->defaultCharacter == number)
      ids->character[number] = kDefaultParagraphFont;
    else if (!ids->linkedCharacters.count(number))
      ids->character[number] = ids->Unique(style.identifier);
    // A style linked by "Normal" only is not written, so runs cannot name it.
  }
  ids_ = std::move(ids);
  return *ids_;
}

std::string WordProcessingMLStyles::ParagraphStyleIdentifier(int32_t number) const {
  const auto& ids = Ids().paragraph;
  auto found = ids.find(number);
  return found == ids.end() ? std::string() : found->second;
}

std::string WordProcessingMLStyles::CharacterStyleIdentifier(int32_t number) const {
  const auto& ids = Ids().character;
  auto found = ids.find(number);
  return found == ids.end() ? std::string() : found->second;
}

std::string WordProcessingMLStyles::ParagraphStyleReference(int32_t number) const {
  const auto& ids = Ids().paragraph;
  auto found = ids.find(number);
  return found == ids.end() ? std::string() : identifierPrefix_ + found->second;
}

std::string WordProcessingMLStyles::CharacterStyleReference(int32_t characterStyleId) const {
  const std::string identifier = CharacterStyleIdentifier(characterStyleId);
  return identifier.empty() ? identifier : identifierPrefix_ + identifier;
}

void WordProcessingMLStyles::WriteXml(WriteContext& context) const {
  XmlWriter& out = context.out;
  StartPartRoot(out, "w:styles");
  const WrittenIds& ids = Ids();
  auto start = [&](const StyleHead& head) { StartStyle(out, head, identifierPrefix_, namePrefix_); };

  WriteDocumentDefaults(out);
  for (const auto& [number, style] : paragraphStyles_) {
    const bool normal = ids.normalParagraph == number;
    auto link = ids.link.find(number);
    const std::string linkId = link == ids.link.end() ? std::string() : link->second;
    start({"paragraph", ids.paragraph.at(number), style.name, normal, normal ? nullptr : kNormal,
           linkId});
    style.properties.Write(context);
    style.properties.runProperties->Write(context);
    out.End();
    if (linkId.empty()) continue;
    const int32_t linked = style.properties.linkedCharStyleId;
    start({"character", linkId, style.name + " Char", false, kDefaultParagraphFont,
           ids.paragraph.at(number)});
    if (ids.defaultCharacter != linked) characterStyles_.at(linked).properties.Write(context);
    out.End();
  }
  if (!ids.normalParagraph) {
    start({"paragraph", kNormal, kNormal, true, nullptr, {}});
    out.End();
  }

  for (const auto& [number, style] : characterStyles_) {
    if (ids.linkedCharacters.count(number)) continue;
    const bool isDefault = ids.defaultCharacter == number;
    start({"character", ids.character.at(number),
           isDefault ? std::string(kDefaultParagraphFontName) : style.name, isDefault,
           isDefault ? nullptr : kDefaultParagraphFont, {}});
    style.properties.Write(context);
    out.End();
  }
  if (!ids.defaultCharacter) {
    start({"character", kDefaultParagraphFont, kDefaultParagraphFontName, true, nullptr, {}});
    out.End();
  }
  EndPartRoot(out);
}

}  // namespace ooxml
