#include "interface/trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "interface/record_json.h"

namespace ooxml {
namespace {

using schema::Json;

// The trace of the process: the first document's calls go to the named
// file, the n-th document's (n > 1) to the same name with "-n" before its
// extension, so that each file replays one document.
class TraceFile {
 public:
  explicit TraceFile(std::string path) : base_(std::move(path)) {}
  ~TraceFile() { Close(); }
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  // Called before each call is written.
  void BeginCall(bool createsDocument) {
    if (createsDocument && ++documents_ > 1) Open(Numbered(base_, documents_));
    if (!file_ && !failed_) Open(base_);
  }

  void WriteLine(const Json& line) {
    if (!file_) return;
    std::string text = line.dump(-1, ' ', false, Json::error_handler_t::ignore);
    text += '\n';
    // Flushed line by line: a trace is most wanted when the host then fails.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0)
      Close();
  }

  // Stores picture bytes beside the trace; returns the file name the line
  // refers to (relative to the trace's folder), or "" when it failed.
  std::string WritePicture(const unsigned char* bytes, uint32_t length, uint32_t format) {
    if (!file_) return {};
    const char* extension = format == IMF_FORMAT_BMP ? ".bmp" : format == IMF_FORMAT_PNG ? ".png" : ".jpg";
    const std::string path = Stem(path_) + "-picture-" + std::to_string(++pictures_) + extension;
    FILE* picture = std::fopen(path.c_str(), "wb");
    if (!picture) return {};
    const bool written = std::fwrite(bytes, 1, length, picture) == length;
    if (std::fclose(picture) != 0 || !written) return {};
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }

 private:
  // `path` without its extension (the last '.' after the last '/').
  static std::string Stem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1
               ? path
               : path.substr(0, dot);
  }
  // "trace.jsonl" as "trace-2.jsonl".
  static std::string Numbered(const std::string& path, int number) {
    std::string numbered = Stem(path);
    const size_t stemSize = numbered.size();
    numbered += '-';
    numbered += std::to_string(number);
    numbered += path.substr(stemSize);
    return numbered;
  }

  void Open(const std::string& path) {
    Close();
    path_ = path;
    pictures_ = 0;
    file_ = std::fopen(path.c_str(), "wb");
    failed_ = file_ == nullptr;
  }
  void Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }

  std::string base_;
  std::string path_;
  FILE* file_ = nullptr;
  bool failed_ = false;
  int documents_ = 0;
  int pictures_ = 0;
};

const char* TracePath() {
  const char* path = std::getenv("OOXMLWRITER_TRACE");
  return path && *path ? path : nullptr;
}

TraceFile& Trace() {
  static TraceFile trace(TracePath() ? TracePath() : "");
  return trace;
}

Json ValueJson(const TracedValue& value) {
  switch (value.kind) {
    case TracedValue::Kind::kInteger:
      return value.number;
    case TracedValue::Kind::kBoolean:
      return value.number != 0;
    case TracedValue::Kind::kText: {
      const auto* text = static_cast<const char16_t*>(value.pointer);
      if (!text) return nullptr;
      return schema::Utf16ToUtf8(text, schema::Utf16Length(text));
    }
    case TracedValue::Kind::kRecord:
      if (!value.pointer) return nullptr;
      return schema::WriteRecord(*value.record, value.pointer);
    case TracedValue::Kind::kEnum: {
      const std::string_view name = schema::EnumName(value.names, static_cast<uint32_t>(value.number));
      if (name.empty()) return value.number;
      return std::string(name);
    }
    case TracedValue::Kind::kBytes:
      break;
  }
  return nullptr;
}

}  // namespace

bool TraceEnabled() {
  static const bool enabled = TracePath() != nullptr;
  return enabled;
}

void TraceWrite(std::string_view call, std::span<const std::string_view> params,
                std::span<const TracedValue> values) noexcept {
  try {
    TraceFile& trace = Trace();
    trace.BeginCall(call == "CreateOOXMLDocument");
    Json line = Json::object();
    line["call"] = std::string(call);
    for (size_t i = 0; i < values.size(); ++i) {
      if (values[i].kind != TracedValue::Kind::kBytes) {
        line[std::string(params[i])] = ValueJson(values[i]);
        continue;
      }
      // Picture bytes go into a file; their length and format are the next
      // two arguments. Null bytes are left out: the replay passes null.
      const auto* bytes = static_cast<const unsigned char*>(values[i].pointer);
      if (bytes && i + 2 < values.size())
        line["file"] = trace.WritePicture(bytes, static_cast<uint32_t>(values[i + 1].number),
                                          static_cast<uint32_t>(values[i + 2].number));
    }
    trace.WriteLine(line);
  } catch (...) {
  }
}

}  // namespace ooxml
