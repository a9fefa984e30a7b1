/*
 * Hands out paths in the output folder and in a scratch folder, and reads and writes whole files.
 * ScratchPath goes through ScratchFolder, so whichever is called first creates the folder, and
 * later calls share it.
 */
#include "test_paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ooxml_test {
namespace {

namespace fs = std::filesystem;

struct Scratch {
  std::string path;
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "ooxmlwriter-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable string, which afterwards holds
    // the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~Scratch() {
    // With an error_code a failed removal does not throw, which in a destructor would end the
    // process.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

}  // namespace

std::string OutputPath(const std::string& name) {
  fs::create_directories(OOXML_TEST_OUTPUT_DIR);
  return (fs::path(OOXML_TEST_OUTPUT_DIR) / name).string();
}

const std::string& ScratchFolder() {
  static const Scratch scratch;
  return scratch.path;
}

std::string ScratchPath(const std::string& name) { return (fs::path(ScratchFolder()) / name).string(); }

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
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace ooxml_test
