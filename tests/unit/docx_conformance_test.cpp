// The fuzzer's conformance oracle decides whether a package passes, so it
// is tested too: a small sound package passes, and each planted fault is
// reported, with a message that names it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "docx_conformance.h"

using namespace ooxml_test;

namespace {

// Runs the conformance check on a small package held in memory as a map from item name to text.
// SoundPackage builds it and must give no message; each planted fault then replaces one stretch of
// text in a fresh copy and must give exactly one. The package therefore also carries what the
// faults are planted in, such as a nested table and a separator footnote. IsUriReference is tested
// on its own with a table of targets.
const std::string kNamespaces =
    " xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
    " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'"
    " xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'"
    " xmlns:wp='http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing'"
    " xmlns:v='urn:schemas-microsoft-com:vml'";
// Namespace of the elements in the .rels items. It differs from the r: namespace above, which
// marks the attributes that refer to a relationship by its id.
const std::string kRelationships = "http://schemas.openxmlformats.org/package/2006/relationships";
// Prefix of the relationship types. Relationship appends a short name, so "image" becomes a URI
// ending in /relationships/image, and the expected messages quote that last name.
const std::string kType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The id and the target go into single-quoted attributes unescaped, so neither may contain an
// apostrophe, an ampersand or a less-than sign. An internal target is relative to the part that
// owns the .rels item; an external one is a URI that no item of the package has to match.
std::string Relationship(const std::string& id, const std::string& type, const std::string& target,
                         bool external = false) {
  return "<Relationship Id='" + id + "' Type='" + kType + type + "' Target='" + target + "'" +
         (external ? " TargetMode='External'" : "") + "/>";
}

// A main document with a list paragraph, a styled run, a link, a footnote
// reference, a picture, a header reference, a cell and a text box.
std::map<std::string, std::string> SoundPackage() {
  // Targets in word/_rels/document.xml.rels resolve against word/, so styles.xml means the key
  // word/styles.xml. Three details matter to the cases below. The list defines level 1 alone, so a
  // paragraph at level 0 or 2 is a fault. The last paragraph names a style that does not exist,
  // which is accepted for w:pStyle though not for w:rStyle. The outer cell closes with an empty
  // paragraph after its nested table.
  return {
      {"[Content_Types].xml", "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'/>"},
      {"_rels/.rels", "<Relationships xmlns='" + kRelationships + "'>" +
                          Relationship("rId1", "officeDocument", "word/document.xml") + "</Relationships>"},
      {"word/_rels/document.xml.rels",
       "<Relationships xmlns='" + kRelationships + "'>" + Relationship("styleId", "styles", "styles.xml") +
           Relationship("nId", "numbering", "numbering.xml") +
           Relationship("footnotesId", "footnotes", "footnotes.xml") +
           Relationship("hId0", "header", "headerhId0.xml") + Relationship("prId1", "image", "media/image1.png") +
           Relationship("dhId1", "hyperlink", "https://example.org/a%20b?q=1#top", true) + "</Relationships>"},
      {"word/document.xml",
       "<w:document" + kNamespaces + "><w:body>"
       "<w:p><w:pPr><w:pStyle w:val='Heading1'/><w:numPr><w:ilvl w:val='1'/><w:numId w:val='1'/></w:numPr></w:pPr>"
       "<w:hyperlink r:id='dhId1'><w:r><w:rPr><w:rStyle w:val='EmphasisChar'/></w:rPr><w:t>x</w:t></w:r></w:hyperlink>"
       "<w:r><w:footnoteReference w:id='1'/></w:r>"
       "<w:r><w:drawing><wp:inline><wp:docPr id='1' name='p'/><a:graphic><a:graphicData><a:blip r:embed='prId1'/>"
       "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>"
       "<w:r><w:pict><v:shape><v:textbox><w:txbxContent><w:p/></w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>"
       "<w:tbl><w:tr><w:tc><w:tcPr/><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/></w:tc></w:tr></w:tbl>"
       "<w:p><w:pPr><w:pStyle w:val='Unregistered'/></w:pPr></w:p>"
       "<w:sectPr><w:headerReference w:type='default' r:id='hId0'/></w:sectPr></w:body></w:document>"},
      {"word/headerhId0.xml", "<w:hdr" + kNamespaces + "><w:p/></w:hdr>"},
      {"word/media/image1.png", "PNG"},
      {"word/styles.xml",
       "<w:styles" + kNamespaces + ">"
       "<w:style w:type='paragraph' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
       "<w:style w:type='paragraph' w:styleId='Heading1'><w:basedOn w:val='Normal'/></w:style>"
       "<w:style w:type='character' w:styleId='EmphasisChar'/></w:styles>"},
      {"word/numbering.xml",
       "<w:numbering" + kNamespaces + "><w:abstractNum w:abstractNumId='1'><w:lvl w:ilvl='1'/></w:abstractNum>"
       "<w:num w:numId='1'><w:abstractNumId w:val='1'/></w:num></w:numbering>"},
      {"word/footnotes.xml",
       "<w:footnotes" + kNamespaces + "><w:footnote w:type='separator' w:id='-1'><w:p/></w:footnote>"
       "<w:footnote w:id='1'><w:p/></w:footnote></w:footnotes>"},
  };
}

// The end of the sound package's nested table, followed in the same cell by
// `levels` more tables, each in the one cell of the one before.
std::string NestedTables(int levels) {
  // The closing pieces are all alike, so appending them in the same direction as the opening ones
  // still nests correctly.
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += "<w:tbl><w:tr><w:tc>";
    // The paragraph after each table keeps the enclosing cell from ending with a table, which
    // would be reported as a fault of its own.
    close += "</w:tc></w:tr></w:tbl><w:p/>";
  }
  // The leading end tag closes the nested table already there, so the new ones start in the outer
  // cell. The outer table is at depth 1 and the first new one at depth 2, so 64 levels reach 1 +
  // 64 = 65, one past the limit. The paragraph in the middle fills the innermost cell.
  return "</w:tbl>" + open + "<w:p/>" + close + "</w:tc>";
}

