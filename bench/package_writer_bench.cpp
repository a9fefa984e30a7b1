// Throughput of the package writer against bare raw deflate of the same
// bytes: the writer's own cost (CRC, buffering, reservations, moves,
// compaction, headers, I/O) is the ratio counter "vs_deflate".
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "package/package.h"

namespace {

constexpr size_t kChunk = 4000;  // what an XML serialiser hands over at a time

struct PartText {
  const char* name;
  std::string bytes;
};

// WordprocessingML-like text: paragraphs with properties, runs with varied
// formatting and words.
std::string MakeXml(size_t size, uint32_t seed) {
  std::mt19937 generator(seed);
  auto random = [&generator] { return static_cast<unsigned>(generator()); };
  std::vector<std::string> words;
  const char* syllables[] = {"ka", "lo", "mer", "ti", "sun", "dra", "vel", "o", "pre", "nis", "ta", "gor",
                             "el", "mi", "str", "an", "qu", "is", "re", "ba"};
  for (int i = 0; i < 2000; ++i) {
    std::string word;
    for (int n = 1 + random() % 4; n > 0; --n) word += syllables[random() % 20];
    words.push_back(word);
  }
  const char* fonts[] = {"Arial", "Times New Roman", "Calibri", "Courier New"};
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document><w:body>";
  char buffer[256];
  while (xml.size() < size) {
    std::snprintf(buffer, sizeof buffer,
                  "<w:p><w:pPr><w:spacing w:before=\"%u\" w:after=\"%u\"/><w:ind w:left=\"%u\"/><w:jc w:val=\"%s\"/></w:pPr>",
                  random() % 10 * 20, random() % 10 * 20, random() % 8 * 360, random() % 2 ? "left" : "both");
    xml += buffer;
    for (int runs = 1 + random() % 4; runs > 0; --runs) {
      std::snprintf(buffer, sizeof buffer,
                    "<w:r><w:rPr><w:rFonts w:ascii=\"%s\" w:hAnsi=\"%s\"/>%s%s<w:color w:val=\"%06X\"/><w:sz w:val=\"%u\"/></w:rPr>"
                    "<w:t xml:space=\"preserve\">",
                    fonts[random() % 4], fonts[random() % 4], random() % 4 ? "" : "<w:b/>", random() % 5 ? "" : "<w:i/>",
                    random() % 4 ? 0 : static_cast<unsigned>(random() & 0xFFFFFF), 16 + random() % 8 * 2);
      xml += buffer;
      for (int n = 3 + random() % 25; n > 0; --n) {
        xml += words[random() % words.size()];
        xml += random() % 9 ? " " : ", ";
      }
      xml += "</w:t></w:r>";
    }
    xml += "</w:p>";
  }
  return xml + "</w:body></w:document>\n";
}

// About 50 MB: the main document and three smaller parts.
const std::vector<PartText>& Parts() {
  static const std::vector<PartText> parts = {
      {"word/document.xml", MakeXml(41u << 20, 1)},
      {"word/styles.xml", MakeXml(3u << 20, 2)},
      {"word/numbering.xml", MakeXml(3u << 20, 3)},
      {"word/footnotes.xml", MakeXml(3u << 20, 4)},
  };
  return parts;
}

size_t TotalBytes() {
  size_t total = 0;
  for (const PartText& part : Parts()) total += part.bytes.size();
  return total;
}

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// Raw deflate of every part alone, at the writer's level and chunking.
size_t BareDeflate() {
  size_t produced = 0;
  unsigned char out[4096];
  for (const PartText& part : Parts()) {
    z_stream zip{};
    deflateInit2(&zip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    const std::string& bytes = part.bytes;
    for (size_t at = 0; at <= bytes.size(); at += kChunk) {
      bool last = at + kChunk >= bytes.size();
      zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + at));
      zip.avail_in = static_cast<uInt>(last ? bytes.size() - at : kChunk);
      int result;
      do {
        zip.next_out = out;
        zip.avail_out = sizeof out;
        result = deflate(&zip, last ? Z_FINISH : Z_NO_FLUSH);
        produced += sizeof out - zip.avail_out;
      } while (zip.avail_in > 0 || (last && result != Z_STREAM_END));
      if (last) break;
    }
    deflateEnd(&zip);
  }
  return produced;
}

void WriteChunked(ooxml::PartStream* stream, const std::string& bytes) {
  for (size_t at = 0; at < bytes.size(); at += kChunk)
    ooxml::PartStreamWrite(stream, bytes.data() + at, static_cast<uint32_t>(std::min(kChunk, bytes.size() - at)));
}

// As a document saves: the main part's stream is opened first, the other
// parts are written while it is open, then its bytes come, so it moves
// behind them and compaction has to shift it at the end.
uint32_t WritePackage(ooxml::Package* package) {
  const std::vector<PartText>& parts = Parts();
  const char* document = ooxml::PackageCreatePart(package, parts[0].name, "application/xml");
  ooxml::PartStream* documentStream = ooxml::PackageOpenPartStream(package, document, 0);
  for (size_t i = 1; i < parts.size(); ++i) {
    const char* handle = ooxml::PackageCreatePart(package, parts[i].name, "application/xml");
    ooxml::PartStream* stream = ooxml::PackageOpenPartStream(package, handle, 0);
    WriteChunked(stream, parts[i].bytes);
    ooxml::PartStreamClose(stream);
    ooxml::PackageAddRelationship(package, document, ("rId" + std::to_string(i)).c_str(), handle, "t");
  }
  WriteChunked(documentStream, parts[0].bytes);
  ooxml::PartStreamClose(documentStream);
  ooxml::PackageAddRelationship(package, nullptr, "rId1", document, "t");
  return ooxml::PackageClose(package, 1);
}

// Times the writer with fn and bare deflate alternately, so that both see
// the same machine state; reports the writer's time.
template <class Write>
void CompareWithDeflate(benchmark::State& state, Write write) {
  Parts();  // made once, outside the timing
  double writer = 0, deflate = 0;
  size_t compressed = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    compressed = BareDeflate();
    auto middle = std::chrono::steady_clock::now();
    if (write() != 0) state.SkipWithError("the package was not written");
    auto end = std::chrono::steady_clock::now();
    deflate += Seconds(middle - start);
    writer += Seconds(end - middle);
    state.SetIterationTime(Seconds(end - middle));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
  state.counters["vs_deflate"] = writer / deflate;
  state.counters["ratio"] = static_cast<double>(TotalBytes()) / compressed;
  state.counters["deflate_MB/s"] = state.iterations() * TotalBytes() / deflate / 1e6;
}

void BM_BareDeflate(benchmark::State& state) {
  Parts();
  for (auto _ : state) benchmark::DoNotOptimize(BareDeflate());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}

void BM_PackageMemory(benchmark::State& state) {
  CompareWithDeflate(state, [] {
    auto buffer = ooxml::MakeMemoryBuffer(64u << 20);
    return WritePackage(ooxml::PackageOpenMemory(buffer.get()));
  });
}

void BM_PackageFile(benchmark::State& state) {
  std::string path = "/tmp/package_writer_bench_" + std::to_string(getpid()) + ".docx";
  CompareWithDeflate(state, [&] { return WritePackage(ooxml::PackageOpenFile(path.c_str())); });
  std::remove(path.c_str());
}

BENCHMARK(BM_BareDeflate)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_PackageMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
BENCHMARK(BM_PackageFile)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
