#include "elements/level.h"

namespace ooxml {

void Level::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:ilvl", Always{level});
  // The schema's order of a level's children.
  start.Write(context);
  numberFormat.Write(context);
  levelText.Write(context);
  paragraphProperties.Write(context);
  runProperties.Write(context);
}

}  // namespace ooxml
