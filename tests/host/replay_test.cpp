// ooxml-replay run as its users run it: the examples replay to packages, a
// recorded trace replays to the package it was recorded from, and every kind
// of mistake gets its message and exit status with no output left behind.
#if defined(OOXML_REPLAY_TOOL)

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <ooxmlwriter/ooxmlwriter.h>

#include "docx.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;
using namespace ooxml_test;

// The outcome of one child process. Both texts are read back from files, so they hold what the
// program wrote to standard output and standard error and nothing from the test process itself.
struct ProgramRun {
  // Stays -1 when the child could not be started or waited for. Otherwise it is the exit code, or
  // 128 plus the signal number: a child killed by signal 11 gives 139, so a crash can't pass for
  // one of the tool's own exit codes.
  int status = -1;
  std::string out, err;
};

// Runs `args` in `folder` with `env` added, and collects its output.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& folder,
               const std::vector<std::string>& env = {}) {
  // The counter gives every call in this process its own pair of output files, so a test that runs
  // the tool twice can still compare both results.
  static int runs = 0;
  const std::string base = ScratchPath("run-" + std::to_string(++runs));
  const std::string outPath = base + ".out", errPath = base + ".err";
  const pid_t child = fork();
  // The child leaves through _exit on each failure here. A plain exit or return would run the test
  // program's own cleanup and flush its copied stdio buffers a second time.
  if (child == 0) {
    // The folder changes before the output files are opened, while the parent reads them from its
    // own folder. The scratch paths must therefore be absolute, or the two sides would mean
    // different files.
    if (chdir(folder.c_str()) != 0) _exit(127);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // From here on, descriptors 1 and 2 lead to the files, and they stay that way across execv.
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    // putenv keeps the pointer instead of copying the text. That works because the strings in
    // `env` outlive the execv call, and the change stays in the child, so later runs don't inherit
    // it.
    for (const std::string& setting : env) putenv(const_cast<char*>(setting.c_str()));
    // execv wants an array of mutable pointers that ends in a null pointer. The pointers refer
    // into `args`, which is not changed while they are in use.
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // No PATH search takes place: the first argument has to be a path to the program, and a
    // relative one would be resolved from `folder`.
    execv(argv[0], argv.data());
    // Reached only when execv fails. The caller then sees status 127, the code shells use for a
    // command that was not found, and usually an empty `err`.
    _exit(127);
  }
  ProgramRun run;
  int status = 0;
  // Returning here leaves the status at -1 and both texts empty, which the tests that expect a
  // definite exit code report as a failure.
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // The files are read after waitpid has returned, so the child has finished writing to them.
  run.out = ReadFileBytes(outPath);
  run.err = ReadFileBytes(errPath);
  return run;
}

// Puts the tool's path in front of `args` and runs it. The default folder holds the example
// scripts, which is why tests can name "showcase.jsonl" without a path; tests that write their own
// script pass the folder it lies in.
ProgramRun Replay(const std::vector<std::string>& args, const std::string& folder = OOXML_EXAMPLES_DIR,
           const std::vector<std::string>& env = {}) {
  std::vector<std::string> command{OOXML_REPLAY_TOOL};
  command.insert(command.end(), args.begin(), args.end());
  return RunProgram(command, folder, env);
}

// The line that opens a section, which content calls need first.
const std::string kSection = "{\"call\": \"AddSection\", \"format\": {\"pageWidth\": 12240, \"pageHeight\": 15840}}\n";

// An empty folder of its own in the scratch folder.
std::string NewFolder(const std::string& name) {
  // create_directories accepts a folder that already exists and keeps what is in it, so a test
  // needs a name that no other test uses.
  const std::string folder = ScratchPath(name);
  fs::create_directories(folder);
  return folder;
}

// The line expected on standard output after a successful replay, such as "out.docx: 5120 bytes".
// The path must be spelled as it was given to the tool. file_size throws when the file is missing,
// so check the exit status first.
std::string SuccessLine(const std::string& path) {
  return path + ": " + std::to_string(fs::file_size(path)) + " bytes\n";
}

// docProps/core.xml without the times it was created and modified.
std::string WithoutTimes(std::string core) {
  // The names are searched for without a closing ">" because the start tags may carry attributes.
  for (const std::string element : {"<dcterms:created", "<dcterms:modified"}) {
    const size_t start = core.find(element);
    // An absent element is skipped rather than reported. If just one of two packages lacks it, the
    // texts still differ and the comparison fails.
    if (start == std::string::npos) continue;
    // Only the text between the tags goes: `<dcterms:created a="b">T</dcterms:created>` becomes
    // `<dcterms:created a="b"></dcterms:created>`. Tags and attributes stay and are still
    // compared.
    const size_t text = core.find('>', start) + 1, end = core.find('<', text);
    core.erase(text, end - text);
  }
  // Everything else in the part, the other properties included, is returned unchanged.
  return core;
}

