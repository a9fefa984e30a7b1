// Form fields inside the paragraph on top of the insertion stack: check
// boxes and text inputs become legacy form fields, circled text marks its
// paragraph for an oval frame. The host brackets each form object with
// AddFormObjectBegin and AddFormObjectEnd.
#include <stdexcept>
#include <string>

#include "elements/check_box_begin.h"
#include "elements/circle_text_begin.h"
#include "elements/form_object_end.h"
#include "elements/input_line_begin.h"
#include "elements/paragraph.h"
#include "interface/host_text.h"
#include "interface/session.h"
#include "interface/trace.h"

namespace ooxml {
namespace {

// The host's form object kinds.
constexpr int32_t kCheckBox = 57;
constexpr int32_t kCircledText = 58;
constexpr int32_t kTextInput = 59;
constexpr int32_t kCentred = 2;  // kJustifications
// The longest form field name the format allows, in characters.
constexpr size_t kMaxFieldNameLength = 65;

// The host's name as clean UTF-8, cut after its 65th character.
std::string FieldName(const char* name) {
  std::string text = CleanUtf8Text(name);
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Each character starts with a byte that is not a continuation byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u) continue;
    if (++characters > kMaxFieldNameLength) {
      text.resize(i);
      break;
    }
  }
  return text;
}

// The innermost form object of the paragraph whose end has not come yet.
FormObjectBegin* OpenFormObject(Paragraph& paragraph) {
  for (auto run = paragraph.children.rbegin(); run != paragraph.children.rend(); ++run) {
    auto* begin = dynamic_cast<FormObjectBegin*>((*run)->replacement.get());
    if (begin && !begin->closed) return begin;
  }
  return nullptr;
}

void Replace(TextRun& run, std::unique_ptr<Element> replacement) {
  run.replacement = std::move(replacement);
  run.empty = false;
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API bool AddFormObjectBegin(_RANGE* range) {
  ooxml::TraceCall<&AddFormObjectBegin>(range);
  return Guarded<&AddFormObjectBegin>([&] {
    if (!range) throw std::invalid_argument("a form object needs its range");
    const StackEntry top = CurrentSession().stack.Top();
    auto* paragraph = top.As<Paragraph>();
    if (!paragraph) {
      DiagnoseTop("form object dropped", "no paragraph is open", top);
      return true;
    }
    auto run = std::make_unique<TextRun>();
    switch (range->kind) {
      case kCheckBox: {
        auto checkBox = std::make_unique<CheckBoxBegin>();
        checkBox->fieldName = FieldName(range->name);
        checkBox->size = range->checkBoxSize;
        Replace(*run, std::move(checkBox));
        break;
      }
      case kTextInput: {
        auto input = std::make_unique<InputLineBegin>();
        input->fieldName = FieldName(range->name);
        if (range->maxLength != 0) input->maxLength = range->maxLength;
        Replace(*run, std::move(input));
        break;
      }
      case kCircledText:
        Replace(*run, std::make_unique<CircleTextBegin>());
        paragraph->circledText = true;
        paragraph->paragraphProperties.justify.value = kCentred;
        break;
      default:
        break;  // an empty run
    }
    paragraph->Append(std::move(run));
    return true;
  });
}

extern "C" OOXMLWRITER_API bool AddFormObjectEnd() {
  ooxml::TraceCall<&AddFormObjectEnd>();
  return Guarded<&AddFormObjectEnd>([&] {
    Session* session = SessionToClose();
    if (!session) return true;
    auto* paragraph = session->stack.Top().As<Paragraph>();
    FormObjectBegin* begin = paragraph ? OpenFormObject(*paragraph) : nullptr;
    if (!begin) return true;
    begin->closed = true;
    // Only a field has an end to write: circled text began none.
    if (!begin->beginsField) return true;
    auto run = std::make_unique<TextRun>();
    Replace(*run, std::make_unique<FormObjectEnd>());
    paragraph->Append(std::move(run));
    return true;
  });
}
