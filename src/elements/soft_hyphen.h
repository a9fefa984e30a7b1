// "w:softHyphen": an optional hyphen at the end of a run's text.
#pragma once

#include "elements/families.h"

namespace ooxml {

struct SoftHyphen final : NameOnlyElement { SoftHyphen() : NameOnlyElement("w:softHyphen") {} };

}  // namespace ooxml
