// Sections: AddSection starts a section with its page setup and makes it
// the base of the insertion stack; SetEndSection lets the last section close
// the body.
#include <stdexcept>

#include "interface/session.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// Header and footer distance from the page edge when the host gives none:
// half an inch.
constexpr int32_t kDefaultHeaderFooterDistance = 720;
constexpr uint32_t kHeaderDistanceValid = 1u << 0;
constexpr uint32_t kFooterDistanceValid = 1u << 1;

void FillColumns(Columns& columns, const _SECTIONFORMAT& format) {
  if (format.columnCount <= 1) return;
  if (!format.columns) throw std::invalid_argument("a section of columns needs their formats");
  columns.separator = format.separatorLine;
  columns.equalWidth = 0;
  columns.space = 0;
  for (int32_t i = 0; i < format.columnCount; ++i) {
    const _COLUMNFORMAT& given = format.columns[i];
    if (given.width == kUnset && given.space == kUnset) continue;
    Column& column = columns.items.emplace_back();
    column.width = given.width;
    column.space = given.space;
  }
}

void FillSection(Section& section, const _SECTIONFORMAT& format) {
  section.titlePage.value = format.titlePage != 0 ? 1 : 0;
  section.pageNumbering.start = format.pageNumberStart;
  FillColumns(section.columns, format);
  // Start and direction codes outside their tables index no value and are
  // written as not given.
  section.startType.value = format.sectionStart;
  section.textDirection.value = format.textDirection;

  Margins& margins = section.margins;
  margins.top = format.topMargin;
  margins.bottom = format.bottomMargin;
  margins.right = format.rightMargin;
  margins.left = format.leftMargin;
  margins.header = format.mask & kHeaderDistanceValid ? format.headerDistance
                                                      : kDefaultHeaderFooterDistance;
  margins.footer = format.mask & kFooterDistanceValid ? format.footerDistance
                                                      : kDefaultHeaderFooterDistance;

  section.pageSize.width = format.pageWidth;
  section.pageSize.height = format.pageHeight;
  section.pageSize.orientation = format.pageWidth <= format.pageHeight ? kPortrait : kLandscape;
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API bool AddSection(_SECTIONFORMAT* format) {
  ooxml::TraceCall<&AddSection>(format);
  return Guarded<&AddSection>([&] {
    if (!format) throw std::invalid_argument("a section needs its format");
    Session& session = CurrentSession();
    session.stack.Clear();
    Section& section = session.document->body.AddSection();
    FillSection(section, *format);
    session.stack.Push(StackEntry::Of(&section));
    return true;
  });
}

extern "C" OOXMLWRITER_API void SetEndSection() {
  ooxml::TraceCall<&SetEndSection>();
  Guarded<&SetEndSection>([&] {
    Session* session = SessionToClose();
    if (!session) return;
    if (Section* last = session->document->LastSection()) last->isFinal = true;
  });
}
