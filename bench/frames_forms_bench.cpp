// Text boxes, rule lines and form fields through the exported calls: a
// document of range(0) of each (a text box with a paragraph of text, a rule
// line sharing its anchor paragraph with the next, a paragraph with a text
// input and a check box). The time per item should not grow with the
// document: anchoring reuses the section's last paragraph, and a field end
// looks only at its own paragraph.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ooxmlwriter/ooxmlwriter.h"

namespace {

const std::string kPath = "/tmp/ooxmlwriter_frames_forms_bench.docx";

void BM_FramesAndForms(benchmark::State& state) {
  _SECTIONFORMAT section{};
  section.pageWidth = 12240;
  section.pageHeight = 15840;
  _CHARFORMAT charFormat{};
  charFormat.fontName = u"";
  _BOX box{};
  box.fillColor = 0x00FFFFFF;
  box.bottomStyle = 3;
  box.x = box.y = 1440;
  box.width = 2880;
  box.height = 1440;
  box.wrap = 3;
  _RuleLine line{};
  line.style = 3;
  line.width = 20;
  line.horizontal = 1;
  line.x = 1440;
  line.y = 2880;
  line.length = 7200;
  _RANGE input{59, "Text", -1, 20};
  _RANGE checkBox{57, "Check", 20, 0};

  for (auto _ : state) {
    const std::u16string file(kPath.begin(), kPath.end());
    CreateOOXMLDocument(file.c_str());
    AddSection(&section);
    _PAGECOLORFORMAT color{0x00E0C0A0, 65536};
    SetPageColor(&color);
    for (int64_t i = 0; i < state.range(0); ++i) {
      AddTextBox(&box);
      AddParagraph(nullptr);
      AddTextRun(u"Text in a frame", &charFormat, nullptr, -1, _LS_OBJID{}, false);
      ExitParagraph();
      AddTextBoxFinished();
      AddRuleLine(&line);
      AddParagraph(nullptr);
      AddFormObjectBegin(&input);
      AddTextRun(u"default", &charFormat, nullptr, -1, _LS_OBJID{}, false);
      AddFormObjectEnd();
      AddFormObjectBegin(&checkBox);
      AddFormObjectEnd();
      ExitParagraph();
    }
    GenerateOOXMLDocument();
  }
  std::remove(kPath.c_str());
  state.counters["items/s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FramesAndForms)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