// Both packages hold the same parts, in the same order, byte for byte, but
// the two timestamps of the core properties.
void ExpectSameParts(const std::string& expectedPath, const std::string& actualPath) {
  const Docx expected = Docx::Read(expectedPath), actual = Docx::Read(actualPath);
  // The loop below looks up each name in both packages, so it needs equal lists. This assertion
  // ends only this helper on a mismatch; the calling test is marked as failed but carries on.
  ASSERT_EQ(expected.Names(), actual.Names());
  for (const std::string& name : expected.Names()) {
    // The two packages may come from runs at different moments, so this part can't be compared as
    // it stands.
    if (name == "docProps/core.xml")
      EXPECT_EQ(WithoutTimes(expected.Raw(name)), WithoutTimes(actual.Raw(name))) << name;
    else
      EXPECT_EQ(expected.Raw(name), actual.Raw(name)) << name;
  }
}

// The examples, with words of their body text.
struct Example {
  // Serves as the stem of the script's file name and as the name of the test case, so it may hold
  // only letters, digits and underscores, as GoogleTest requires.
  std::string name;
  // Searched for in the raw XML of word/document.xml. A phrase must therefore be written as it is
  // escaped there ("&amp;" for an ampersand) and must lie unbroken within one stretch of text.
  std::vector<std::string> words;
};
// Adding an entry adds a test case. The table stands above the instantiation that reads it because
// both are set up in the order in which they appear.
const std::vector<Example> kExamples = {
    {"showcase", {"Showcase of every call", "the project page", "First numbered item", "AddTableRow"}},
    {"newsletter", {"The Riverside Courier", "Mill Lane bridge reopens", "Autumn clean-up"}},
    {"letter", {"Dear Ms Whitfield,", "Balustrade with square spindles", "Yours sincerely,"}},
    {"form", {"Membership application", "Full name", "Send me the newsletter by email"}},
    {"minutes", {"Appendix: attendance"}},
    {"contents", {"Contents", "2.2 Costs &amp; benefits", "Back to the contents"}},
};

// GoogleTest finds this function because it shares the namespace of Example. Without it, a failure
// message would show the parameter as a dump of raw bytes.
void PrintTo(const Example& example, std::ostream* out) { *out << example.name; }

// Holds no state of its own; it only gives the test body access to one Example through GetParam.
class ReplayExample : public testing::TestWithParam<Example> {};

TEST_P(ReplayExample, WritesThePackageAndSaysWhere) {
  const Example& example = GetParam();
  const std::string out = OutputPath("replay-" + example.name + ".docx");
  const ProgramRun run = Replay({example.name + ".jsonl", "-o", out});
  // An assertion rather than an expectation, since the lines below open the package and measure
  // its size, which makes sense only after a successful run.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, SuccessLine(out));
  EXPECT_EQ(run.err, "");
  const std::string document = Docx::Read(out).Raw("word/document.xml");
  for (const std::string& word : example.words) EXPECT_NE(document.find(word), std::string::npos) << word;
  // A finished package must not leave a sibling with the ".partial" suffix next to it.
  EXPECT_FALSE(fs::exists(out + ".partial"));
}

INSTANTIATE_TEST_SUITE_P(Examples, ReplayExample, testing::ValuesIn(kExamples),
                         [](const auto& info) { return info.param.name; });

