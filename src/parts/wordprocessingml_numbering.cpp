#include "parts/wordprocessingml_numbering.h"

#include <cstdlib>

#include "parts/namespaces.h"

namespace ooxml {
namespace {

// Tab positions within a twentieth of an inch count as the same stop.
constexpr int64_t kTabTolerance = 72;

bool SameTabs(const Tabs& kept, const Tabs& given) {
  if (kept.items.size() != given.items.size()) return false;
  for (std::size_t i = 0; i < kept.items.size(); ++i) {
    const Tab& a = kept.items[i];
    const Tab& b = given.items[i];
    if (a.kind != b.kind) return false;
    if (std::llabs(int64_t{a.position} - b.position) > kTabTolerance) return false;
  }
  return true;
}

// Sizes in half-points within a tenth of the kept size, plus one. The raw
// values are compared, so two unset sizes match.
bool SimilarSize(int32_t kept, int32_t given) {
  return std::llabs(int64_t{kept} - given) <= int64_t{kept} / 10 + 1;
}

// Levels that differ in their level are different definitions: a
// paragraph's level must be one its list defines.
bool LooksAlike(const Level& kept, const Level& given) {
  return kept.level == given.level && kept.numberFormat.value == given.numberFormat.value &&
         kept.levelText.value == given.levelText.value &&
         SameTabs(*kept.paragraphProperties.tabs, *given.paragraphProperties.tabs) &&
         SimilarSize(kept.runProperties.size.value, given.runProperties.size.value) &&
         kept.runProperties.fonts.ascii == given.runProperties.fonts.ascii;
}

}  // namespace

WordProcessingMLNumbering::WordProcessingMLNumbering()
    : WordProcessingMLPart(uri::kTypeNumbering, uri::kRelNumbering, "/word/numbering.xml", "nId") {}

std::string WordProcessingMLNumbering::RegisterListLevel(const Level& level) {
  // A list the host starts at a number of its own always gets a definition
  // of its own. Otherwise the newest definition that looks the same is shared.
  if (level.start.value == 0) {
    for (auto kept = abstractNumberings.rbegin(); kept != abstractNumberings.rend(); ++kept)
      if (LooksAlike(kept->level, level)) return kept->id;
  }
  std::string id = FormatInt(static_cast<int64_t>(abstractNumberings.size()) + 1);
  // Both lists grow together or not at all.
  abstractNumberings.emplace_back(id, level);
  try {
    numberingItems.emplace_back(id);
  } catch (...) {
    abstractNumberings.pop_back();
    throw;
  }
  return id;
}

void WordProcessingMLNumbering::WriteXml(WriteContext& context) const {
  StartPartRoot(context.out, "w:numbering");
  // The schema wants every definition before the first instance.
  for (const AbstractNumbering& definition : abstractNumberings) definition.Write(context);
  for (const NumberingItem& item : numberingItems) item.Write(context);
  EndPartRoot(context.out);
}

}  // namespace ooxml
