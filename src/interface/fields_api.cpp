// Fields and hyperlinks: a page number field goes into the open paragraph; a
// hyperlink out of the document is registered with the part that shows it, a
// link to a bookmark is kept by name, and either becomes the current link of
// the runs that follow with their hyperlink flag.
#include <memory>
#include <stdexcept>
#include <utility>

#include "elements/field_code.h"
#include "elements/footnote.h"
#include "elements/paragraph.h"
#include "interface/char_format.h"
#include "interface/hyperlink_state.h"
#include "interface/library_state.h"
#include "interface/link_destination.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// Where the host says the link text lies.
constexpr uint32_t kInLastHeader = 1;
constexpr uint32_t kInLastFooter = 2;

bool FootnoteIsOpen() {
  for (Element* entry : Stack())
    if (As<Footnote>(entry)) return true;
  return false;
}

// Registers the target with the part whose relationships the link's id must
// resolve in. A header or footer link before any header or footer exists
// stays in the main document.
std::string RegisterHyperlink(WordProcessingMLDocument& document, uint32_t location,
                              const std::string& target) {
  if (location == kInLastHeader && !document.headers.empty())
    return document.headers.back().RegisterHyperlink(target);
  if (location == kInLastFooter && !document.footers.empty())
    return document.footers.back().RegisterHyperlink(target);
  if (location != kInLastHeader && location != kInLastFooter && FootnoteIsOpen())
    return document.footnotes.RegisterHyperlink(target);
  return document.RegisterHyperlink(target);
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API bool AddFieldCode(_LE_FIELDCODE kind, _CHARFORMAT* charFormat) {
  ooxml::TraceCall<&AddFieldCode>(kind, charFormat);
  return Guarded([&] {
    WordProcessingMLDocument& document = Document();
    if (!charFormat) throw std::invalid_argument("field without a character format");
    auto field = std::make_unique<FieldCode>();
    // Every kind is a page number; none may read as the unset marker and
    // lose the field.
    const auto value = static_cast<int32_t>(kind);
    field->kind = value == kUnset ? static_cast<int32_t>(LE_FIELDCODE_PAGE) : value;
    TranslateCharFormat(document, *charFormat, field->runProperties);
    auto* paragraph = As<Paragraph>(StackTop());
    if (!paragraph) return true;
    auto run = std::make_unique<TextRun>();
    run->field = std::move(field);
    paragraph->Append(std::move(run));
    return true;
  });
}

extern "C" OOXMLWRITER_API void AddHyperLink(_HYPERLINKFORMAT* format) {
  ooxml::TraceCall<&AddHyperLink>(format);
  Guarded([&] {
    WordProcessingMLDocument& document = Document();
    if (!format || !format->url) throw std::invalid_argument("hyperlink without a target");
    // A link inside the document has no relationship: it names its bookmark.
    LinkDestination destination = DestinationOf(format->url);
    CurrentHyperlinkId().clear();
    CurrentHyperlinkAnchor().clear();
    if (destination.kind == LinkDestination::Kind::kExternal)
      CurrentHyperlinkId() = RegisterHyperlink(document, format->location, destination.text);
    else if (destination.kind == LinkDestination::Kind::kInternal)
      CurrentHyperlinkAnchor() = std::move(destination.text);
  });
}
