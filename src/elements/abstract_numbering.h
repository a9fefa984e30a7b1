// "w:abstractNum": one list definition of the numbering part.
#pragma once

#include <string>

#include "elements/level.h"

namespace ooxml {

class AbstractNumbering final : public Element {
 public:
  AbstractNumbering(std::string id, const Level& level)
      : Element("w:abstractNum"), id(std::move(id)), level(level) {}
  std::string id;  // decimal
  Level level;

 protected:
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "w:abstractNumId", id);
    level.Write(context);
  }
};

}  // namespace ooxml
