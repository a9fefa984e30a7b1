#include "elements/level.h"

namespace ooxml {

void Level::WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const {
  AddAttribute(node, "w:ilvl", Always{level});
  // The schema's order of a level's children.
  start.Write(document, node);
  numberFormat.Write(document, node);
  levelText.Write(document, node);
  paragraphProperties.Write(document, node);
  runProperties.Write(document, node);
}

}  // namespace ooxml
