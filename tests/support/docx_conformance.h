// The cross references of a WordprocessingML package that no schema
// expresses, checked in process and fast enough to run on every package
// the call fuzzer gets: what readers need beyond well-formed parts.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ooxml_test {

// The package's faults, each "ITEM: what", in no particular order; empty
// when the package keeps every rule below. `items` maps ZIP item names to
// their data; every XML part must be well-formed (PackageFault).
//
// - every r:id, r:embed and r:link names a relationship of its own part's
//   relationships, of the type its element needs (w:hyperlink a hyperlink,
//   w:headerReference a header, a:blip r:embed an internal image, ...);
//   relationship ids are unique, internal targets name a part of the
//   package and external targets are URI references;
// - every w:numPr names a w:num of the numbering part, and its level is
//   one its abstract numbering defines;
// - w:pStyle, w:rStyle and w:tblStyle name a style of their type (a
//   w:pStyle that names no style at all is allowed: readers fall back to
//   the default paragraph style); style ids are unique, and w:basedOn,
//   w:link and w:next name existing styles;
// - every w:footnoteReference names a normal footnote;
// - wp:docPr ids are unique over the main document, headers, footers and
//   footnotes;
// - every w:tc, w:txbxContent and w:footnote holds a paragraph, and a
//   cell's last block is one;
// - tables nest at most 64 deep (the library flattens deeper ones).
std::vector<std::string> ConformanceFaults(const std::map<std::string, std::string>& items);

// Whether `target` is a URI reference (RFC 3986; non-ASCII bytes are
// allowed as in an IRI): no character outside the URI character set, "%"
// only before two hexadecimal digits, one "#" at most, "[" and "]" only in
// an authority, and no ":" in the first segment of a reference without a
// scheme.
bool IsUriReference(const std::string& target);

}  // namespace ooxml_test
