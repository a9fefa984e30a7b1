// Pictures through the exported calls: documents of many small inline and
// anchored pictures (time per picture: element tree, media part, the save),
// and one large image (throughput of storing it; its bytes go straight into
// the package, so the peak memory stays near the host's own copy). Run one
// case per process for a clean peak: --benchmark_filter=BM_LargeImage/50
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../tests/support/test_images.h"
#include "ooxmlwriter/ooxmlwriter.h"

namespace {

const std::string kPath = "/tmp/ooxmlwriter_pictures_bench.docx";

double PeakBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

void Open() {
  const std::u16string file(kPath.begin(), kPath.end());
  CreateOOXMLDocument(file.c_str());
  _SECTIONFORMAT section{};
  AddSection(&section);
}

// Half the pictures inline, half anchored with a four-band outline.
void BM_ManyPictures(benchmark::State& state) {
  const std::string png = ooxml_test::PngImage(200, 100);
  std::vector<unsigned char> bytes(png.begin(), png.end());
  _PARAGRAPHFORMAT paragraph{};
  paragraph.breakKind = 2;
  _PICTUREFORMAT inlinePicture{};
  inlinePicture.width = 2880;
  inlinePicture.height = 1440;
  inlinePicture.paragraphFormat = &paragraph;
  std::vector<_RECT> bands = {{0, 0, 2880, 360}, {200, 360, 2880, 720}, {200, 720, 2600, 1080},
                              {0, 1080, 2600, 1440}};
  _IRREGULARPICTUREFORMAT anchored{};
  anchored.horizontalFrom = anchored.verticalFrom = 2;
  anchored.bounds = {0, 0, 2880, 1440};
  anchored.bandCount = static_cast<int32_t>(bands.size());
  anchored.bands = bands.data();
  anchored.polygonFactorX = anchored.polygonFactorY = 1;
  anchored.polygonDivisorX = anchored.polygonDivisorY = 1;

  for (auto _ : state) {
    Open();
    for (int64_t i = 0; i < state.range(0); ++i) {
      if (i % 2) {
        AddParagraph(&paragraph);
        AddIrregularPicture(&anchored);
        AddPictureStream(bytes.data(), static_cast<uint32_t>(bytes.size()), IMF_FORMAT_PNG);
        ExitParagraph();
      } else {
        AddPicture(&inlinePicture);
        AddPictureStream(bytes.data(), static_cast<uint32_t>(bytes.size()), IMF_FORMAT_PNG);
      }
    }
    GenerateOOXMLDocument();
  }
  std::remove(kPath.c_str());
  state.counters["pictures/s"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_bytes_per_picture"] = PeakBytes() / static_cast<double>(state.range(0));
}
BENCHMARK(BM_ManyPictures)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

// One image of range(0) MB of bytes that deflate cannot shrink.
void BM_LargeImage(benchmark::State& state) {
  std::vector<unsigned char> bytes(static_cast<size_t>(state.range(0)) << 20);
  uint64_t seed = 0x9E3779B97F4A7C15ull;
  for (unsigned char& byte : bytes) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    byte = static_cast<unsigned char>(seed >> 56);
  }
  _PARAGRAPHFORMAT paragraph{};
  paragraph.breakKind = 2;
  _PICTUREFORMAT picture{};
  picture.width = picture.height = 1440;
  picture.paragraphFormat = &paragraph;
  for (auto _ : state) {
    Open();
    AddPicture(&picture);
    AddPictureStream(bytes.data(), static_cast<uint32_t>(bytes.size()), IMF_FORMAT_PNG);
    GenerateOOXMLDocument();
  }
  std::remove(kPath.c_str());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  // What the process holds beyond the host's copy of the image.
  state.counters["peak_bytes_beyond_image"] = PeakBytes() - static_cast<double>(bytes.size());
}
BENCHMARK(BM_LargeImage)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
