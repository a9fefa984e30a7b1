#include "elements/run_properties.h"

namespace ooxml {

void RunProperties::WriteContent(WordProcessingMLDocument&, xmlNodePtr) const {}

}  // namespace ooxml
