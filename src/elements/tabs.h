// "w:tabs", the tab stops of a paragraph, and "w:tab", one stop. A "w:tab"
// with nothing set is also the tab character inside a run ("<w:tab/>").
#pragma once

#include "elements/families.h"

namespace ooxml {

// Kind of a stop ("w:val"). The host's kind 4 ("both") is a justification,
// not a kind of tab stop the schema knows, so it has no name here.
inline constexpr std::array<const char*, 7> kTabKinds{"left",  "left",    "center", "right",
                                                      nullptr, "decimal", "clear"};
inline constexpr int32_t kTabLeft = 0;
inline constexpr int32_t kTabClear = 6;
inline constexpr std::array<const char*, 5> kTabLeaders{"none", "dot", "hyphen", "underscore",
                                                        "heavy"};

struct Tab final : Element {
  Tab() : Element("w:tab") {}
  int32_t position = kUnsetSigned;  // twips; stops left of the indent are legal
  int32_t kind = kUnset;            // kTabKinds
  int32_t leader = kUnset;          // kTabLeaders

 protected:
  void WriteContent(WriteContext& context) const override;
};

struct Tabs final : ValueListElement<Tab> {
  Tabs() : ValueListElement("w:tabs") {}
};

}  // namespace ooxml
