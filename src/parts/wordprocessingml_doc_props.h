// "/docProps/core.xml": the core properties of the package (Dublin Core
// title, subject, creator, keywords, description, category) and the time of
// saving.
#pragma once

#include <string>

#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLDocProps : public WordProcessingMLPart {
 public:
  WordProcessingMLDocProps();
  void WriteXml(WriteContext& context) const override;

  // UTF-8; empty values are left out.
  std::string title;
  std::string subject;
  std::string creator;
  std::string keywords;
  std::string description;
  std::string category;
};

}  // namespace ooxml
