#include "elements/body.h"

namespace ooxml {
namespace {

// `write(section, atBodyEnd)` for each section, or a section with the
// defaults for none. Only the last child of the body may be section
// properties: a section marked final that is not the last one ends with a
// paragraph of its own.
template <class Sections, class Write>
void WriteEach(Sections& sections, WriteContext& context, Write write) {
  if (sections.empty()) {
    Section().Write(context);
    return;
  }
  for (auto& section : sections) write(section, section.isFinal && &section == &sections.back());
}

}  // namespace

void Body::WriteSections(WriteContext& context) const {
  WriteEach(sections, context,
            [&](const Section& section, bool atBodyEnd) { section.Write(context, atBodyEnd); });
}

void Body::WriteSectionsReleasingBlocks(WriteContext& context) {
  WriteEach(sections, context, [&](Section& section, bool atBodyEnd) {
    section.WriteReleasingBlocks(context, atBodyEnd);
  });
}

}  // namespace ooxml
