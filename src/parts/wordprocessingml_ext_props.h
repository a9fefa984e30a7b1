// "/docProps/app.xml": the extended properties (manager and company).
#pragma once

#include <string>

#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLExtProps : public WordProcessingMLPart {
 public:
  WordProcessingMLExtProps();
  void WriteXml(WriteContext& context) const override;

  // UTF-8; empty values are left out.
  std::string manager;
  std::string company;
};

}  // namespace ooxml
