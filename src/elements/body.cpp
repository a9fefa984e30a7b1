#include "elements/body.h"

namespace ooxml {

void Body::WriteSections(WriteContext& context) const {
  if (sections.empty()) {
    Section().Write(context);
    return;
  }
  // Only the last child of the body may be section properties: a section
  // marked final that is not the last one ends with a paragraph of its own.
  for (const Section& section : sections)
    section.Write(context, section.isFinal && &section == &sections.back());
}

}  // namespace ooxml
