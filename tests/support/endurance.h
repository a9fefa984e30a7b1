// Endurance runs: a small document of most call families, written again and
// again, and the figures of the process that must stay flat meanwhile.
// Header-only and on the public interface alone, for the tests and the
// benchmarks.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host_records.h"
#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml_test {

// Document properties, a paragraph style, a header and twenty paragraphs of
// two runs each, one of them a link; `number` varies the run format.
inline bool WriteSmallDocument(const std::u16string& destination, int number) {
  if (!CreateOOXMLDocument(destination.c_str())) return false;
  _DOCPROPS info = Zeroed<_DOCPROPS>();
  info.title = u"Endurance";
  AddDocInfo(&info);
  _CHARFORMAT text = TextFormat(0x1 | 0x2, u"Arial");
  text.fontStyle = static_cast<uint32_t>(number % 4);
  _PARAGRAPHFORMAT normal = Zeroed<_PARAGRAPHFORMAT>();
  AddParaStyle(&normal, 1, u"Normal", true, false);
  _SECTIONFORMAT section = LetterPage();
  AddSection(&section);
  AddHeader(LE_WHEREVISIBLE_DEFAULT);
  AddParagraph(&normal);
  AddTextRun(u"Header", &text, &normal, 0, _LS_OBJID{}, false);
  ExitParagraph();
  ExitHeader();
  _HYPERLINKFORMAT link{u"https://example.com/", 0};
  AddHyperLink(&link);
  for (int i = 0; i < 20; ++i) {
    AddParagraph(&normal);
    AddTextRun(u"A line of text in a document made again and again, ", &text, &normal, 0, _LS_OBJID{}, false);
    AddTextRun(u"with a link.", &text, &normal, 0, _LS_OBJID{}, true);
    ExitParagraph();
  }
  SetEndSection();
  return GenerateOOXMLDocument();
}

inline int OpenFileDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// The resident set size now (not the peak), in KiB.
inline long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace ooxml_test
