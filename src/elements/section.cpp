#include "elements/section.h"

namespace ooxml {

xmlNodePtr Section::WriteProperties(WordProcessingMLDocument&, xmlNodePtr parent) const {
  return AddNode(parent, name);
}

}  // namespace ooxml
