// Placeholders for the exported calls whose own files have not been merged
// yet: weak definitions that record the call and do nothing else. A call's
// real definition replaces its placeholder at link time; delete this file
// once every call in the public header has its own.
#include "interface/trace.h"

#define OOXML_PENDING extern "C" OOXMLWRITER_API __attribute__((weak))

OOXML_PENDING void SetPageColor(_PAGECOLORFORMAT* format) { ooxml::TraceCall<&SetPageColor>(format); }
OOXML_PENDING void AddHeader(_LE_WHEREVISIBLE where) { ooxml::TraceCall<&AddHeader>(where); }
OOXML_PENDING void ExitHeader() { ooxml::TraceCall<&ExitHeader>(); }
OOXML_PENDING void AddFooter(_LE_WHEREVISIBLE where) { ooxml::TraceCall<&AddFooter>(where); }
OOXML_PENDING void ExitFooter() { ooxml::TraceCall<&ExitFooter>(); }
OOXML_PENDING void SetHeaderEvenOdd(bool evenOdd) { ooxml::TraceCall<&SetHeaderEvenOdd>(evenOdd); }
OOXML_PENDING bool AddFieldCode(_LE_FIELDCODE kind, _CHARFORMAT* charFormat) {
  ooxml::TraceCall<&AddFieldCode>(kind, charFormat);
  return true;
}
OOXML_PENDING void AddHyperLink(_HYPERLINKFORMAT* format) { ooxml::TraceCall<&AddHyperLink>(format); }
OOXML_PENDING void AddTable(_TABLEFORMAT* table) { ooxml::TraceCall<&AddTable>(table); }
OOXML_PENDING void AddTableRow(_TABLEROWFORMAT* row) { ooxml::TraceCall<&AddTableRow>(row); }
OOXML_PENDING void ExitCell() { ooxml::TraceCall<&ExitCell>(); }
OOXML_PENDING void ExitTable(int32_t spaceAfter) { ooxml::TraceCall<&ExitTable>(spaceAfter); }
OOXML_PENDING void AddPicture(_PICTUREFORMAT* picture) { ooxml::TraceCall<&AddPicture>(picture); }
OOXML_PENDING void AddIrregularPicture(_IRREGULARPICTUREFORMAT* picture) {
  ooxml::TraceCall<&AddIrregularPicture>(picture);
}
OOXML_PENDING void AddPictureStream(unsigned char* data, uint32_t length, IMF_FORMAT format) {
  ooxml::TraceCall<&AddPictureStream>(data, length, format);
}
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
