#include "interface/hyperlink_state.h"

namespace ooxml {

std::string& CurrentHyperlinkId() {
  static std::string id;
  return id;
}

}  // namespace ooxml
