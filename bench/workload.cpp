// ooxml-workload: writes the benchmark document W(N) through the library's
// exported calls, as a host replays a laid-out document: every record is
// filled when its paragraph, run, table row or picture comes, and every text
// is generated and converted to UTF-16 on the way.
//
//   ooxml-workload N OUT.docx [--memory] [--picture PNG] [--no-floor]
//   ooxml-workload --texts N      (the texts of W(N), one block a line)
//
// Prints one line of key=value figures: wall and CPU seconds of the writing
// (process start to the package on disk), of GenerateOOXMLDocument alone,
// the peak resident set, the heap the element tree holds before the package
// is generated, and then, read back from the output, its size, the
// uncompressed bytes of its entries and its compression floor (zlib raw
// deflate of the package's own entries, timed alone). --no-floor leaves the
// read-back out, so that the process does nothing but write the document
// (for timing it from outside).
//
// --memory builds the package in memory and receives it through the
// stream-file service (the host then writes it to OUT.docx); the memory block
// is sized by the setting Global.MaxOOXMLMemFileSizeGB, taken from the
// environment when set there (OOXMLWRITER_SETTING_Global_MaxOOXMLMemFileSizeGB),
// otherwise chosen from N.
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "ooxmlwriter/ooxmlwriter.h"
#include "package_floor.h"
#include "workload_content.h"
#include "workload_records.h"

#ifndef OOXML_WORKLOAD_PICTURE
#define OOXML_WORKLOAD_PICTURE "picture.png"
#endif

namespace {

using namespace workload;  // the content and the records of W(N)
using Clock = std::chrono::steady_clock;

void Run(const std::string& text, _CHARFORMAT format) {
  const std::u16string host = Utf16(text);
  AddTextRun(host.c_str(), &format, nullptr, 0, _LS_OBJID{}, false);
}

// Heap bytes allocated (small blocks and mapped ones).
size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// ---- The host --------------------------------------------------------------

struct Host {
  std::string picture;

  void Styles() {
    _CHARFORMAT heading = CharFormat(kArial, 16, kBold, 0x000000);
    AddCharStyle(&heading, kHeadingCharStyle, u"Heading 1 Char", false);
    _PARAGRAPHFORMAT format = ParagraphFormat(kAlignLeft, 240, 120);
    format.outlineLevel = 1;
    format.charStyleId = kHeadingCharStyle;
    AddParaStyle(&format, kHeadingStyle, u"Heading 1", true, true);
  }

  void PageSetup() {
    _SECTIONFORMAT section{};
    section.mask = 0x3;  // both distances given
    section.pageWidth = 12240;
    section.pageHeight = 15840;
    section.sectionStart = -1;
    section.textDirection = -1;
    section.columnCount = 1;
    section.topMargin = section.bottomMargin = section.leftMargin = section.rightMargin = 1440;
    section.headerDistance = section.footerDistance = 720;
    AddSection(&section);
  }

  void HeaderAndFooter() {
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    _PARAGRAPHFORMAT right = ParagraphFormat(kAlignRight, 0, 0);
    AddParagraph(&right);
    Run(kHeaderText, CharFormat(kTimes, 10, kRegular));
    _CHARFORMAT field = CharFormat(kTimes, 10, kRegular);
    AddFieldCode(LE_FIELDCODE_PAGE, &field);
    ExitParagraph();
    ExitHeader();

    AddFooter(LE_WHEREVISIBLE_DEFAULT);
    _PARAGRAPHFORMAT centre = ParagraphFormat(kAlignCenter, 0, 0);
    AddParagraph(&centre);
    Run(kFooterText, CharFormat(kTimes, 10, kRegular));
    ExitParagraph();
    ExitFooter();
  }

  void Heading(uint64_t h) {
    _PARAGRAPHFORMAT format = ParagraphFormat(kAlignLeft, 240, 120);
    format.styleId = kHeadingStyle;
    AddParagraph(&format);
    Run(HeadingText(h), CharFormat(kArial, 16, kBold));
    ExitParagraph();
  }

  void Body(uint64_t p) {
    _PARAGRAPHFORMAT format = BodyParagraphFormat();
    AddParagraph(&format);
    const std::array<std::string, 3> runs = BodyRuns(p);
    for (int i = 0; i < 3; ++i) Run(runs[i], BodyRunFormat(i));
    ExitParagraph();
  }

