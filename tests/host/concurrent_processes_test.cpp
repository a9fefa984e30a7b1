// Eight processes writing eight documents each into one folder at the same
// time, as parallel conversion jobs do: every package is whole. The library
// keeps one document per process, so the processes share only the folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "docx.h"
#include "host_records.h"
#include "package_check.h"

using namespace ooxml_test;

namespace {

constexpr int kProcesses = 8, kDocuments = 8;

std::string DocumentPath(const std::string& folder, int process, int document) {
  // Every other document goes through memory mode and the default stream
  // service, which writes the file under the whole name.
  return folder + "/p" + std::to_string(process) + (document % 2 ? "*" : "_") + "d" +
         std::to_string(document) + ".docx";
}

// The text of document `document` of process `process`, so that a package
// holding another's content is caught.
std::string Mark(int process, int document) {
  return "process " + std::to_string(process) + " document " + std::to_string(document);
}

bool WriteDocument(const std::string& path, const std::string& mark) {
  if (!CreateOOXMLDocument(U16(path).c_str())) return false;
  _SECTIONFORMAT section = LetterPage();
  AddSection(&section);
  _CHARFORMAT text = TextFormat(0x1, u"Arial");
  const std::u16string line = U16(mark);
  for (int i = 0; i < 200; ++i) {
    AddParagraph(nullptr);
    AddTextRun(line.c_str(), &text, nullptr, 0, _LS_OBJID{}, false);
    ExitParagraph();
  }
  return GenerateOOXMLDocument();
}

TEST(ConcurrentProcesses, EightProcessesWriteIntoOneFolder) {
  const std::string folder = TempPath("concurrent");
  std::filesystem::create_directories(folder);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int failed = 0;
      for (int d = 0; d < kDocuments; ++d) failed += !WriteDocument(DocumentPath(folder, p, d), Mark(p, d));
      _exit(failed);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "process " << child << " status " << status;
  }
  for (int p = 0; p < kProcesses; ++p) {
    for (int d = 0; d < kDocuments; ++d) {
      const std::string path = DocumentPath(folder, p, d);
      const std::string bytes = ReadFileBytes(path);
      ASSERT_EQ(PackageFault(bytes), "") << path;
      const XmlPart document = Docx::FromBytes(bytes).Xml("word/document.xml");
      EXPECT_EQ(document.Count("//w:t[. = '" + Mark(p, d) + "']"), 200) << path;
      if (d == p % kDocuments) WriteFileBytes(OutputPath("concurrent_p" + std::to_string(p) + ".docx"), bytes);
    }
  }
  // The temporary files of file mode, one per document beside the others,
  // are all gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{}),
            kProcesses * kDocuments);
}

}  // namespace