// The minutes show a page break and a two-level list.
TEST(Replay, MinutesHaveAPageBreakAndATwoLevelList) {
  // The minutes case of ReplayExample writes the same path. Both tests replay the script before
  // they read the package, so neither relies on the other having run.
  const std::string out = OutputPath("replay-minutes.docx");
  const ProgramRun run = Replay({"minutes.jsonl", "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  const XmlPart document = Docx::Read(out).Xml("word/document.xml");
  // The break is expected as a property of the heading's own paragraph, not as a break character
  // in a run, and the heading must be the whole text of a run.
  EXPECT_EQ(document.Count("//w:p[w:pPr/w:pageBreakBefore][w:r/w:t='Appendix: attendance']"), 1);
  // List levels count from zero, so these are six items on the outer level and, below, eight on
  // the inner one. The numbers follow the contents of minutes.jsonl and change with them.
  EXPECT_EQ(document.Count("//w:p[w:pPr/w:numPr/w:ilvl/@w:val='0']"), 6);
  EXPECT_EQ(document.Count("//w:p[w:pPr/w:numPr/w:ilvl/@w:val='1']"), 8);
}

// The two runs may fall into different seconds, so the packages are compared part by part without
// their timestamps instead of as whole files.
TEST(Replay, MemoryModeWritesTheSamePackageAsFileMode) {
  const std::string file = OutputPath("replay-showcase-file.docx");
  const std::string memory = OutputPath("replay-showcase-memory.docx");
  ASSERT_EQ(Replay({"showcase.jsonl", "-o", file}).status, 0);
  const ProgramRun run = Replay({"showcase.jsonl", "-o", memory, "--memory"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The success line has the same form in memory mode, and its size is that of the file on disk.
  EXPECT_EQ(run.out, SuccessLine(memory));
  ExpectSameParts(file, memory);
}

// Two runs a second or more apart, as a build runs them twice.
TEST(Replay, RunsWithSourceDateEpochGiveIdenticalFiles) {
  // Seconds since 1970: 1700000000 is 19675 whole days and 80000 seconds, which is 2023-11-14 at
  // 22:13:20 UTC, the time looked for in the core properties below.
  const std::vector<std::string> epoch{"SOURCE_DATE_EPOCH=1700000000"};
  const std::string first = ScratchPath("replay-showcase-epoch-1.docx");
  const std::string second = ScratchPath("replay-showcase-epoch-2.docx");
  ASSERT_EQ(Replay({"showcase.jsonl", "-o", first}, OOXML_EXAMPLES_DIR, epoch).status, 0);
  // Lets the clock move on by a second, so a current time written to the package in place of the
  // given one would show up as a difference.
  sleep(1);
  // The second run also switches to memory mode, so the test demands identical files across the
  // two modes as well as across time.
  ASSERT_EQ(Replay({"showcase.jsonl", "-o", second, "--memory"}, OOXML_EXAMPLES_DIR, epoch).status, 0);
  // Compares whole files, the ZIP headers included, which ExpectSameParts does not look at.
  EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
  // Equal files alone would not show that the variable was used; this finds its value in the
  // package.
  EXPECT_NE(Docx::Read(first).Raw("docProps/core.xml").find("2023-11-14T22:13:20Z"), std::string::npos);
}

// The script's relative path is resolved from the folder the tool runs in. The expected line is
// built by hand because the tool prints the short name while the test needs the full path to
// measure the file.
TEST(Replay, ScriptPathIsTheOutputWithoutDashO) {
  const std::string folder = NewFolder("own-path");
  WriteFileBytes(folder + "/s.jsonl",
                 "{\"call\": \"CreateOOXMLDocument\", \"path\": \"named.docx\"}\n"
                 "{\"call\": \"AddSection\", \"format\": {\"pageWidth\": 12240, \"pageHeight\": 15840}}\n");
  const ProgramRun run = Replay({"s.jsonl"}, folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "named.docx: " + std::to_string(fs::file_size(folder + "/named.docx")) + " bytes\n");
}

// With OOXMLWRITER_DIAGNOSTICS naming a file, each piece of content the
// library drops or moves gives one line: the call's number, the call, what
// happened and why.
// What the library reports when ooxml-replay runs with `arguments` in
// `folder`, the diagnostics going to a log there.
std::string DiagnosticsOfReplay(const std::string& folder, const std::vector<std::string>& arguments) {
  // The log goes to the test's own folder, so reports from different tests don't mix.
  const std::string log = folder + "/diagnostics.log";
  const ProgramRun run = Replay(arguments, folder, {"OOXMLWRITER_DIAGNOSTICS=" + log});
  EXPECT_EQ(run.status, 0) << run.err;
  // A failed replay has already been recorded above. The empty string then makes the caller's
  // comparison fail too, as both callers expect text.
  return run.status == 0 ? ReadFileBytes(log) : std::string();
}

// Also covers what must stay silent: closing an element that was itself dropped gives no line. The
// paragraph of call 7 is dropped, and its ExitParagraph, call 8, goes unreported. The same holds
// for the stream of call 28, whose picture was dropped by call 27.
TEST(Diagnostics, OneLineForEachDroppedOrMovedPiece) {
  const std::string folder = NewFolder("diagnostics");
  const std::string png = "iVBORw0KGgo=";
  // The script opens with CreateOOXMLDocument and ends with GenerateOOXMLDocument, so call N is
  // line N. Inserting or removing a line shifts the numbers of the later reports.
  WriteFileBytes(folder + "/d.jsonl",
                 "{\"call\": \"CreateOOXMLDocument\", \"path\": \"d.docx\"}\n"
                 "{\"call\": \"AddParagraph\"}\n"
                 "{\"call\": \"ExitParagraph\"}\n"
                 "{\"call\": \"AddTextRun\", \"text\": \"x\", \"charFormat\": {}}\n"
                 "{\"call\": \"ExitParagraph\"}\n"
                 "{\"call\": \"AddTable\", \"table\": {\"justification\": -1}}\n"
                 "{\"call\": \"AddParagraph\"}\n"
                 "{\"call\": \"ExitParagraph\"}\n"
                 "{\"call\": \"ExitTable\"}\n"
                 "{\"call\": \"AddPicture\", \"picture\": {\"paragraphFormat\": {}}}\n"
                 "{\"call\": \"AddParagraph\"}\n"
                 "{\"call\": \"ExitParagraph\"}\n"
                 "{\"call\": \"AddPictureStream\", \"base64\": \"" + png + "\", \"format\": \"png\"}\n"
                 "{\"call\": \"ExitCell\"}\n"
                 "{\"call\": \"AddHyperLink\", \"format\": {\"url\": \"https://example.com/\"}}\n"
                 "{\"call\": \"AddHeader\"}\n"
                 "{\"call\": \"AddParagraph\", \"format\": {\"styleId\": 9}}\n"
                 "{\"call\": \"AddTextRun\", \"text\": \"link\", \"charFormat\": {}, \"inHyperlink\": true}\n"
                 "{\"call\": \"ExitParagraph\"}\n"
                 "{\"call\": \"ExitHeader\"}\n"
                 "{\"call\": \"ExitHeader\"}\n"
                 "{\"call\": \"AddTableRow\", \"row\": {}}\n"
                 "{\"call\": \"AddFieldCode\", \"kind\": 0, \"charFormat\": {}}\n"
                 "{\"call\": \"AddFormObjectBegin\", \"range\": {\"kind\": 57}}\n"
                 "{\"call\": \"SetNewLine\"}\n"
                 "{\"call\": \"AddParagraph\"}\n"
                 "{\"call\": \"AddPicture\", \"picture\": {\"paragraphFormat\": {}}}\n"
                 "{\"call\": \"AddPictureStream\"}\n"
                 "{\"call\": \"ExitParagraph\"}\n"
                 "{\"call\": \"AddTextBox\", \"box\": {}}\n"
                 "{\"call\": \"AddIrregularPicture\", \"picture\": {\"bounds\": {\"right\": 720, "
                 "\"bottom\": 720}, \"bands\": [{\"right\": 720, \"bottom\": 720}], \"polygonFactorX\": 1, "
                 "\"polygonDivisorX\": 1, \"polygonFactorY\": 1, \"polygonDivisorY\": 1}}\n"
                 "{\"call\": \"AddPictureStream\", \"base64\": \"" + png + "\", \"format\": \"png\"}\n"
                 "{\"call\": \"AddTextBoxFinished\"}\n"
                 "{\"call\": \"AddTextBoxFinished\"}\n"
                 "{\"call\": \"ExitFooter\"}\n"
                 "{\"call\": \"ExitTable\"}\n"
                 "{\"call\": \"GenerateOOXMLDocument\"}\n");
  // The whole log is compared, so an extra line fails the test as much as a missing one. The
  // missing style of call 17 is reported only at call 37, when the document is generated, since a
  // style could still have been registered until then.
  EXPECT_EQ(DiagnosticsOfReplay(folder, {"d.jsonl"}),
            "call 2 AddParagraph: paragraph: placed in a default section (no AddSection came before it)\n"
            "call 4 AddTextRun: text run dropped: no paragraph is open (the top is a section)\n"
            "call 5 ExitParagraph: nothing closed: no paragraph is open (the top is a section)\n"
            "call 7 AddParagraph: paragraph dropped: no container takes it (the top is a table)\n"
            "call 11 AddParagraph: picture abandoned: its image bytes never came; nothing is written for it\n"
            "call 13 AddPictureStream: image bytes dropped: no picture waits for them (the top is a section)\n"
            "call 14 ExitCell: nothing closed: no table cell is open (the top is a section)\n"
            "call 18 AddTextRun: hyperlink registered again: its text landed in another part than the link "
            "(hhId1)\n"
            "call 21 ExitHeader: nothing closed: no header is open (the top is a section)\n"
            "call 22 AddTableRow: table row dropped: no table is open (the top is a section)\n"
            "call 23 AddFieldCode: field dropped: no paragraph is open (the top is a section)\n"
            "call 24 AddFormObjectBegin: form object dropped: no paragraph is open (the top is a section)\n"
            "call 25 SetNewLine: line break dropped: no paragraph is open (the top is a section)\n"
            "call 27 AddPicture: picture dropped: no container takes it (the top is a paragraph)\n"
            "call 31 AddIrregularPicture: text box replaced: a floating picture came while it was open\n"
            "call 34 AddTextBoxFinished: nothing closed: no text box is open (the top is a section)\n"
            "call 35 ExitFooter: nothing closed: no footer is open (the top is a section)\n"
            "call 36 ExitTable: nothing closed: no table is open (the top is a section)\n"
            "call 37 GenerateOOXMLDocument: style reference to nothing: no AddParaStyle registered the "
            "paragraph style (number 9)\n");
  // Off without the variable: nothing is written anywhere.
  EXPECT_EQ(Replay({"d.jsonl"}, folder).err, "");
}

// Links and bookmarks are partly judged on the spot and partly at the end: an empty name is
// reported at its own call, while a link to "missing" has to wait until no more bookmarks can
// come.
TEST(Diagnostics, BookmarksAndLinksThatGoNowhere) {
  const std::string folder = NewFolder("diagnostics-bookmarks");
  WriteFileBytes(folder + "/b.jsonl",
                 kSection +
                 "{\"call\": \"AddBookmark\", \"name\": \"\"}\n"
                 "{\"call\": \"AddParagraph\"}\n"
                 "{\"call\": \"AddHyperLink\", \"format\": {\"url\": \"#\"}}\n"
                 "{\"call\": \"AddTable\", \"table\": {\"justification\": -1}}\n"
                 "{\"call\": \"AddBookmark\", \"name\": \"in a dropped table\"}\n"
                 "{\"call\": \"ExitTable\"}\n"
                 "{\"call\": \"AddHyperLink\", \"format\": {\"url\": \"#missing\"}}\n"
                 "{\"call\": \"AddTextRun\", \"text\": \"link\", \"charFormat\": {}, \"inHyperlink\": true}\n"
                 "{\"call\": \"ExitParagraph\"}\n"
                 "{\"call\": \"AddBookmark\", \"name\": \"after the text\"}\n");
  EXPECT_EQ(DiagnosticsOfReplay(folder, {"b.jsonl", "-o", "b.docx"}),
            "call 3 AddBookmark: bookmark dropped: its name is null or empty\n"
            "call 5 AddHyperLink: hyperlink leads nowhere: its url is \"#\" without a name: the runs are "
            "written without a link\n"
            "call 6 AddTable: table dropped: no container takes it (the top is a paragraph)\n"
            "call 7 AddBookmark: bookmark placed outside: it was given inside an element the document "
            "dropped (the top is a dropped element: a table)\n"
            "call 13 GenerateOOXMLDocument: bookmark placed at the end: no paragraph of the host's came "
            "after it (after_the_text)\n"
            "call 13 GenerateOOXMLDocument: link leads nowhere: no bookmark of its name was given (missing)\n");
}

// The library records the calls of a host; replaying the record makes the
// same package. Each document of the process has a trace file of its own.
TEST(Trace, OfTheExampleHostReplaysToTheSamePackages) {
  const std::string folder = NewFolder("host-trace");
  const std::string first = OutputPath("trace-memo-host-1.docx"), second = OutputPath("trace-memo-host-2.docx");
  // One process writes both documents with one trace setting. The first trace takes the name as
  // given, the second gets "-2" before the extension, and their picture files follow the same
  // pattern.
  const ProgramRun host =
      RunProgram({OOXML_MEMO_HOST, first, second}, folder, {"OOXMLWRITER_TRACE=" + folder + "/memo.jsonl"});
  ASSERT_EQ(host.status, 0) << host.err;
  // The first tuple fixes the element type for the whole list, which is why the second can be
  // written with bare braces.
  for (const auto& [trace, original, picture] :
       {std::tuple{"memo.jsonl", first, "memo-picture-1.png"}, {"memo-2.jsonl", second, "memo-2-picture-1.png"}}) {
    SCOPED_TRACE(trace);
    const std::string lines = ReadFileBytes(folder + "/" + trace);
    // rfind with position 0 tests for a prefix. Traces are written without spaces after colons and
    // commas, unlike the hand-written scripts, so these texts must not be reformatted.
    EXPECT_EQ(lines.rfind("{\"call\":\"CreateOOXMLDocument\",\"path\":\"" + original + "\"}\n", 0), 0u) << lines;
    // The trace refers to the image by file name and length instead of holding its bytes. The name
    // is relative, so the replay below has to run in the folder of the trace.
    EXPECT_NE(lines.find("{\"call\":\"AddPictureStream\",\"file\":\"" + std::string(picture) +
                         "\",\"length\":81,\"format\":\"png\"}\n"),
              std::string::npos);
    // The record must run to the end of the document; a trace cut short could not be expected to
    // give the same package.
    EXPECT_TRUE(lines.ends_with("{\"call\":\"GenerateOOXMLDocument\"}\n")) << lines;
    // The trace's first line names the original as its output. Without -o the replay would write
    // over that file, and the comparison would then be of the package with itself.
    const std::string replayed = OutputPath(std::string("replayed-") + trace + ".docx");
    const ProgramRun run = Replay({trace, "-o", replayed}, folder);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectSameParts(original, replayed);
  }
}

// The showcase holds every call: its trace carries every record through
// both directions of their JSON form.
TEST(Trace, OfTheShowcaseReplaysToTheSamePackage) {
  const std::string folder = NewFolder("showcase-trace");
  const std::string original = OutputPath("trace-showcase.docx");
  // Script and trace share the name showcase.jsonl but lie in different folders: this run reads
  // the example and records into `folder`, and the next run reads the recording.
  const ProgramRun first = Replay({"showcase.jsonl", "-o", original}, OOXML_EXAMPLES_DIR,
                           {"OOXMLWRITER_TRACE=" + folder + "/showcase.jsonl"});
  ASSERT_EQ(first.status, 0) << first.err;
  const ProgramRun second = Replay({"showcase.jsonl", "-o", OutputPath("trace-showcase-replayed.docx")}, folder);
  ASSERT_EQ(second.status, 0) << second.err;
  ExpectSameParts(original, OutputPath("trace-showcase-replayed.docx"));
}

// Every example of the script format's documentation replays.
TEST(ScriptFormatDocumentation, EveryExampleReplays) {
  const std::string text = ReadFileBytes(std::string(OOXML_EXAMPLES_DIR) + "/../docs/script-format.md");
  int examples = 0;
  const std::string fence = "```jsonl\n";
  // Each round moves past one opening fence and searches on from there. A closing fence does not
  // match, because it lacks the word "jsonl".
  for (size_t start = text.find(fence); start != std::string::npos; start = text.find(fence, start)) {
    start += fence.size();
    // If the closing fence is missing, `end` is npos and the example runs to the end of the text.
    const size_t end = text.find("```", start);
    const std::string lines = text.substr(start, end - start);
    SCOPED_TRACE(lines);
    const std::string folder = NewFolder("documented-" + std::to_string(++examples));
    // Lets an example name chart.png as a picture beside the script. copy_file throws when the
    // target already exists, so the folder must not hold one yet.
    fs::copy_file(std::string(OOXML_EXAMPLES_DIR) + "/chart.png", folder + "/chart.png");
    // CreateOOXMLDocument has to be a script's first call, so an example that begins with it can't
    // have the section line put in front. For the others the added line moves line numbers in
    // error messages up by one.
    const bool opens = lines.starts_with("{\"call\": \"CreateOOXMLDocument\"");
    WriteFileBytes(folder + "/example.jsonl", opens ? lines : kSection + lines);
    const ProgramRun run = Replay({"example.jsonl", "-o", "example.docx"}, folder);
    EXPECT_EQ(run.status, 0) << run.err;
  }
  // Guards against a loop that finds nothing, for instance after the fences are written
  // differently, and would otherwise pass without having replayed anything.
  EXPECT_GT(examples, 20);
}

// ---- Mistakes --------------------------------------------------------------

struct Mistake {
  // Used for the test case, its folder, the script and the output. It also appears in the expected
  // messages, so a renamed case needs its message changed too.
  std::string name;
  std::string script;               // written as NAME.jsonl
  std::vector<std::string> options; // after "NAME.jsonl -o NAME.docx"
  // In these cases 2 stands for a script the tool rejects, 3 for a call that the library fails,
  // and 4 for an output that can't be created.
  int status;
  std::string message;              // the whole of standard error
};

const std::vector<Mistake> kMistakes = {
    {"Malformed", kSection + "{\"call\": \"AddParagraph\"\n", {}, 2,
     "Malformed.jsonl:2: malformed line (column 24): syntax error while parsing object - unexpected end of "
     "input; expected '}'\n"},
    {"NotAnObject", "[1]\n", {}, 2, "NotAnObject.jsonl:1: a line is a JSON object such as {\"call\": \"AddParagraph\"}\n"},
    {"UnknownCall", "\n# a comment\n{\"call\": \"AddTxtRun\"}\n", {}, 2,
     "UnknownCall.jsonl:3: unknown call \"AddTxtRun\"; valid calls: CreateOOXMLDocument, "
     "GenerateOOXMLDocument, AddSection, SetEndSection, SetPageColor, AddHeader, ExitHeader, AddFooter, "
     "ExitFooter, SetHeaderEvenOdd, AddParagraph, ExitParagraph, SetNewLine, AddTextRun, AddFieldCode, "
     "AddHyperLink, AddBookmark, AddParaStyle, AddCharStyle, AddDocInfo, AddTable, AddTableRow, ExitCell, "
     "ExitTable, AddPicture, AddIrregularPicture, AddPictureStream, AddTextBox, AddTextBoxFinished, "
     "AddRuleLine, AddFormObjectBegin, AddFormObjectEnd\n"},
    {"UnknownArgument", "{\"call\": \"ExitTable\", \"space\": 20}\n", {}, 2,
     "UnknownArgument.jsonl:1: unknown argument \"space\" of ExitTable; valid arguments: spaceAfter\n"},
    {"UnknownField", "{\"call\": \"SetPageColor\", \"format\": {\"colour\": 255}}\n", {}, 2,
     "UnknownField.jsonl:1: format: unknown field \"colour\" of _PAGECOLORFORMAT; valid fields: color, "
     "opacity\n"},
    {"NestedUnknownField", "{\"call\": \"AddTableRow\", \"row\": {\"cells\": [{}, {\"widht\": 1}]}}\n", {}, 2,
     "NestedUnknownField.jsonl:1: row.cells[1]: unknown field \"widht\" of _TABLECELLFORMAT; valid fields: "
     "startRow, firstColumn, lastColumn, startColumn, width, verticalAlign, topStyle, topWidth, topColor, "
     "bottomStyle, bottomWidth, bottomColor, leftStyle, leftWidth, leftColor, rightStyle, rightWidth, "
     "rightColor, shadingColor, mergeStart, mergeContinue, textDirection\n"},
    {"WrongType", "{\"call\": \"AddTextRun\", \"charFormat\": {\"fontSize\": true}}\n", {}, 2,
     "WrongType.jsonl:1: charFormat.fontSize: expected an integer, got a boolean\n"},
    {"WrongTypeOfArgument", "{\"call\": \"AddTextRun\", \"inHyperlink\": 1}\n", {}, 2,
     "WrongTypeOfArgument.jsonl:1: inHyperlink: expected true or false, got a number\n"},
    {"OutOfRangeByte", "{\"call\": \"AddTextRun\", \"charFormat\": {\"panoseValid\": 256}}\n", {}, 2,
     "OutOfRangeByte.jsonl:1: charFormat.panoseValid: 256 is out of range for uint8_t (0 to 255)\n"},
    {"OutOfRangeUnsigned", "{\"call\": \"AddTextRun\", \"charFormat\": {\"color\": -1}}\n", {}, 2,
     "OutOfRangeUnsigned.jsonl:1: charFormat.color: -1 is out of range for uint32_t (0 to 4294967295)\n"},
    {"OutOfRangeSigned", "{\"call\": \"ExitTable\", \"spaceAfter\": \"0x80000000\"}\n", {}, 2,
     "OutOfRangeSigned.jsonl:1: spaceAfter: 0x80000000 is out of range for int32_t (-2147483648 to "
     "2147483647)\n"},
    {"TextTooLong", "{\"call\": \"AddParagraph\", \"format\": {\"numberPrefix\": \"(((((\"}}\n", {}, 2,
     "TextTooLong.jsonl:1: format.numberPrefix: \"(((((\" has 5 UTF-16 units; it holds at most 4\n"},
    {"CountBeyondArray", "{\"call\": \"AddParagraph\", \"format\": {\"tabCount\": 2, \"tabStops\": [{}]}}\n",
     {}, 2, "CountBeyondArray.jsonl:1: format: tabCount is 2 but tabStops has 1 entry\n"},
    {"UnknownName", "{\"call\": \"AddHeader\", \"where\": \"odd\"}\n", {}, 2,
     "UnknownName.jsonl:1: where: unknown name \"odd\"; valid names: default, first, even (or a number)\n"},
    {"MissingPicture", "{\"call\": \"AddPictureStream\", \"file\": \"missing.png\", \"format\": \"png\"}\n", {}, 2,
     "MissingPicture.jsonl:1: file: cannot read \"missing.png\": No such file or directory\n"},
    {"BadBase64", "{\"call\": \"AddPictureStream\", \"base64\": \"iVBO*w0K\"}\n", {}, 2,
     "BadBase64.jsonl:1: base64: not base64: character 5 is '*'\n"},
    {"CreateNotFirst", kSection + "{\"call\": \"CreateOOXMLDocument\", \"path\": \"x.docx\"}\n", {}, 2,
     "CreateNotFirst.jsonl:2: CreateOOXMLDocument must be the first call\n"},
    {"CallAfterGenerate", kSection + "{\"call\": \"GenerateOOXMLDocument\"}\n{\"call\": \"SetEndSection\"}\n",
     {}, 2, "CallAfterGenerate.jsonl:3: SetEndSection after GenerateOOXMLDocument: a script makes one document\n"},
    {"FailingCall", kSection + "{\"call\": \"AddSection\"}\n", {}, 3,
     "FailingCall.jsonl:2: AddSection failed (ZANERR 0x8004DA14: AddSection: a section needs its format); "
     "the document was discarded\n"},
    {"FailingStyleCall", "{\"call\": \"AddParaStyle\", \"number\": 1, \"name\": \"Normal\"}\n", {}, 3,
     "FailingStyleCall.jsonl:1: AddParaStyle failed (ZANERR 0x8004DA14: AddParaStyle: a paragraph style "
     "needs a paragraph format); the document was discarded\n"},
    {"UncreatableOutput", kSection, {"-o", "no-such-folder/out.docx"}, 4,
     "UncreatableOutput.jsonl:1: CreateOOXMLDocument returned false: cannot create "
     "\"no-such-folder/out.docx\": No such file or directory\n"},
};

// Keeps failure messages down to the case's name; see the overload for Example.
void PrintTo(const Mistake& mistake, std::ostream* out) { *out << mistake.name; }

class ReplayMistake : public testing::TestWithParam<Mistake> {};

// Compares standard error as a whole, so any change to the wording of a message has to be made in
// the table as well.
TEST_P(ReplayMistake, IsReportedAndLeavesNoOutput) {
  const Mistake& mistake = GetParam();
  const std::string folder = NewFolder("mistake-" + mistake.name);
  WriteFileBytes(folder + "/" + mistake.name + ".jsonl", mistake.script);
  // An earlier package of the same name survives a failed replay.
  const std::string out = folder + "/" + mistake.name + ".docx";
  WriteFileBytes(out, "earlier");
  std::vector<std::string> args{mistake.name + ".jsonl", "-o", mistake.name + ".docx"};
  // The extra options come after the default -o, which is what lets a case replace the output
  // path.
  args.insert(args.end(), mistake.options.begin(), mistake.options.end());
  const ProgramRun run = Replay(args, folder);
  EXPECT_EQ(run.status, mistake.status);
  EXPECT_EQ(run.err, mistake.message);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFileBytes(out), "earlier");
  // Looks at everything left in the folder instead of at one expected name, so a temporary file is
  // noticed whatever it is called.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == mistake.name + ".jsonl" || name == mistake.name + ".docx") << name << " left behind";
  }
}

INSTANTIATE_TEST_SUITE_P(Mistakes, ReplayMistake, testing::ValuesIn(kMistakes),
                         [](const auto& info) { return info.param.name; });

// A package larger than the memory block: GenerateOOXMLDocument returns
// false and the tool says what to change.
TEST(ReplayMistakeOfOutput, MemoryBlockTooSmall) {
  const std::string folder = NewFolder("memory-too-small");
  // Two mebibytes of text that does not compress below one.
  std::string text;
  // A fixed seed makes the text the same on every run, so the outcome does not depend on chance.
  uint32_t state = 12345;
  // The shift binds tighter than the comparison: the loop runs 2 * 2^20 = 2097152 times and adds
  // one character each time.
  for (int i = 0; i < 2 << 20; ++i) {
    // The product wraps modulo 2^32, which is well defined for unsigned numbers. The first step
    // gives 3554416254.
    state = state * 1103515245u + 12345u;
    // Gives one of 90 characters from '!' to 'z'. In the first step the upper half of the state is
    // 54236, its remainder by 90 is 56, and '!' + 56 is 'Y'. At about 6.5 bits of information per
    // character, the text can't shrink much below 1.6 MiB.
    text += static_cast<char>('!' + (state >> 16) % 90);
    // A quote or a backslash would end or alter the JSON string that the text is placed in.
    if (text.back() == '"' || text.back() == '\\') text.back() = 'x';
  }
  WriteFileBytes(folder + "/big.jsonl",
                 kSection + "{\"call\": \"AddParagraph\"}\n{\"call\": \"AddTextRun\", \"text\": \"" + text +
                     "\", \"charFormat\": {}}\n");
  // The value counts units of 2^20 bytes despite the "GB" in the name, so 1 means a block of 1
  // MiB.
  const ProgramRun run = Replay({"big.jsonl", "-o", "big.docx", "--memory"}, folder,
                         {"OOXMLWRITER_SETTING_Global_MaxOOXMLMemFileSizeGB=1"});
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.err,
            "big.jsonl:3: GenerateOOXMLDocument (after the last line) returned false: the package (more "
            "than 1.0 MB) does not fit the memory block (1 MiB); raise the memory block setting "
            "Global.MaxOOXMLMemFileSizeGB (the variable OOXMLWRITER_SETTING_Global_MaxOOXMLMemFileSizeGB, "
            "units of 2^20 bytes); big.docx was not written\n");
  // The package must not appear on disk, not even cut short.
  EXPECT_FALSE(fs::exists(folder + "/big.docx"));
}

// kSection alone has no CreateOOXMLDocument line, and no -o is given, so neither source of an
// output path is there.
TEST(ReplayMistakeOfOutput, NoOutputNamed) {
  const std::string folder = NewFolder("no-output");
  WriteFileBytes(folder + "/s.jsonl", kSection);
  const ProgramRun run = Replay({"s.jsonl"}, folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "s.jsonl:1: no output: give -o OUT or start the script with a CreateOOXMLDocument line with a "
            "\"path\"\n");
}

TEST(ReplayCommandLine, UsageMistakesExitWithTwo) {
  // In turn: no script, two scripts, an unknown option, and -o without its value. Spelling out the
  // type of the first entry sets the type for the rest.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"a.jsonl", "b.jsonl"}, {"a.jsonl", "--fast"}, {"a.jsonl", "-o"}}) {
    const ProgramRun run = Replay(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage: ooxml-replay SCRIPT"), std::string::npos) << run.err;
  }
  // Help that was asked for goes to standard output with status 0, whereas the usage text after a
  // mistake goes to standard error.
  const ProgramRun help = Replay({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: ooxml-replay SCRIPT [-o OUT.docx] [--memory]\n", 0), 0u);
  // --help names where the script format is installed; --version gives the
  // tool's version and the loaded library's.
  EXPECT_NE(help.out.find("/docs/script-format.md"), std::string::npos) << help.out;
  // A path relative to a source folder would mean nothing to someone who runs the installed tool.
  EXPECT_EQ(help.out.find("see docs/"), std::string::npos) << help.out;
  // The first line is checked against the version macro this test was compiled with, the second
  // against what the library loaded by the test reports at run time.
  const ProgramRun version = Replay({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("ooxml-replay ") + OOXMLWRITER_VERSION_STRING + "\nlibooxmlwriter " +
                             OOXMLVersion() + "\n");
  // With no script to point into, the message starts with the tool's name instead of a file and
  // line number.
  const ProgramRun missing = Replay({"missing.jsonl", "-o", "x.docx"}, ScratchFolder());
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "ooxml-replay: cannot read missing.jsonl: No such file or directory\n");
}

}  // namespace

#endif