// The texts to swap are std::string because some are built at run time by Relationship or
// NestedTables; the other members point at literals.
struct Case {
  const char* what;
  const char* item;
  std::string from, to;  // replaced once in the item
  const char* fault;     // part of the one message expected
};

// Baseline for the planted faults: a message about the untouched package would be added to theirs
// and break the count of one.
TEST(Conformance, SoundPackagePasses) { EXPECT_EQ(ConformanceFaults(SoundPackage()), std::vector<std::string>{}); }

TEST(Conformance, EachPlantedFaultIsReported) {
  // Each edit has to break one rule and leave the others intact. Renaming Heading1 to Normal in
  // the styles gives only the duplicate id, because a paragraph left naming a missing style is not
  // reported. The header's link uses dhId1, which exists only among the document's relationships,
  // while its wp:docPr clashes with the document's, since those ids are compared across parts. The
  // long search text of the basedOn case passes over the earlier w:name and hits the end of
  // Heading1.
  const std::vector<Case> cases = {
      {"link id of no relationship", "word/document.xml", "r:id='dhId1'", "r:id='dhId9'",
       "hyperlink r:id \"dhId9\" names no relationship of this part"},
      {"link used in another part", "word/headerhId0.xml", "<w:p/>",
       "<w:p><w:hyperlink r:id='dhId1'/></w:p>", "word/headerhId0.xml: hyperlink r:id \"dhId1\" names no"},
      {"picture naming a link", "word/document.xml", "r:embed='prId1'", "r:embed='dhId1'",
       "names a relationship of type hyperlink, not image"},
      {"header reference naming the styles", "word/document.xml", "r:id='hId0'", "r:id='styleId'",
       "not header"},
      {"internal target of no part", "word/_rels/document.xml.rels", "media/image1.png", "media/image2.png",
       "target \"media/image2.png\" names no part"},
      {"relationship id twice", "word/_rels/document.xml.rels", "</Relationships>",
       Relationship("prId1", "image", "media/image1.png") + "</Relationships>",
       "relationship \"prId1\" is defined twice"},
      {"space in an external target", "word/_rels/document.xml.rels", "a%20b", "a b", "is not a URI reference"},
      {"lone percent sign", "word/_rels/document.xml.rels", "a%20b", "a%2", "is not a URI reference"},
      {"second number sign", "word/_rels/document.xml.rels", "#top", "#top#2", "is not a URI reference"},
      {"level the list does not define", "word/document.xml", "<w:ilvl w:val='1'/>", "<w:ilvl w:val='2'/>",
       "level 2 of w:numId \"1\" is not defined by its list"},
      {"level 0 by default", "word/document.xml", "<w:ilvl w:val='1'/>", "",
       "level 0 of w:numId \"1\" is not defined by its list"},
      {"list of no w:num", "word/document.xml", "<w:numId w:val='1'/>", "<w:numId w:val='7'/>",
       "w:numId \"7\" names no w:num"},
      {"run naming a paragraph style", "word/document.xml", "w:val='EmphasisChar'", "w:val='Heading1'",
       "w:rStyle \"Heading1\" names a paragraph style, not a character style"},
      {"run naming no style", "word/document.xml", "w:val='EmphasisChar'", "w:val=''",
       "w:rStyle \"\" names no style"},
      {"paragraph naming a character style", "word/document.xml", "w:val='Heading1'", "w:val='EmphasisChar'",
       "names a character style, not a paragraph style"},
      {"basedOn naming no style", "word/styles.xml", "w:val='Normal'/></w:style><w:style w:type='character'",
       "w:val='Normal'/></w:style><w:style w:type='character'><w:basedOn w:val='Nothing'/></w:style>"
       "<w:style w:type='character'", "w:basedOn \"Nothing\" names no style"},
      {"style id twice", "word/styles.xml", "w:styleId='Heading1'", "w:styleId='Normal'",
       "style id \"Normal\" is used twice"},
      {"reference to no footnote", "word/document.xml", "w:footnoteReference w:id='1'",
       "w:footnoteReference w:id='2'", "w:footnoteReference \"2\" names no footnote"},
      {"reference to the separator", "word/document.xml", "w:footnoteReference w:id='1'",
       "w:footnoteReference w:id='-1'", "names a separator footnote"},
      {"docPr id twice", "word/headerhId0.xml", "<w:p/>",
       "<w:p><w:r><w:drawing><wp:anchor><wp:docPr id='1'/></wp:anchor></w:drawing></w:r></w:p>",
       "wp:docPr id \"1\" is not unique"},
      {"empty text box", "word/document.xml", "<w:txbxContent><w:p/></w:txbxContent>", "<w:txbxContent/>",
       "a w:txbxContent holds no paragraph"},
      {"empty footnote", "word/footnotes.xml", "<w:footnote w:id='1'><w:p/></w:footnote>",
       "<w:footnote w:id='1'/>", "word/footnotes.xml: a w:footnote holds no paragraph"},
      {"cell ending with a table", "word/document.xml", "</w:tbl><w:p/></w:tc>", "</w:tbl></w:tc>",
       "a w:tc ends with a w:tbl"},
      {"empty cell", "word/document.xml", "<w:tc><w:p/></w:tc>", "<w:tc/>", "a w:tc holds no paragraph"},
      {"tables 65 deep", "word/document.xml", "</w:tbl><w:p/></w:tc>", NestedTables(64),
       "a w:tbl is nested 65 deep, past 64"},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> items = SoundPackage();
    // A reference, so the edit below changes the map that is checked. A mistyped item name makes
    // at() throw, where operator[] would add an empty item.
    std::string& text = items.at(c.item);
    // Finds the first occurrence only, so a search text that occurs more than once must be long
    // enough to hit the intended place first.
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, c.from.size(), c.to);
    const std::vector<std::string> faults = ConformanceFaults(items);
    // The count also guards the access to faults[0] below. As an ASSERT it ends the whole test, so
    // cases after a failing one do not run.
    ASSERT_EQ(faults.size(), 1u) << c.what << ": " << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
  }
}

