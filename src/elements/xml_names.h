// Element and attribute names interned in a part document's dictionary,
// found by the address of the name's string literal: a large part creates
// millions of nodes under a few dozen names, and a pointer look-up costs far
// less than hashing the name for the dictionary each time.
#pragma once

#include <libxml/tree.h>

namespace ooxml {

// `name` (a string literal) as the document's dictionary holds it; null when
// the document has no dictionary or the dictionary cannot take the name.
const xmlChar* InternedName(xmlDocPtr doc, const char* name);
// Releases the look-up table of the document, if it has one. Called just
// before the document is freed.
void ReleaseInternedNames(xmlDocPtr doc);

}  // namespace ooxml
