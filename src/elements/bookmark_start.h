// "w:bookmarkStart": where a bookmark begins. Its id pairs it with its
// "w:bookmarkEnd" and is unique in the package; links name it by "w:name".
#pragma once

#include <string>
#include <utility>

#include "elements/attribute.h"

namespace ooxml {

struct BookmarkStart final : Element {
  BookmarkStart(int32_t id, std::string name) : Element("w:bookmarkStart"), id(id), name(std::move(name)) {}
  int32_t id;
  std::string name;

 protected:
  // Both attributes are required.
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "w:id", Always{id});
    AddAttribute(context.out, "w:name", AlwaysText{name});
  }
};

}  // namespace ooxml
