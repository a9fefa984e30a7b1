// AddDocInfo: the core and extended properties parts, how later calls
// replace values, and what reaches the parts of the host's strings.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "docx.h"
#include "ooxmlwriter/ooxmlwriter.h"

using namespace ooxml_test;

namespace {

// Writes documents with various AddDocInfo calls and reads back where each string ends up: most in
// docProps/core.xml, manager and company in docProps/app.xml, the style prefix in word/styles.xml.
// Records start out value-initialised, so a string that a test does not set is null, which means
// not given, while an empty string clears an earlier value. The last test drives the library
// directly to see what a null record does to the open document.
TEST(DocProperties, WithoutAddDocInfoOnlyTheTimes) {
  const Docx docx = WriteDocument("docprops_none.docx", [] {});
  const XmlPart core = docx.Xml("docProps/core.xml");
  EXPECT_EQ(core.Count("/cp:coreProperties/*"), 2);
  const std::string created = core.Value("/cp:coreProperties/dcterms:created");
  // regex_match must cover the whole string, so fractions of a second or an offset in place of Z
  // would fail.
  EXPECT_TRUE(std::regex_match(created, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << created;
  EXPECT_EQ(core.Value("/cp:coreProperties/dcterms:modified"), created);
  EXPECT_EQ(core.FlatOne("/cp:coreProperties/dcterms:modified"),
            "dcterms:modified{xsi:type=dcterms:W3CDTF}=\"" + created + "\"");
  // The part is written even with nothing to say, as an empty root element.
  EXPECT_EQ(docx.Xml("docProps/app.xml").FlatOne("/ep:Properties"), "Properties");
}

TEST(DocProperties, EveryFieldEscapedAndCleaned) {
  const Docx docx = WriteDocument("docprops_all.docx", [] {
    _DOCPROPS properties{};
    properties.compatibilityMode = 15;
    properties.title = u"Q&A <draft>";
    properties.subject = u"a\u0001b\uFFFEc";  // characters XML forbids are dropped
    // U+1F600 is a surrogate pair in UTF-16 and must become one four-byte UTF-8 sequence, F0 9F 98
    // 80, not two separately encoded halves.
    properties.creator = u"Jürgen \U0001F600";
    properties.keywords = u"one; two";
    properties.description = u"line\nbreak";
    // XML does not allow this sequence to stand unescaped in text.
    properties.category = u"]]>";
    properties.manager = u"M&M";
    properties.company = u"<Co>";
    AddDocInfo(&properties);
  });
  const XmlPart core = docx.Xml("docProps/core.xml");
  EXPECT_EQ(core.Value("/cp:coreProperties/dc:title"), "Q&A <draft>");
  EXPECT_EQ(core.Value("/cp:coreProperties/dc:subject"), "abc");
  EXPECT_EQ(core.Value("/cp:coreProperties/dc:creator"), "J\xC3\xBCrgen \xF0\x9F\x98\x80");
  EXPECT_EQ(core.Value("/cp:coreProperties/cp:keywords"), "one; two");
  EXPECT_EQ(core.Value("/cp:coreProperties/dc:description"), "line\nbreak");
  EXPECT_EQ(core.Value("/cp:coreProperties/cp:category"), "]]>");
  // In their fixed order, before the times.
  EXPECT_EQ(core.Count("/cp:coreProperties/*[1]/self::dc:title"), 1);
  // Six of the eight strings belong to this part, so category is sixth and the creation time
  // seventh.
  EXPECT_EQ(core.Count("/cp:coreProperties/*[6]/self::cp:category"), 1);
  EXPECT_EQ(core.Count("/cp:coreProperties/*[7]/self::dcterms:created"), 1);
  // The parser undoes escaping, so only the raw bytes show how the characters were written.
  EXPECT_NE(docx.Raw("docProps/core.xml").find("<dc:title>Q&amp;A &lt;draft&gt;</dc:title>"), std::string::npos);
  EXPECT_EQ(docx.Xml("docProps/app.xml").FlatOne("/ep:Properties"),
            "Properties/(Manager=\"M&M\",Company=\"<Co>\")");
}

// The second record leaves subject and manager null, and both must keep their first values.
TEST(DocProperties, LaterCallsReplaceOnlyWhatTheyGive) {
  const Docx docx = WriteDocument("docprops_replaced.docx", [] {
    _DOCPROPS first{};
    first.title = u"First";
    first.subject = u"Subject";
    first.creator = u"Creator";
    first.manager = u"Manager";
    first.company = u"Company";
    AddDocInfo(&first);
    _DOCPROPS second{};
    second.title = u"Second";  // replaced
    second.creator = u"";      // emptied and left out
    second.company = u"";
    AddDocInfo(&second);
  });
  const XmlPart core = docx.Xml("docProps/core.xml");
  EXPECT_EQ(core.Value("//dc:title"), "Second");
  EXPECT_EQ(core.Value("//dc:subject"), "Subject");
  // Clearing removes the element rather than leaving an empty one.
  EXPECT_EQ(core.Count("//dc:creator"), 0);
  EXPECT_EQ(docx.Xml("docProps/app.xml").FlatOne("/ep:Properties"), "Properties/(Manager=\"Manager\")");
}

// The prefix is put in front of the style's own name. The style id loses the space and the tab,
// while the display name keeps them.
TEST(DocProperties, StylePrefixReachesTheStyles) {
  const Docx docx = WriteDocument("docprops_style_prefix.docx", [] {
    _DOCPROPS properties{};
    properties.stylePrefix = u"My Doc\t";
    AddDocInfo(&properties);
    _DOCPROPS later{};  // no prefix: the first one stays
    AddDocInfo(&later);
  });
  const XmlPart styles = docx.Xml("word/styles.xml");
  EXPECT_EQ(styles.Value("//w:style[@w:type='paragraph']/@w:styleId"), "MyDocNormal");
  EXPECT_EQ(styles.Value("//w:style[@w:type='paragraph']/w:name/@w:val"), "My Doc\tNormal");
}

TEST(DocProperties, NullRecordDestroysTheDocument) {
  ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("docprops_null.docx")).c_str()));
  EXPECT_TRUE(ThrowsZanErr([] { AddDocInfo(nullptr); }));
  // The failed call has already closed the document, so generating finds none open and throws as
  // well.
  EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << "document left open";
}

}  // namespace
