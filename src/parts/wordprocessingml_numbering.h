// The numbering part ("/word/numbering.xml"): one list definition per
// distinct list look, shared by the list paragraphs that look alike.
#pragma once

#include <string>
#include <vector>

#include "elements/abstract_numbering.h"
#include "elements/numbering_item.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLNumbering : public WordProcessingMLPart {
 public:
  WordProcessingMLNumbering();
  void WriteXml(WriteContext& context) const override;

  // The numbering instance id ("1", "2", ...) for a list paragraph's level:
  // a kept definition that looks the same, or a new one holding a copy.
  std::string RegisterListLevel(const Level& level);

  // Same order, same ids.
  std::vector<AbstractNumbering> abstractNumberings;
  std::vector<NumberingItem> numberingItems;
};

}  // namespace ooxml