  void Table(uint64_t t) {
    const int32_t widths[kTableColumns] = {kColumnWidth, kColumnWidth, kColumnWidth, kColumnWidth};
    _TABLEFORMAT table{};
    table.columnCount = kTableColumns;
    table.justification = 1;  // left
    table.indent = 0;
    table.columnWidths = widths;
    AddTable(&table);
    for (int r = 1; r <= kTableRows; ++r) {
      _TABLECELLFORMAT cells[kTableColumns];
      for (int c = 0; c < kTableColumns; ++c) {
        _TABLECELLFORMAT& cell = cells[c];
        cell = _TABLECELLFORMAT{};
        cell.startRow = r - 1;
        cell.firstColumn = cell.lastColumn = cell.startColumn = c;
        cell.width = kColumnWidth;
        cell.verticalAlign = -1;
        cell.topStyle = cell.bottomStyle = cell.leftStyle = cell.rightStyle = kCellBorderSingle;
        cell.topWidth = cell.bottomWidth = cell.leftWidth = cell.rightWidth = kCellBorderWidth;
        cell.shadingColor = 0xFF000000u;  // no background
        cell.textDirection = -1;
      }
      _TABLEROWFORMAT row{};
      row.rowIndex = r - 1;
      row.height = -1;
      row.cellCount = kTableColumns;
      row.cells = cells;
      AddTableRow(&row);
      for (int c = 1; c <= kTableColumns; ++c) {
        _PARAGRAPHFORMAT format = ParagraphFormat(kAlignLeft, 0, 0);
        format.mask = kParaAlignment | kParaFirstIndent | kParaLeftIndent | kParaSpaceAfter;
        AddParagraph(&format);
        Run(CellText(t, r, c), CharFormat(kTimes, 11, kRegular));
        ExitParagraph();
        ExitCell();
      }
    }
    ExitTable(0);
  }

  void List(uint64_t l) {
    for (int i = 1; i <= kListItems; ++i) {
      _BULLETFORMAT bullet{};
      std::memcpy(bullet.fontName, kTimes, sizeof kTimes);
      bullet.character = u'\u2022';
      bullet.charFormat = CharFormat(kTimes, 11, kRegular);
      _PARAGRAPHFORMAT format = ParagraphFormat(kAlignLeft, 0, 0);
      format.mask |= kParaFirstIndent | kParaLeftIndent | kParaNumbering;
      format.leftIndent = 720;
      format.firstIndent = -360;  // hanging
      format.numberingType = 1;   // bullet
      format.numberingLevel = 0;
      format.extraMask = 0x4;     // the bullet's own character and font
      format.bullet = &bullet;
      AddParagraph(&format);
      Run(ListItemText(l, i), CharFormat(kTimes, 11, kRegular));
      ExitParagraph();
    }
  }

  void Picture(uint64_t) {
    _PARAGRAPHFORMAT format = ParagraphFormat(kAlignCenter, 0, 120);
    _PICTUREFORMAT picture{};
    picture.width = 2880;
    picture.height = 1440;
    picture.paragraphFormat = &format;
    AddPicture(&picture);
    AddPictureStream(reinterpret_cast<unsigned char*>(this->picture.data()),
                     static_cast<uint32_t>(this->picture.size()), IMF_FORMAT_PNG);
  }

