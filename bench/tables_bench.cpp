// Building and saving large tables through the exported calls: time per cell
// and the process's peak memory per cell (element tree plus the libxml2 tree
// of the save). Every cell has its four borders, a width and one short
// paragraph. Run one size per process for a clean peak:
// --benchmark_filter=BM_TableCells/2000
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ooxmlwriter/ooxmlwriter.h"

namespace {

constexpr int32_t kColumns = 20;

void WriteDocument(const std::string& path, int64_t rows) {
  const std::u16string file(path.begin(), path.end());
  CreateOOXMLDocument(file.c_str());
  _SECTIONFORMAT section{};
  section.pageWidth = 12240;
  section.pageHeight = 15840;
  AddSection(&section);
  _CHARFORMAT text{};
  text.fontName = u"Arial";
  text.mask = 0x1;
  text.fontSize = 900;

  const std::vector<int32_t> widths(kColumns, 500);
  _TABLEFORMAT table{};
  table.columnCount = kColumns;
  table.columnWidths = widths.data();
  table.justification = -1;
  AddTable(&table);
  std::vector<_TABLECELLFORMAT> cells(kColumns);
  for (int64_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      _TABLECELLFORMAT& cell = cells[c];
      cell = _TABLECELLFORMAT{};
      cell.startRow = static_cast<int32_t>(r);
      cell.firstColumn = cell.lastColumn = cell.startColumn = c;
      cell.width = 500;
      cell.verticalAlign = 1;
      cell.textDirection = -1;
      cell.topWidth = cell.bottomWidth = cell.leftWidth = cell.rightWidth = 10;
      cell.shadingColor = c % 2 ? 0x00EEEEEEu : 0xFF000000u;
    }
    _TABLEROWFORMAT row{static_cast<int32_t>(r), 300, kColumns, cells.data()};
    AddTableRow(&row);
    for (int32_t c = 0; c < kColumns; ++c) {
      AddParagraph(nullptr);
      AddTextRun(u"12,345.67", &text, nullptr, -1, _LS_OBJID{}, false);
      ExitParagraph();
      ExitCell();
    }
  }
  ExitTable(0);
  GenerateOOXMLDocument();
}

void BM_TableCells(benchmark::State& state) {
  const std::string path = "/tmp/ooxmlwriter_tables_bench.docx";
  for (auto _ : state) WriteDocument(path, state.range(0));
  std::remove(path.c_str());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double cells = static_cast<double>(state.range(0) * kColumns);
  state.counters["cells/s"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_bytes_per_cell"] = static_cast<double>(usage.ru_maxrss) * 1024.0 / cells;
}
// Rows of 20 cells.
BENCHMARK(BM_TableCells)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
