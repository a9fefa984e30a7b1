// ooxml-replay SCRIPT -o OUT.docx: replays a layout script (JSON Lines, one
// exported call a line; docs/script-format.md) through the library and
// writes the package it generates.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <ooxmlwriter/ooxmlwriter.h>

#include "replayer.h"

#ifndef OOXML_REPLAY_SCRIPT_FORMAT
// Has to be a string literal, because the usage text joins it to its neighbours at compile time.
#define OOXML_REPLAY_SCRIPT_FORMAT "docs/script-format.md"
#endif

namespace {

// The exit statuses listed at the end describe the replay constants that main returns, so the two
// must change together.
constexpr const char* kUsage =
    "usage: ooxml-replay SCRIPT [-o OUT.docx] [--memory]\n"
    "       ooxml-replay --help | --version\n"
    "\n"
    "Replays the layout script SCRIPT (JSON Lines, one call of the library a line,\n"
    "see " OOXML_REPLAY_SCRIPT_FORMAT ")\n"
    "and writes the package to OUT.docx.\n"
    "\n"
    "  -o, --output OUT  the package to write; overrides the path of the script's\n"
    "                    CreateOOXMLDocument line\n"
    "  --memory          build the package in memory through host stream services,\n"
    "                    then write OUT\n"
    "  --help            this text\n"
    "  --version         the versions of this tool and of the library it runs with\n"
    "\n"
    "Exit status: 0 written; 2 the script or the command line is wrong; 3 a call\n"
    "failed in the library; 4 the package could not be created or written.\n";

// Shown on a terminal for long scripts: the share of lines replayed.
class Progress {
 public:
  // Reads the whole script once to count its newlines, through its own stream, so main's read
  // position is not touched. Without a terminal on stderr the count is skipped and nothing is ever
  // shown.
  Progress(const std::string& script) {
    if (!isatty(STDERR_FILENO)) return;
    std::ifstream in(script, std::ios::binary);
    char buffer[1 << 16];
    // The last block is usually short, which makes read fail; gcount then still reports its bytes,
    // so they are counted before the loop ends.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
      const auto n = static_cast<size_t>(in.gcount());
      for (size_t i = 0; i < n; ++i) total_ += buffer[i] == '\n';
    }
    // Showing progress implies a total above 5000, which also keeps the division in Update away
    // from zero.
    shown_ = total_ > kShownFrom;
  }
  void Update(uint64_t line) {
    if (!shown_ || line % 512 != 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < std::chrono::milliseconds(100)) return;
    last_ = now;
    std::fprintf(stderr, "\rooxml-replay: line %llu of %llu (%d%%)", static_cast<unsigned long long>(line),
                 static_cast<unsigned long long>(total_), static_cast<int>(line * 100 / total_));
  }
  void Finishing() {
    // This text is shorter than the progress line it overwrites, so the escape sequence erases the
    // rest.
    if (shown_) std::fprintf(stderr, "\rooxml-replay: writing the package\033[K");
  }
  void Clear() {
    if (shown_) std::fprintf(stderr, "\r\033[K");
    // Makes a second call, or a later Update, do nothing.
    shown_ = false;
  }

 private:
  static constexpr uint64_t kShownFrom = 5000;
  uint64_t total_ = 0;
  bool shown_ = false;
  std::chrono::steady_clock::time_point last_{};
};

int Usage(const char* problem) {
  std::fprintf(stderr, "ooxml-replay: %s\n%s", problem, kUsage);
  return replay::kScriptError;
}

}  // namespace

int main(int argc, char** argv) {
  replay::ReplayOptions options;
  // Arguments are handled from left to right, so --help or --version ends the run before anything
  // after it is checked, but not before an error to its left.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return replay::kSucceeded;
    }
    if (arg == "--version") {
      // The tool is built with the library's headers; the library it loads
      // may be another build of the same SONAME.
      std::printf("ooxml-replay %s\nlibooxmlwriter %s\n", OOXMLWRITER_VERSION_STRING, OOXMLVersion());
      return replay::kSucceeded;
    }
    if (arg == "-o" || arg == "--output") {
      // Takes the next argument whatever it looks like, even with a leading dash. A repeated -o
      // replaces the earlier name.
      if (++i == argc) return Usage("-o needs a file name");
      options.output = argv[i];
    } else if (arg == "--memory") {
      options.memory = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" does not come here: it is one character long and counts as the SCRIPT name.
      return Usage(("unknown option " + arg).c_str());
    } else if (options.script.empty()) {
      options.script = arg;
    } else {
      return Usage("one SCRIPT only");
    }
  }
  if (options.script.empty()) return Usage("no SCRIPT given");

  std::ifstream in(options.script, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "ooxml-replay: cannot read %s: %s\n", options.script.c_str(), std::strerror(errno));
    return replay::kScriptError;
  }
  Progress progress(options.script);
  replay::Replayer replayer(options);
  try {
    std::string text;
    uint64_t number = 0;
    while (std::getline(in, text)) {
      // Lines are numbered from 1, and blank ones count too.
      replayer.Line(text, ++number);
      progress.Update(number);
    }
    // getline stops at the end of the file and on a read error alike. Without this test a script
    // that was only partly read would be packaged as if complete.
    if (in.bad()) throw replay::Failure(replay::kScriptError, "cannot read " + options.script);
    progress.Finishing();
    const auto [path, size] = replayer.Finish();
    progress.Clear();
    std::printf("%s: %llu bytes\n", path.c_str(), static_cast<unsigned long long>(size));
    return replay::kSucceeded;
  } catch (const replay::Failure& failure) {
    // Wipes the status line first, so the message starts on an empty one.
    progress.Clear();
    std::fprintf(stderr, "%s\n", failure.what());
    return failure.status;
  }
}
