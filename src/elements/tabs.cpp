/*
 * Writes one tab stop; positions may be negative, hence the separate signed marker for an unset
 * one.
 */
#include "elements/tabs.h"

namespace ooxml {

void Tab::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:val", TableName(kTabKinds, kind));
  AddAttribute(context.out, "w:leader", TableName(kTabLeaders, leader));
  AddAttribute(context.out, "w:pos", position, kUnsetSigned);
}

}  // namespace ooxml
