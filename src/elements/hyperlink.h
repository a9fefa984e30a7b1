// "w:hyperlink": the wrapper of a run that belongs to a link. A link to
// another document or a web page names its relationship in the part that
// shows it ("r:id"); a link to a place in this document names a bookmark
// ("w:anchor") and has no relationship.
#pragma once

#include <string>

#include "elements/families.h"

namespace ooxml {

struct HyperLink final : StringElement {
  HyperLink() : StringElement("w:hyperlink", "r:id") {}
  // The bookmark of an internal link, by the name the host gave it; it is
  // written as the name that bookmark is written under, which is known only
  // once every bookmark of the document has been added.
  std::string anchor;

  bool IsSet() const override { return StringElement::IsSet() || !anchor.empty(); }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
