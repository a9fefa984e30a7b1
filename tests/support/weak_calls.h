// Every exported call of the public header, declared weak: a host program
// built while a call has not landed in the library yet still links, and
// sees that call's address as null (Available() is then false).
//
// Only for programs linked against the shared library: a weak reference
// does not pull a member out of a static archive, so against the static
// library every call would look absent.
#pragma once

#include "ooxmlwriter/ooxmlwriter.h"

extern "C" {
#pragma weak CreateOOXMLDocument
#pragma weak GenerateOOXMLDocument
#pragma weak AddSection
#pragma weak SetEndSection
#pragma weak SetPageColor
#pragma weak AddHeader
#pragma weak ExitHeader
#pragma weak AddFooter
#pragma weak ExitFooter
#pragma weak SetHeaderEvenOdd
#pragma weak AddParagraph
#pragma weak ExitParagraph
#pragma weak SetNewLine
#pragma weak AddTextRun
#pragma weak AddFieldCode
#pragma weak AddHyperLink
#pragma weak AddParaStyle
#pragma weak AddCharStyle
#pragma weak AddDocInfo
#pragma weak AddTable
#pragma weak AddTableRow
#pragma weak ExitCell
#pragma weak ExitTable
#pragma weak AddPicture
#pragma weak AddIrregularPicture
#pragma weak AddPictureStream
#pragma weak AddTextBox
#pragma weak AddTextBoxFinished
#pragma weak AddRuleLine
#pragma weak AddFormObjectBegin
#pragma weak AddFormObjectEnd
}

namespace ooxml_test {

// True when the library defines the call.
template <class R, class... A>
bool Available(R (*call)(A...)) {
  return call != nullptr;
}

}  // namespace ooxml_test
