// Placeholders for the exported calls whose own files have not been merged
// yet: weak definitions that record the call and do nothing else. A call's
// real definition replaces its placeholder at link time; delete this file
// once every call in the public header has its own.
#include "interface/trace.h"

#define OOXML_PENDING extern "C" OOXMLWRITER_API __attribute__((weak))

OOXML_PENDING void AddTable(_TABLEFORMAT* table) { ooxml::TraceCall<&AddTable>(table); }
OOXML_PENDING void AddTableRow(_TABLEROWFORMAT* row) { ooxml::TraceCall<&AddTableRow>(row); }
OOXML_PENDING void ExitCell() { ooxml::TraceCall<&ExitCell>(); }
OOXML_PENDING void ExitTable(int32_t spaceAfter) { ooxml::TraceCall<&ExitTable>(spaceAfter); }
