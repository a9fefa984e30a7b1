// Where tests put the packages they write: kept packages (which must pass the
// conformance checker) in the output folder, everything else in a temp folder.
#pragma once

#include <string>

namespace ooxml_test {

std::string KeptPath(const std::string& fileName);  // in OOXML_TEST_OUTPUT_DIR
std::string TempPath(const std::string& fileName);  // in a folder of this process
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace ooxml_test
