// Placeholders for the exported calls whose own files have not been merged
// yet: weak definitions that record the call and do nothing else. A call's
// real definition replaces its placeholder at link time; delete this file
// once every call in the public header has its own.
#include "interface/trace.h"

#define OOXML_PENDING extern "C" OOXMLWRITER_API __attribute__((weak))

OOXML_PENDING void SetPageColor(_PAGECOLORFORMAT* format) { ooxml::TraceCall<&SetPageColor>(format); }
OOXML_PENDING bool AddTextBox(_BOX* box) {
  ooxml::TraceCall<&AddTextBox>(box);
  return true;
}
OOXML_PENDING void AddTextBoxFinished() { ooxml::TraceCall<&AddTextBoxFinished>(); }
OOXML_PENDING void AddRuleLine(_RuleLine* line) { ooxml::TraceCall<&AddRuleLine>(line); }
OOXML_PENDING bool AddFormObjectBegin(_RANGE* range) {
  ooxml::TraceCall<&AddFormObjectBegin>(range);
  return true;
}
OOXML_PENDING bool AddFormObjectEnd() {
  ooxml::TraceCall<&AddFormObjectEnd>();
  return true;
}
