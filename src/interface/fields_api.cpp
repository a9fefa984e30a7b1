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
#include "interface/link_destination.h"
#include "interface/session.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// Where the host says the link text lies.
constexpr uint32_t kInLastHeader = 1;
constexpr uint32_t kInLastFooter = 2;

// The part the host says the link text lies in, else the part of the
// content on top of the stack. A header or footer link before any header or
// footer exists stays in the main document. (A run of the link that lands
// elsewhere gets the link registered again there.)
TextPart LinkPart(Session& session, uint32_t location) {
  WordProcessingMLDocument& document = *session.document;
  if (location == kInLastHeader && !document.headers.empty()) return {&document.headers.back()};
  if (location == kInLastFooter && !document.footers.empty()) return {&document.footers.back()};
  if (location == kInLastHeader || location == kInLastFooter) return {};
  return session.PartOfTop();
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API bool AddFieldCode(_LE_FIELDCODE kind, _CHARFORMAT* charFormat) {
  ooxml::TraceCall<&AddFieldCode>(kind, charFormat);
  return Guarded<&AddFieldCode>([&] {
    Session& session = CurrentSession();
    WordProcessingMLDocument& document = *session.document;
    if (!charFormat) throw std::invalid_argument("a field needs a character format");
    auto field = std::make_unique<FieldCode>();
    // Every kind is a page number; none may read as the unset marker and
    // lose the field.
    const auto value = static_cast<int32_t>(kind);
    field->kind = value == kUnset ? static_cast<int32_t>(LE_FIELDCODE_PAGE) : value;
    TranslateCharFormat(document, *charFormat, field->runProperties);
    const StackEntry top = session.stack.Top();
    auto* paragraph = top.As<Paragraph>();
    if (!paragraph) {
      DiagnoseTop("field dropped", "no paragraph is open", top);
      return true;
    }
    auto run = std::make_unique<TextRun>();
    run->field = std::move(field);
    paragraph->Append(std::move(run));
    return true;
  });
}

extern "C" OOXMLWRITER_API void AddHyperLink(_HYPERLINKFORMAT* format) {
  ooxml::TraceCall<&AddHyperLink>(format);
  Guarded<&AddHyperLink>([&] {
    Session& session = CurrentSession();
    if (!format || !format->url) throw std::invalid_argument("a hyperlink needs a target");
    // A link inside the document has no relationship: it names its bookmark.
    LinkDestination destination = DestinationOf(format->url);
    if (destination.kind == LinkDestination::Kind::kInternal) {
      session.hyperlink.StartInternal(std::move(destination.text));
      return;
    }
    if (destination.kind == LinkDestination::Kind::kNowhere) {
      session.hyperlink.Clear();
      Diagnose("hyperlink leads nowhere", "its url is \"#\" without a name: the runs are written without a link");
      return;
    }
    const TextPart part = LinkPart(session, format->location);
    std::string id = RelationshipsOf(*session.document, part).RegisterHyperlink(destination.text);
    session.hyperlink.Start(part, std::move(id), std::move(destination.text));
  });
}
