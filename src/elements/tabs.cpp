/*
 * Writes one tab stop, turning its kind and leader codes into schema names; the position has its
 * own unset marker because negative values are legal.
 */
#include "elements/tabs.h"

namespace ooxml {

void Tab::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:val", TableName(kTabKinds, kind));
  AddAttribute(node, "w:leader", TableName(kTabLeaders, leader));
  AddAttribute(node, "w:pos", position, kUnsetSigned);
}

}  // namespace ooxml
