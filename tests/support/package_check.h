// The check that a package a test received can be used: what any reader
// needs before it looks at the content.
#pragma once

#include <string>

namespace ooxml_test {

// Empty when the bytes open with the independent ZIP reader (every entry
// inflated, its CRC-32 and sizes checked) and every XML part and
// relationship part is well-formed, namespace-well-formed XML; otherwise
// what is wrong.
std::string PackageFault(const std::string& bytes);

// Empty when `text` is well-formed, namespace-well-formed XML; otherwise
// the parser's first complaint.
std::string XmlFault(const std::string& text);

}  // namespace ooxml_test
