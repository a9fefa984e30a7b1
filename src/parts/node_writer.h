// The bytes of a libxml2 element subtree as a save context writes them for a
// UTF-8 document without formatting: start tags with their attributes, the
// short form of an empty element, text with the markup characters and CR
// escaped, attribute values with markup characters, quotes, tab, LF and CR
// escaped, and non-ASCII characters kept as UTF-8.
//
// The body of a large part is written block by block through this writer:
// it appends to one buffer of its own and hands the part stream large
// chunks, where the save context passes every name, value and bracket
// through its output buffer one at a time.
#pragma once

#include <libxml/tree.h>

#include <string>

namespace ooxml {

// Appends `node` (an element or a text node) and its subtree to `out` and
// returns true; returns false with `out` as it was when the subtree holds a
// node this writer does not write (comments, CDATA, entity references,
// namespace declarations, unescaped text, attributes with other than text
// content). A null node writes nothing.
bool AppendNodeXml(std::string& out, const xmlNode* node);

}  // namespace ooxml