  // The whole document. `treeBytes` receives the heap that the document
  // holds just before it is generated (the element tree and its
  // registries), `generateSeconds` the time GenerateOOXMLDocument takes.
  // `returnedAt` the moment it returned (CLOCK_MONOTONIC, seconds), for a
  // harness that times the rest of the process.
  bool Write(const std::u16string& destination, uint64_t n, size_t& treeBytes, double& generateSeconds,
             double& returnedAt) {
    if (!CreateOOXMLDocument(destination.c_str())) throw std::runtime_error("cannot open the destination");
    const size_t heapOpen = HeapInUse();
    Styles();
    PageSetup();
    HeaderAndFooter();
    ForEachBlock(n, *this);
    SetEndSection();  // the section's properties close the body
    treeBytes = HeapInUse() - heapOpen;
    const Clock::time_point start = Clock::now();
    const bool written = GenerateOOXMLDocument();
    const Clock::time_point returned = Clock::now();
    generateSeconds = std::chrono::duration<double>(returned - start).count();
    returnedAt = std::chrono::duration<double>(returned.time_since_epoch()).count();
    return written;
  }
};

// ---- Stream-file service: the package built in memory arrives here ---------

int32_t IsStreamFile(const char16_t*) { return 1; }

int32_t OpenU8(const char* name, int32_t mode, void** handle, int32_t) {
  if (mode != 5 || !handle) return -1;
  if (*name == '*') ++name;  // the library hands over the name from its '*' on
  FILE* file = std::fopen(name, "wb");
  *handle = file;
  return file ? 0 : -1;
}

int32_t Write(void* handle, const void* bytes, uint32_t length, uint32_t* written) {
  *written = static_cast<uint32_t>(std::fwrite(bytes, 1, length, static_cast<FILE*>(handle)));
  return *written == length ? 0 : -1;
}

int32_t Close(void* handle) { return std::fclose(static_cast<FILE*>(handle)) == 0 ? 0 : -1; }

// ---- Measurement -----------------------------------------------------------

double CpuSeconds(const rusage& usage) {
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool EndsWith(const std::string& text, const char* suffix) {
  const size_t length = std::strlen(suffix);
  return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

// ---- --texts ---------------------------------------------------------------

// One block a line, its kind first: "heading", "para" (three runs, each
// after a tab), "cell" and "item"; pictures as "picture".
struct TextPrinter {
  void Heading(uint64_t h) { std::printf("heading\t%s\n", HeadingText(h).c_str()); }
  void Body(uint64_t p) {
    const auto runs = BodyRuns(p);
    std::printf("para\t%s\t%s\t%s\n", runs[0].c_str(), runs[1].c_str(), runs[2].c_str());
  }
  void Table(uint64_t t) {
    for (int r = 1; r <= kTableRows; ++r)
      for (int c = 1; c <= kTableColumns; ++c)
        std::printf("cell\t%s\n", CellText(t, r, c).c_str());
  }
  void List(uint64_t l) {
    for (int i = 1; i <= kListItems; ++i)
      std::printf("item\t%s\n", ListItemText(l, i).c_str());
  }
  void Picture(uint64_t) { std::printf("picture\n"); }
};

int Usage() {
  std::fprintf(stderr,
               "usage: ooxml-workload N OUT.docx [--memory] [--picture PNG] [--no-floor]\n"
               "       ooxml-workload --texts N\n");
  return 2;
}

uint64_t ParseCount(const char* text) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text, &end, 10);
  if (!end || *end || n == 0) throw std::invalid_argument("N must be a positive number");
  return n;
}

int Main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  if (argc == 3 && std::strcmp(argv[1], "--texts") == 0) {
    TextPrinter printer;
    ForEachBlock(ParseCount(argv[2]), printer);
    return 0;
  }
  if (argc < 3) return Usage();
  const uint64_t n = ParseCount(argv[1]);
  const std::string out = argv[2];
  bool memory = false, floor = true;
  std::string picturePath = OOXML_WORKLOAD_PICTURE;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--memory") == 0) memory = true;
    else if (std::strcmp(argv[i], "--no-floor") == 0) floor = false;
    else if (std::strcmp(argv[i], "--picture") == 0 && i + 1 < argc) picturePath = argv[++i];
    else return Usage();
  }

  Host host;
  host.picture = ReadFile(picturePath);
  const char* setting = "OOXMLWRITER_SETTING_Global_MaxOOXMLMemFileSizeGB";
  if (memory && !std::getenv(setting)) {
    // Units of 2^20 bytes; the block is reserved, its pages are touched only
    // as far as the package grows.
    const std::string units = std::to_string(std::min<uint64_t>(2047, 64 + n / 250));
    setenv(setting, units.c_str(), 1);
  }
  OOXMLHostServices services{};
  services.structSize = sizeof services;
  services.isStreamFile = IsStreamFile;
  services.openU8 = OpenU8;
  services.write = Write;
  services.close = Close;
  OOXMLSetHostServices(&services);

  std::u16string destination = (memory ? u"*" : u"") + Utf16(out);
  size_t treeBytes = 0;
  double generateSeconds = 0, returnedAt = 0;
  const bool written = host.Write(destination, n, treeBytes, generateSeconds, returnedAt);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  if (!written) throw std::runtime_error("GenerateOOXMLDocument reported a failure");

  const double peakRss = static_cast<double>(usage.ru_maxrss) * 1024.0;
  std::printf("n=%llu mode=%s wall_s=%.4f generate_s=%.4f cpu_s=%.4f peak_rss_mib=%.1f "
              "rss_bytes_per_paragraph=%.0f tree_bytes_per_paragraph=%.0f returned_at_s=%.6f",
              static_cast<unsigned long long>(n), memory ? "memory" : "file", wall, generateSeconds,
              CpuSeconds(usage), peakRss / 1048576.0, peakRss / static_cast<double>(n),
              static_cast<double>(treeBytes) / static_cast<double>(n), returnedAt);
  if (floor) {
    // The package read back: its entries' sizes, and bare deflate on them.
    const std::string package = ReadFile(out);
    const std::vector<PackageEntry> entries = ReadPackageEntries(package);
    size_t partBytes = 0, xmlBytes = 0;
    for (const auto& entry : entries) {
      partBytes += entry.data.size();
      if (EndsWith(entry.name, ".xml") || EndsWith(entry.name, ".rels")) xmlBytes += entry.data.size();
    }
    const double floorSeconds = DeflateFloorSeconds(entries);
    std::printf(" output_bytes=%zu parts_bytes=%zu xml_bytes=%zu entries=%zu floor_s=%.4f wall_per_floor=%.2f",
                package.size(), partBytes, xmlBytes, entries.size(), floorSeconds, wall / floorSeconds);
  }
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const ZANERR&) {
    std::fprintf(stderr, "ooxml-workload: the library failed a call (ZANERR)\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ooxml-workload: %s\n", error.what());
  }
  return 1;
}