// A colon may not stand in the first segment of a relative reference, so
// relative/path:with-colon-later passes, while 1a:b fails both as a path and as a scheme, which
// must begin with a letter. Square brackets are accepted around an IPv6 host but not in a path. A
// percent sign needs two hex digits after it: 50% has none and %zz has wrong ones.
TEST(Conformance, UriReferences) {
  const struct {
    const char* target;
    bool reference;
  } cases[] = {
      {"https://example.org/a%20b?q=1#top", true},
      {"https://[2001:db8::1]:8080/x", true},
      {"mailto:someone@example.com", true},
      {"relative/path:with-colon-later", true},
      {"https://caf\xC3\xA9.example/\xE2\x82\xAC", true},  // IRI characters
      {"", true},
      {"https://example.org/a b", false},
      {"https://example.org/a\x7F", false},
      {"https://example.org/a\tb", false},
      {"https://example.org/{x}", false},
      {"https://example.org/50%", false},
      {"https://example.org/%zz", false},
      {"https://example.org/#a#b", false},
      {"https://example.org/a[1]", false},
      {"a:b/c", true},     // scheme "a"
      {"1a:b", false},     // no scheme: the colon ends the first segment
  };
  for (const auto& c : cases) EXPECT_EQ(IsUriReference(c.target), c.reference) << c.target;
}

}  // namespace
