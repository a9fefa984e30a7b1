/*
 * Builds one line per report, labelled with the running call's number and name, and hands it to a
 * sink that picks its target at the first line. The call record, sink and enabled flag are
 * function-local statics, each set up on first use. BeginDiagnosedCall has to run first for the
 * label to fit.
 */
#include "interface/diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ooxml {
namespace {

const char* DiagnosticsSetting() {
  const char* setting = std::getenv("OOXMLWRITER_DIAGNOSTICS");
  return setting && *setting ? setting : nullptr;
}

struct DiagnosedCall {
  // A view, not a copy: the caller's characters must outlive every line written for this call.
  std::string_view name;
  long number = 0;
};

DiagnosedCall& CurrentCall() {
  static DiagnosedCall call;
  return call;
}

// Standard error, or the named file, opened at the first line and kept
// open; a file that cannot be opened ends the diagnostics.
class DiagnosticsSink {
 public:
  ~DiagnosticsSink() {
    if (file_ && file_ != stderr) std::fclose(file_);
  }
  void Write(const std::string& line) {
    if (!opened_) Open();
    if (!file_) return;
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
  }

 private:
  void Open() {
    // Set before the attempt, so a failed open is not retried for each line.
    opened_ = true;
    const char* setting = DiagnosticsSetting();
    if (!setting) return;
    file_ = std::strcmp(setting, "stderr") == 0 ? stderr : std::fopen(setting, "w");
  }
  FILE* file_ = nullptr;
  bool opened_ = false;
};

DiagnosticsSink& Sink() {
  static DiagnosticsSink sink;
  return sink;
}

}  // namespace

bool DiagnosticsEnabled() {
  static const bool enabled = DiagnosticsSetting() != nullptr;
  return enabled;
}

void BeginDiagnosedCall(std::string_view call, bool createsDocument) noexcept {
  DiagnosedCall& current = CurrentCall();
  if (createsDocument) current.number = 0;
  ++current.number;
  current.name = call;
}

void WriteDiagnostic(std::string_view what, std::string_view why) noexcept {
  WriteDiagnostic(what, why, {});
}

void WriteDiagnostic(std::string_view what, std::string_view why, std::string_view detail) noexcept {
  // Building the string can throw; an exception leaving this noexcept function would end the
  // process, so the line is lost instead.
  try {
    const DiagnosedCall& call = CurrentCall();
    std::string line = "call " + std::to_string(call.number) + " ";
    line += call.name;
    line += ": ";
    line += what;
    line += ": ";
    line += why;
    if (!detail.empty()) {
      line += " (";
      line += detail;
      line += ")";
    }
    line += '\n';
    Sink().Write(line);
  } catch (...) {
  }
}

}  // namespace ooxml
