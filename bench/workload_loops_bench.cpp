// The inner loops of the benchmark document W(N), one at a time, with the
// records and texts of its body paragraphs:
//   BM_TranslateCharFormat  a run's character format into its run properties
//   BM_ParagraphWrite       a body paragraph's XML written into a buffer
//   BM_PartSerialisation    a body of N paragraphs into the main document's
//                           part stream, handed on in pieces as the document
//                           writes it; counter vs_deflate: time / bare
//                           deflate of the same bytes
//   BM_PackageClose         closing a package shaped like W(N)'s (its parts,
//                           one image per 200 paragraphs, their relationships)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "elements/paragraph.h"
#include "elements/run_text.h"
#include "interface/char_format.h"
#include "interface/paragraph_format.h"
#include "package/package.h"
#include "package_floor.h"
#include "parts/document_write_context.h"
#include "parts/part_stream_sink.h"
#include "parts/wordprocessingml_document.h"
#include "workload_content.h"
#include "workload_records.h"

namespace {

using namespace ooxml;

// Body paragraph p as AddParagraph and AddTextRun build it.
std::unique_ptr<Paragraph> BodyParagraph(WordProcessingMLDocument& document, uint64_t p) {
  auto paragraph = std::make_unique<Paragraph>();
  TranslateParagraphFormat(document, workload::BodyParagraphFormat(), *paragraph);
  const std::array<std::string, 3> texts = workload::BodyRuns(p);
  for (int i = 0; i < 3; ++i) {
    auto run = std::make_unique<TextRun>();
    TranslateCharFormat(document, workload::BodyRunFormat(i), run->runProperties);
    run->Append(std::make_unique<RunText>(texts[i]));
    paragraph->Append(std::move(run));
  }
  return paragraph;
}

std::vector<std::unique_ptr<Paragraph>> BodyParagraphs(WordProcessingMLDocument& document, int64_t count) {
  std::vector<std::unique_ptr<Paragraph>> paragraphs;
  for (int64_t p = 1; p <= count; ++p) paragraphs.push_back(BodyParagraph(document, p));
  return paragraphs;
}

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

void BM_TranslateCharFormat(benchmark::State& state) {
  WordProcessingMLDocument document;
  const _CHARFORMAT formats[3] = {workload::BodyRunFormat(0), workload::BodyRunFormat(1),
                                  workload::BodyRunFormat(2)};
  int i = 0;
  for (auto _ : state) {
    RunProperties properties;
    TranslateCharFormat(document, formats[i], properties);
    benchmark::DoNotOptimize(properties);
    i = (i + 1) % 3;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TranslateCharFormat);

// The writer's text of each paragraph into a buffer that is emptied as the
// part stream would empty it.
void BM_ParagraphWrite(benchmark::State& state) {
  WordProcessingMLDocument document;
  const auto paragraphs = BodyParagraphs(document, 1000);
  struct Discard final : XmlSink {
    void Write(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
  } sink;
  XmlWriter out(sink);
  DocumentWriteContext context(document, out);
  out.Start("w:body");
  for (auto _ : state)
    for (const auto& paragraph : paragraphs) paragraph->Write(context);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paragraphs.size()));
}
BENCHMARK(BM_ParagraphWrite)->Unit(benchmark::kMicrosecond);

// The body written into "word/document.xml" of a package in memory; returns
// the package.
std::unique_ptr<MemoryBuffer> SaveBody(WordProcessingMLDocument& document,
                                       const std::vector<std::unique_ptr<Paragraph>>& paragraphs) {
  auto buffer = MakeMemoryBuffer(64u << 20);
  Package* package = PackageOpenMemory(buffer.get());
  const char* part = PackageCreatePart(package, "/word/document.xml", "application/xml");
  {
    PartStreamSink sink(PackageOpenPartStream(package, part, 0));
    XmlWriter out(sink, 0);
    DocumentWriteContext context(document, out);
    StartPartRoot(out, "w:document");
    out.Start("w:body");
    for (const auto& paragraph : paragraphs) {
      paragraph->Write(context);
      context.BlockWritten();
    }
    out.End();
    EndPartRoot(out);
    out.Flush();
  }
  PackageClose(package, 1);
  return buffer;
}

std::vector<workload::PackageEntry> Entries(const MemoryBuffer& buffer) {
  return workload::ReadPackageEntries(std::string(reinterpret_cast<const char*>(buffer.data), buffer.capacity));
}

void BM_PartSerialisation(benchmark::State& state) {
  WordProcessingMLDocument document;
  const auto paragraphs = BodyParagraphs(document, state.range(0));
  const std::vector<workload::PackageEntry> entries = Entries(*SaveBody(document, paragraphs));
  // Bare deflate of the same bytes, timed once on its own: timed between the
  // saves it would pay for the heap clean-up that a freed tree leaves behind.
  const double deflating = workload::DeflateFloorSeconds(entries);
  double saving = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SaveBody(document, paragraphs));
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    saving += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["vs_deflate"] = saving / static_cast<double>(state.iterations()) / deflating;
  state.counters["xml_bytes_per_paragraph"] =
      static_cast<double>(entries.front().data.size()) / static_cast<double>(paragraphs.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PartSerialisation)->Arg(2000)->Unit(benchmark::kMillisecond)->UseManualTime();

// A package holding W(N)'s parts (the main document sized for N) and one
// image per 200 paragraphs, each with its relationship; only the close is
// timed: content types, relationship parts, compaction, headers, directory.
void BM_PackageClose(benchmark::State& state) {
  const int64_t n = state.range(0);
  const std::string document(static_cast<size_t>(n) * 870, 'x');
  const std::string small(1500, 'y');
  const std::string image(7084, 'z');
  const char* parts[] = {"/docProps/core.xml", "/docProps/app.xml", "/word/numbering.xml",
                         "/word/fontTable.xml", "/word/styles.xml", "/word/settings.xml",
                         "/word/footnotes.xml", "/word/header1.xml", "/word/footer1.xml"};
  auto write = [](Package* package, const char* name, const std::string& bytes, const char* type) {
    const char* handle = PackageCreatePart(package, name, type);
    PartStream* stream = PackageOpenPartStream(package, handle, 0);
    for (size_t at = 0; at < bytes.size(); at += 4000)
      PartStreamWrite(stream, bytes.data() + at, static_cast<uint32_t>(std::min<size_t>(4000, bytes.size() - at)));
    PartStreamClose(stream);
    return handle;
  };
  for (auto _ : state) {
    auto buffer = MakeMemoryBuffer(256u << 20);
    Package* package = PackageOpenMemory(buffer.get());
    const char* main = PackageCreatePart(package, "/word/document.xml", "application/xml");
    PartStream* mainStream = PackageOpenPartStream(package, main, 0);
    for (int64_t i = 1; i <= n / 200; ++i) {
      const std::string name = "/word/media/image" + std::to_string(i) + ".png";
      const char* handle = write(package, name.c_str(), image, "image/png");
      PackageAddRelationship(package, main, ("prId" + std::to_string(i)).c_str(), handle, "image");
    }
    for (const char* name : parts) {
      const char* handle = write(package, name, small, "application/xml");
      PackageAddRelationship(package, main, name + 1, handle, "part");
    }
    for (size_t at = 0; at < document.size(); at += 4000)
      PartStreamWrite(mainStream, document.data() + at, static_cast<uint32_t>(std::min<size_t>(4000, document.size() - at)));
    PartStreamClose(mainStream);
    PackageAddRelationship(package, nullptr, "rId1", main, "officeDocument");
    const auto start = std::chrono::steady_clock::now();
    if (PackageClose(package, 1) != kPackageOk) state.SkipWithError("the package was not closed");
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
  }
}
BENCHMARK(BM_PackageClose)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
