// Element and attribute names interned in a part document's dictionary,
// found by the address of the name's string literal: a large part creates
// millions of nodes under a few dozen names, and a pointer look-up costs far
// less than hashing the name for the dictionary each time.
#pragma once

#include <libxml/tree.h>

#include <cstddef>

namespace ooxml {

// `name` (a string literal) as the document's dictionary holds it; null when
// the document has no dictionary or the dictionary cannot take the name.
const xmlChar* InternedName(xmlDocPtr doc, const char* name);

// An attribute's name and value as the document's dictionary holds them;
// both null when the document has no dictionary or the dictionary cannot
// take them. The last value of each name is remembered: a value that
// repeats (w:val="22" run after run) is found without hashing it again.
struct InternedAttribute {
  const xmlChar* name = nullptr;
  const xmlChar* value = nullptr;
};
InternedAttribute InternAttribute(xmlDocPtr doc, const char* name, const char* value, std::size_t length);

// Releases the look-up table of the document, if it has one. Called just
// before the document is freed.
void ReleaseInternedNames(xmlDocPtr doc);

}  // namespace ooxml
