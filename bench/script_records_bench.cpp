// The cost of a layout script's records: reading one line of a typical text
// run into its records (what ooxml-replay pays per call besides the call),
// and writing a call's records back as JSON (what a recorded host pays per
// call while OOXMLWRITER_TRACE is set).
#include <benchmark/benchmark.h>

#include <string>

#include "interface/record_json.h"

namespace {

using namespace ooxml::schema;

const std::string kRunLine =
    R"({"call": "AddTextRun", "text": "Thank you for your enquiry of 22 April. We are pleased to quote.", )"
    R"("charFormat": {"mask": 131, "fontSize": 1100, "language": 2057, "fontName": "Liberation Serif", )"
    R"("fontFamily": 1, "pitch": 2}, "paraFormat": {"mask": 63, "alignment": 4, "spaceAfter": 120, )"
    R"("breakKind": 2, "tabStops": [{"position": 720}, {"position": 1440, "kind": 3, "leader": 1}]}})";

// The records of one AddTextRun line, as ooxml-replay builds them.
struct TextRunRecords {
  RecordStorage storage;
  _CHARFORMAT charFormat{};
  _PARAGRAPHFORMAT paraFormat{};
  std::u16string text;

  explicit TextRunRecords(const Json& line) {
    ReadRecord(line["charFormat"], kCharFormat, &charFormat, storage, "charFormat");
    ReadRecord(line["paraFormat"], kParagraphFormat, &paraFormat, storage, "paraFormat");
    text = Utf8ToUtf16(line["text"].get_ref<const std::string&>());
  }
};

void BM_ReadTextRunLine(benchmark::State& state) {
  for (auto _ : state) {
    TextRunRecords records(Json::parse(kRunLine));
    benchmark::DoNotOptimize(records.paraFormat.tabStops);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kRunLine.size()));
}
BENCHMARK(BM_ReadTextRunLine);

void BM_WriteTextRunRecords(benchmark::State& state) {
  const TextRunRecords records(Json::parse(kRunLine));
  for (auto _ : state) {
    Json out = Json::object();
    out["call"] = "AddTextRun";
    out["text"] = Utf16ToUtf8(records.text.data(), records.text.size());
    out["charFormat"] = WriteRecord(kCharFormat, &records.charFormat);
    out["paraFormat"] = WriteRecord(kParagraphFormat, &records.paraFormat);
    benchmark::DoNotOptimize(out.dump());
  }
}
BENCHMARK(BM_WriteTextRunRecords);

}  // namespace
