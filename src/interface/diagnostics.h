// Diagnostics for host developers. With OOXMLWRITER_DIAGNOSTICS=stderr, or
// =PATH to name a file, every piece of content that the library drops or
// moves gets one line:
//   call 12 AddTextRun: text run dropped: no paragraph is open (the top is a table cell)
// that is the call's number in the document (CreateOOXMLDocument is 1), the
// call, what happened and why. Off when the variable is unset or empty: the
// check is one test of a flag read once, and nothing is formatted.
#pragma once

#include <string_view>

namespace ooxml {

bool DiagnosticsEnabled();

// The call now running, counted from the last CreateOOXMLDocument.
void BeginDiagnosedCall(std::string_view call, bool createsDocument) noexcept;

// Writes one line for the running call; never throws.
void WriteDiagnostic(std::string_view what, std::string_view why) noexcept;
void WriteDiagnostic(std::string_view what, std::string_view why, std::string_view detail) noexcept;

// `what` and `why` are only looked at when diagnostics are on.
inline void Diagnose(std::string_view what, std::string_view why) {
  if (DiagnosticsEnabled()) WriteDiagnostic(what, why);
}
// `why` followed by " (<detail>)".
inline void Diagnose(std::string_view what, std::string_view why, std::string_view detail) {
  if (DiagnosticsEnabled()) WriteDiagnostic(what, why, detail);
}

}  // namespace ooxml
