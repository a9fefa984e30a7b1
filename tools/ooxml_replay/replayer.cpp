/*
 * Turns script lines into calls of the document library and reports failures as a Failure carrying
 * an exit status. Line parses a line as JSON, checks its call name and keys against a table built
 * from the call schema, then reads the arguments and makes the call through that table. The first
 * call also creates the document. A GenerateOOXMLDocument line is only noted; Finish, which must
 * come after the last Line, makes that call and then has Output report the package size. Bad input
 * surfaces as ValueError, which Line turns into a script error naming the line, while exceptions
 * from the library become kCallFailed in CallLibrary.
 */
#include "replayer.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "arguments.h"
#include "interface/call_schema.h"
#include "ooxmlwriter/ooxmlwriter.h"
#include "picture_bytes.h"

namespace replay {

using ooxml::schema::CallOf;
using ooxml::schema::Signature;

// What a call needs besides its line.
struct Replayer::Context {
  std::string scriptFolder;  // "" or ending in '/'
  std::string where;         // "SCRIPT:LINE"
};

namespace {

// Pads to eight digits, so 255 gives "0x000000FF"; with the terminator that is 11 of the 16 bytes.
std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

// Why the library's `call` returned false, without the call's name in
// front ("CreateOOXMLDocument: cannot create ..." gives "cannot create ...").
std::string FalseReason(std::string_view call) {
  std::string reason = OOXMLLastError();
  const std::string head = std::string(call) + ": ";
  if (reason.compare(0, head.size(), head) == 0) reason.erase(0, head.size());
  return reason.empty() ? "no reason given" : reason;
}

// Makes a library call; what it throws ends the replay with the reason.
template <class F>
void CallLibrary(const Replayer::Context& context, std::string_view name, F&& call) {
  try {
    call();
  } catch (ZANERR error) {
    // The library's own reason, when it gives one.
    const char* reason = OOXMLLastError();
    // A null or empty reason adds nothing, so the message then holds only the error code.
    const std::string because = reason && *reason ? std::string(": ") + reason : std::string();
    throw Failure(kCallFailed, context.where + ": " + std::string(name) + " failed (ZANERR " +
                                   Hex(error) + because + "); the document was discarded");
  } catch (const std::exception& error) {
    throw Failure(kCallFailed, context.where + ": " + std::string(name) + " failed (" + error.what() +
                                   "); the document was discarded");
  } catch (...) {
    throw Failure(kCallFailed, context.where + ": " + std::string(name) +
                                   " failed (an unknown exception); the document was discarded");
  }
}

// Null means the key is absent; a key holding JSON null still gives a pointer. The pointer refers
// into `line` and lives no longer than it.
const Json* Find(const Json& line, std::string_view key) {
  const auto found = line.find(std::string(key));
  return found == line.end() ? nullptr : &*found;
}

// Pairs the function's parameter types with the schema's parameter names by index. The braced list
// is evaluated left to right, so when several arguments are bad, the first in parameter order is
// the one reported.
template <auto Function>
void Invoke(const Json& line, const Replayer::Context& context) {
  constexpr const auto& call = CallOf<Function>();
  using Params = typename Signature<decltype(Function)>::Parameters;
  // Declared before the arguments so that it outlives both them and the call; pointer arguments
  // read through it need their memory until the library returns.
  RecordStorage storage;
  auto arguments = [&]<size_t... I>(std::index_sequence<I...>) {
    return Params{ReadArgument<std::tuple_element_t<I, Params>>(Find(line, call.params[I]),
                                                                call.params[I], storage)...};
  }(std::make_index_sequence<std::tuple_size_v<Params>>{});
  // The arguments are already read here. Reading them inside the lambda would let CallLibrary
  // catch a ValueError and report a script mistake as kCallFailed.
  CallLibrary(context, call.name, [&] { std::apply(Function, arguments); });
}

// The bytes come from "file" (beside the script) or "base64"; "length", when
// given, may not exceed them.
template <>
void Invoke<&AddPictureStream>(const Json& line, const Replayer::Context& context) {
  RecordStorage storage;
  const Json* file = Find(line, "file");
  const Json* base64 = Find(line, "base64");
  // Tests for the keys, not their values, so a line with both is refused even when one of them is
  // null.
  if (file && base64) throw ValueError("", "give the picture as \"file\" or as \"base64\", not both");
  std::string bytes;
  // Tells an empty picture from none at all: an empty file still passes a data pointer, while a
  // missing or null source passes nullptr.
  bool given = false;
  if (file && !file->is_null()) {
    if (!file->is_string()) throw ValueError("file", "expected a file name, got " + ooxml::schema::JsonTypeName(*file));
    const std::string& name = file->get_ref<const std::string&>();
    bytes = ReadPictureFile(name.starts_with('/') ? name : context.scriptFolder + name, "file");
    given = true;
  } else if (base64 && !base64->is_null()) {
    if (!base64->is_string()) throw ValueError("base64", "expected a string, got " + ooxml::schema::JsonTypeName(*base64));
    bytes = DecodeBase64(base64->get_ref<const std::string&>(), "base64");
    given = true;
  }
  // Without a "length" key this value is replaced below by the picture's byte count.
  uint32_t length = ReadArgument<uint32_t>(Find(line, "length"), "length", storage);
  if (!Find(line, "length")) {
    if (bytes.size() > UINT32_MAX) throw ValueError("file", "the picture is larger than 4 GiB");
    // The check above keeps the size within 32 bits, so the cast loses nothing.
    length = static_cast<uint32_t>(bytes.size());
  } else if (given && length > bytes.size()) {
    // With 8 bytes of picture, a length of 10 is refused and 5 hands over the first 5 bytes.
    // Without a picture there is nothing to compare with, and the length goes on as given.
    throw ValueError("length", std::to_string(length) + " is more than the " +
                                   std::to_string(bytes.size()) + " bytes of the picture");
  }
  const auto format = ReadArgument<IMF_FORMAT>(Find(line, "format"), "format", storage);
  // Points into `bytes`, which must stay alive and unchanged until the call returns.
  auto* data = given ? reinterpret_cast<const unsigned char*>(bytes.data()) : nullptr;
  CallLibrary(context, "AddPictureStream", [&] { AddPictureStream(data, length, format); });
}

// One row of the call table. The plain function pointer gives the differing Invoke instantiations
// a common type.
struct CallEntry {
  std::string_view name;
  std::span<const std::string_view> params;
  void (*invoke)(const Json& line, const Replayer::Context& context);
};

// Built on first use and constant afterwards, so the entry pointers FindCall hands out stay valid.
const std::vector<CallEntry>& Calls() {
  static const std::vector<CallEntry> calls = [] {
    std::vector<CallEntry> list;
    ooxml::schema::ForEachCall([&](const auto& call) {
      using Call = std::remove_cvref_t<decltype(call)>;
      // For AddPictureStream this picks the specialization above, which must therefore stay
      // declared before this point.
      list.push_back({call.name, call.params, &Invoke<Call::kFunction>});
    });
    return list;
  }();
  return calls;
}

// The match is exact and case-sensitive; null means no such call.
const CallEntry* FindCall(std::string_view name) {
  for (const CallEntry& entry : Calls())
    if (entry.name == name) return &entry;
  return nullptr;
}

std::string Joined(std::span<const std::string_view> names) {
  std::string text;
  for (std::string_view name : names) text += (text.empty() ? "" : ", ") + std::string(name);
  return text;
}

std::string CallNames() {
  std::vector<std::string_view> names;
  for (const CallEntry& entry : Calls()) names.push_back(entry.name);
  return Joined(names);
}

// The keys a line of this call may hold besides "call".
std::vector<std::string_view> ArgumentNames(const CallEntry& entry) {
  // These are the keys its Invoke specialization reads; a script cannot write a data pointer, so
  // "file" and "base64" stand in its place.
  if (entry.name == "AddPictureStream") return {"file", "base64", "length", "format"};
  return {entry.params.begin(), entry.params.end()};
}

// Keeps the slash, so a file name can be appended directly: "a/b.txt" gives "a/", and "b.txt"
// gives "".
std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

Replayer::Replayer(ReplayOptions options) : options_(std::move(options)) {}

Replayer::~Replayer() = default;

void Replayer::Fail(Status status, uint64_t line, const std::string& what) const {
  throw Failure(status, options_.script + ":" + std::to_string(line) + ": " + what);
}

void Replayer::Create(const std::optional<std::string>& scriptPath, uint64_t line) {
  // An output given in the options wins even when it is empty; the check below then fails without
  // trying the script's path.
  const std::optional<std::string>& path = options_.output ? options_.output : scriptPath;
  if (!path || path->empty())
    Fail(kScriptError, line, "no output: give -o OUT or start the script with a CreateOOXMLDocument line with a \"path\"");
  output_.emplace(*path, options_.memory);
  const std::u16string name = ooxml::schema::Utf8ToUtf16(output_->LibraryName());
  // Creation can fail in two ways: an exception ends as kCallFailed in CallLibrary, a false return
  // as kOutputFailed below.
  bool created = false;
  CallLibrary(Context{"", options_.script + ":" + std::to_string(line)}, "CreateOOXMLDocument",
              [&] { created = CreateOOXMLDocument(name.c_str()); });
  if (!created) Fail(kOutputFailed, line, "CreateOOXMLDocument returned false: " + FalseReason("CreateOOXMLDocument"));
}

void Replayer::Generate(uint64_t line, bool explicitCall) {
  bool generated = false;
  const std::string name = explicitCall ? "GenerateOOXMLDocument" : "GenerateOOXMLDocument (after the last line)";
  CallLibrary(Context{"", options_.script + ":" + std::to_string(line)}, name,
              [&] { generated = GenerateOOXMLDocument(); });
  generated_ = true;
  if (!generated) {
    // The library names the setting; the tool says how to give it.
    const std::string reason = FalseReason("GenerateOOXMLDocument");
    const bool blockTooSmall = reason.find("Global.MaxOOXMLMemFileSizeGB") != std::string::npos;
    Fail(kOutputFailed, line,
         name + " returned false: " + reason +
             (blockTooSmall ? " (the variable OOXMLWRITER_SETTING_Global_MaxOOXMLMemFileSizeGB, units of 2^20 bytes)"
                            : "") +
             "; " + output_->path() + " was not written");
  }
}

void Replayer::Line(std::string_view text, uint64_t number) {
  // Recorded before blank and comment lines are skipped, so what Finish reports without a script
  // line of its own names the last line read.
  lastLine_ = number;
  const size_t start = text.find_first_not_of(" \t\r");
  if (start == std::string_view::npos || text[start] == '#') return;

  Json line;
  try {
    line = Json::parse(text);
  } catch (const Json::parse_error& error) {
    std::string detail = error.what();
    const size_t colon = detail.find(": ");  // after "[json.exception.parse_error.N] parse error at line 1, column C"
    if (colon != std::string::npos) detail = detail.substr(colon + 2);
    Fail(kScriptError, number, "malformed line (column " + std::to_string(error.byte) + "): " + detail);
  }
  if (!line.is_object()) Fail(kScriptError, number, "a line is a JSON object such as {\"call\": \"AddParagraph\"}");
  const auto callName = line.find("call");
  if (callName == line.end() || !callName->is_string())
    Fail(kScriptError, number, "the line names no call: add \"call\": \"NAME\"; valid calls: " + CallNames());
  const std::string& name = callName->get_ref<const std::string&>();
  const CallEntry* entry = FindCall(name);
  if (!entry) Fail(kScriptError, number, "unknown call \"" + name + "\"; valid calls: " + CallNames());
  const std::vector<std::string_view> valid = ArgumentNames(*entry);
  // Runs before any library call for this line, so a misspelled key stops the replay instead of
  // being silently ignored.
  for (const auto& [key, value] : line.items()) {
    if (key == "call" || std::find(valid.begin(), valid.end(), key) != valid.end()) continue;
    Fail(kScriptError, number,
         "unknown argument \"" + key + "\" of " + name +
             (valid.empty() ? "; it takes no arguments" : "; valid arguments: " + Joined(valid)));
  }
  if (generated_) Fail(kScriptError, number, name + " after GenerateOOXMLDocument: a script makes one document");

  try {
    if (name == "CreateOOXMLDocument") {
      if (calls_ > 0) Fail(kScriptError, number, "CreateOOXMLDocument must be the first call");
      RecordStorage storage;
      const char16_t* path = ReadArgument<const char16_t*>(Find(line, "path"), "path", storage);
      // Counted before Create, so a later CreateOOXMLDocument line is refused above and the
      // implicit creation below does not run.
      ++calls_;
      Create(path ? std::optional(ooxml::schema::Utf16ToUtf8(path, ooxml::schema::Utf16Length(path)))
                  : std::nullopt,
             number);
      return;
    }
    // The first call creates the document when the script did not, using the output from the
    // options. This covers a script that opens with GenerateOOXMLDocument too.
    if (calls_++ == 0) Create(std::nullopt, number);
    if (name == "GenerateOOXMLDocument") {
      // Made when the script has been read to its end: a line after it is
      // a mistake, and a package generated before that was found would
      // already stand at the destination.
      generated_ = true;
      generateLine_ = number;
      return;
    }
    entry->invoke(line, Context{Folder(options_.script), options_.script + ":" + std::to_string(number)});
  } catch (const ValueError& error) {
    // ValueError knows the argument but not the line; Fail adds the script path and line number.
    Fail(kScriptError, number, error.what());
  }
}

std::pair<std::string, uint64_t> Replayer::Finish() {
  // A script without calls still yields a document, provided the options name an output.
  if (calls_ == 0) Create(std::nullopt, lastLine_);
  // Tested before generated_, which Line has already set for such a script; the other order would
  // skip the generation.
  if (generateLine_) {
    Generate(*generateLine_, true);
  } else if (!generated_) {
    Generate(lastLine_, false);
  }
  try {
    // Commit reads the finished package, so it has to follow Generate.
    return {output_->path(), output_->Commit()};
  } catch (const std::exception& error) {
    throw Failure(kOutputFailed, error.what());
  }
}

}  // namespace replay
