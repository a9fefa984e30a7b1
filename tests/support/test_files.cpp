/*
 * Builds the paths tests write to and moves whole files between disk and byte strings. The folder
 * is created before its path is returned, so a caller can write there at once.
 */
#include "test_files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ooxml_test {

std::string KeptPath(const std::string& fileName) {
  std::filesystem::create_directories(OOXML_TEST_OUTPUT_DIR);
  return std::string(OOXML_TEST_OUTPUT_DIR) + "/" + fileName;
}

std::string TempPath(const std::string& fileName) {
  // Made once, on the first call; the process id keeps test programs running side by side apart.
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("ooxml-tests-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(path);
    return path;
  }();
  return (folder / fileName).string();
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Also catches a failed open, since the stream then stays in its failed state.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace ooxml_test
