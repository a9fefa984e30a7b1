// Document properties: AddDocInfo fills the core and extended properties
// and passes the compatibility mode, the style prefix and the footnote
// separator line on to the parts that use them.
#include <stdexcept>
#include <string>

#include "interface/host_text.h"
#include "interface/session.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// A null string leaves the value as it is; any other replaces it.
void Replace(std::string& value, const char16_t* text) {
  if (text) value = CleanHostText(text);
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API void AddDocInfo(_DOCPROPS* properties) {
  ooxml::TraceCall<&AddDocInfo>(properties);
  Guarded<&AddDocInfo>([&] {
    if (!properties) throw std::invalid_argument("document properties need their record");
    WordProcessingMLDocument& document = Document();
    WordProcessingMLDocProps& core = document.coreProperties;
    Replace(core.title, properties->title);
    Replace(core.subject, properties->subject);
    Replace(core.creator, properties->creator);
    Replace(core.keywords, properties->keywords);
    Replace(core.description, properties->description);
    Replace(core.category, properties->category);
    Replace(document.extendedProperties.manager, properties->manager);
    Replace(document.extendedProperties.company, properties->company);
    if (properties->stylePrefix)
      document.styles.SetStylePrefix(CleanHostText(properties->stylePrefix).c_str());
    document.settings.compatibilityMode = properties->compatibilityMode;
    document.footnotes.separatorLine = properties->footnoteSeparatorLine != 0;
  });
}
