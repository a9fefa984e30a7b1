// "w:hyperlink": the wrapper of a run that belongs to a link; "r:id" names
// the link's relationship in the part that shows it.
#pragma once

#include "elements/families.h"

namespace ooxml {

struct HyperLink final : StringElement { HyperLink() : StringElement("w:hyperlink", "r:id") {} };

}  // namespace ooxml
