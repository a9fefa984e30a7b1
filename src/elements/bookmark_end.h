// "w:bookmarkEnd": where the bookmark with the same id ends.
#pragma once

#include "elements/attribute.h"

namespace ooxml {

struct BookmarkEnd final : Element {
  explicit BookmarkEnd(int32_t id) : Element("w:bookmarkEnd"), id(id) {}
  int32_t id;

 protected:
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "w:id", Always{id});
  }
};

}  // namespace ooxml
