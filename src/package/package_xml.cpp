// The two kinds of package XML the writer makes itself: "[Content_Types].xml"
// and the relationship parts. Both are written on one line, without an XML
// declaration.
#include <algorithm>

#include "package/package_internal.h"

namespace ooxml {

namespace {

// Each XML text is built whole in a string and then written through a part stream as one ZIP
// entry. Content types come from the extension and part tables, relationship parts from the
// package's own list and then each part's. Nothing here returns a failure: stream errors end up in
// the package's error code.
constexpr const char kContentTypesStart[] =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">";
constexpr const char kRelationshipsStart[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";

// Writes text as the whole content of an entry.
void WriteEntry(Package& package, const char* name, bool forRelationships, const std::string& text) {
  PartStream* stream = PackageOpenPartStream(&package, name, forRelationships);
  const char* bytes = text.data();
  size_t left = text.size();
  while (left > 0 && stream) {
    // PartStreamWrite takes a 32-bit length, so a text of 2.5 GiB goes out as 1, 1 and 0.5 GiB.
    uint32_t chunk = static_cast<uint32_t>(std::min<size_t>(left, 1u << 30));
    PartStreamWrite(stream, bytes, chunk);
    bytes += chunk;
    left -= chunk;
  }
  // Reached with a null stream too, when the open failed; the close accepts that.
  PartStreamClose(stream);
}

void AppendRelationship(std::string& out, const Package& package, const char* source,
                        const Relationship& relationship) {
  out += "<Relationship Id=\"";
  AppendEscaped(out, package.idPrefixes[IdPrefixIndex(relationship.packedId)].c_str());
  const uint32_t number = IdNumber(relationship.packedId);
  // The number 0 is a real one and is written; only the marker value leaves the prefix standing
  // alone.
  if (number != kRelationshipNoNumber) out += std::to_string(number);
  out += "\" Type=\"";
  AppendEscaped(out, relationship.type);
  if (relationship.external) {
    out += "\" TargetMode=\"External\" Target=\"";
    AppendEscaped(out, relationship.target);
  } else {
    out += "\" Target=\"";
    AppendEscaped(out, RelativeTarget(source, relationship.target).c_str());
  }
  out += "\"/>";
}

void WriteRelationshipPart(Package& package, const char* source,
                           const std::vector<Relationship>& relationships) {
  std::string text = kRelationshipsStart;
  for (const Relationship& relationship : relationships)
    AppendRelationship(text, package, source, relationship);
  text += "</Relationships>";
  WriteEntry(package, source, true, text);
}

}  // namespace

// Works byte by byte, so UTF-8 sequences pass through unchanged. The text must not be null.
void AppendEscaped(std::string& out, const char* text) {
  for (const char* p = text; *p; ++p) {
    switch (*p) {
      case '"': out += "&quot;"; break;
      case '&': out += "&amp;"; break;
      case '\'': out += "&apos;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += *p;
    }
  }
}

// From "word/charts/chart1.xml" to "word/media/image1.png" the shared "word/" is skipped,
// "charts/" gives one "../", and the result is "../media/image1.png". An empty source returns the
// target unchanged.
std::string RelativeTarget(const char* source, const char* target) {
  // Skip the leading folders the two names share.
  const char* s = source;
  const char* t = target;
  for (;;) {
    const char* sourceSlash = std::strchr(s, '/');
    const char* targetSlash = std::strchr(t, '/');
    // Only whole folder names match: "word" and "words" already differ in length, which also keeps
    // memcmp inside both strings. A last segment without a slash is a file name and ends the
    // search.
    if (!sourceSlash || !targetSlash || sourceSlash - s != targetSlash - t ||
        std::memcmp(s, t, static_cast<size_t>(sourceSlash - s)) != 0)
      break;
    s = sourceSlash + 1;
    t = targetSlash + 1;
  }
  std::string result;
  for (const char* p = s; (p = std::strchr(p, '/')) != nullptr; ++p) result += "../";
  result += t;
  return result;
}

void WriteContentTypes(Package& package) {
  std::string text = kContentTypesStart;
  for (const auto& extension : package.extensions) {
    if (!extension->contentType) continue;  // a Default needs its ContentType
    text += "<Default Extension=\"";
    AppendEscaped(text, extension->extension);
    text += "\" ContentType=\"";
    AppendEscaped(text, extension->contentType);
    text += "\"/>";
  }
  for (const auto& part : package.parts) {
    // Such a part has no Override and depends on the Default of its extension.
    if (!part->contentType) continue;
    // Part names are stored without the leading slash that PartName requires.
    text += "<Override PartName=\"/";
    AppendEscaped(text, part->name);
    text += "\" ContentType=\"";
    AppendEscaped(text, part->contentType);
    text += "\"/>";
  }
  text += "</Types>";
  WriteEntry(package, kContentTypesName, false, text);
}

void WriteRelationshipParts(Package& package) {
  // The empty source name selects the package's own record, stored as "_rels/.rels".
  if (!package.packageRelationships.empty())
    WriteRelationshipPart(package, "", package.packageRelationships);
  for (const auto& part : package.parts)
    if (!part->relationships.empty()) WriteRelationshipPart(package, part->name, part->relationships);
}

}  // namespace ooxml
