// Where tests put files: kept packages go to the output folder, which the
// conformance check reads at the end; scratch files go to a temporary
// folder of their own.
#pragma once

#include <string>

namespace ooxml_test {

// OOXML_TEST_OUTPUT_DIR/name; the folder is made when missing.
std::string OutputPath(const std::string& name);

// A fresh, empty folder under the system's temporary folder, one per
// process; removed with its content when the process ends normally.
const std::string& ScratchFolder();
std::string ScratchPath(const std::string& name);
inline std::string KeptPath(const std::string& name) { return OutputPath(name); }
inline std::string TempPath(const std::string& name) { return ScratchPath(name); }

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace ooxml_test
