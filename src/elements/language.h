// "w:lang": the language of a run as a tag such as "de-DE".
#pragma once

#include "elements/families.h"

namespace ooxml {

struct Language final : StringElement {
  Language() : StringElement("w:lang") {}

 protected:
  // "w:val", and the same tag as the east Asian or the bidirectional
  // language for the scripts that need it.
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
