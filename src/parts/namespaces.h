// Namespace and relationship-type URIs of the package.
#pragma once

namespace ooxml::uri {

// Fixed strings that identify things in the package: XML namespaces, relationship types and
// content types. The part serialiser declares the first eleven on a part's root under short
// prefixes such as "w" and "r", while part constructors take a content type together with a
// relationship type, as the main document does with kTypeDocument and kRelOfficeDocument. Readers
// compare these names character by character, so a changed letter case or an added slash names
// something else.
inline constexpr const char kWordMain[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// The namespace behind the "r" prefix; unlike the common prefix of the relationship types below,
// it has no trailing slash.
inline constexpr const char kRelationships[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char kMath[] = "http://schemas.openxmlformats.org/officeDocument/2006/math";
inline constexpr const char kOffice[] = "urn:schemas-microsoft-com:office:office";
inline constexpr const char kVml[] = "urn:schemas-microsoft-com:vml";
inline constexpr const char kWordDrawing[] =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char kDrawingMain[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char kPicture[] = "http://schemas.openxmlformats.org/drawingml/2006/picture";
inline constexpr const char kWord10[] = "urn:schemas-microsoft-com:office:word";
inline constexpr const char kDublinCore[] = "http://purl.org/dc/elements/1.1/";
inline constexpr const char kCoreProperties[] =
    "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";

// Relationship types.
#define OOXML_REL "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
// The common prefix is a macro because only adjacent literals are joined at compile time, which
// constant arrays are not; the result here ends in "relationships/officeDocument".
inline constexpr const char kRelOfficeDocument[] = OOXML_REL "officeDocument";
// Names the relationship only: the elements inside that part use another namespace, kept beside
// the code that builds them.
inline constexpr const char kRelExtendedProperties[] = OOXML_REL "extended-properties";
inline constexpr const char kRelNumbering[] = OOXML_REL "numbering";
inline constexpr const char kRelFontTable[] = OOXML_REL "fontTable";
inline constexpr const char kRelSettings[] = OOXML_REL "settings";
inline constexpr const char kRelStyles[] = OOXML_REL "styles";
inline constexpr const char kRelFootnotes[] = OOXML_REL "footnotes";
inline constexpr const char kRelHeader[] = OOXML_REL "header";
inline constexpr const char kRelFooter[] = OOXML_REL "footer";
inline constexpr const char kRelImage[] = OOXML_REL "image";
inline constexpr const char kRelHyperlink[] = OOXML_REL "hyperlink";
#undef OOXML_REL
// This type sits under the package's own path, not the office document's, so the prefix above does
// not fit.
inline constexpr const char kRelCoreProperties[] =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";

// Content types.
#define OOXML_WML "application/vnd.openxmlformats-officedocument.wordprocessingml."
inline constexpr const char kTypeDocument[] = OOXML_WML "document.main+xml";
inline constexpr const char kTypeNumbering[] = OOXML_WML "numbering+xml";
inline constexpr const char kTypeFontTable[] = OOXML_WML "fontTable+xml";
inline constexpr const char kTypeSettings[] = OOXML_WML "settings+xml";
inline constexpr const char kTypeStyles[] = OOXML_WML "styles+xml";
inline constexpr const char kTypeFootnotes[] = OOXML_WML "footnotes+xml";
inline constexpr const char kTypeHeader[] = OOXML_WML "header+xml";
inline constexpr const char kTypeFooter[] = OOXML_WML "footer+xml";
#undef OOXML_WML
inline constexpr const char kTypeCoreProperties[] = "application/vnd.openxmlformats-package.core-properties+xml";
// Has no "wordprocessingml" segment, so it cannot be built from the content type prefix above.
inline constexpr const char kTypeExtendedProperties[] =
    "application/vnd.openxmlformats-officedocument.extended-properties+xml";
inline constexpr const char kTypeXml[] = "application/xml";
inline constexpr const char kTypeRelationships[] = "application/vnd.openxmlformats-package.relationships+xml";

}  // namespace ooxml::uri
