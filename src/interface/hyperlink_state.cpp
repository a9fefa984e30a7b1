/*
 * Keeps both strings in function-local statics that callers change by reference.
 */
#include "interface/hyperlink_state.h"

namespace ooxml {

std::string& CurrentHyperlinkId() {
  static std::string id;
  return id;
}

std::string& CurrentHyperlinkAnchor() {
  static std::string anchor;
  return anchor;
}

}  // namespace ooxml
