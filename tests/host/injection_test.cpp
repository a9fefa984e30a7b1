// Host text that looks like markup stays text: run and header text,
// footnotes, style names and the style prefix, font names, document
// properties, form field names and hyperlink targets come back as the text
// the host gave, and no part or relationship part gains an element or an
// attribute from them. A destination is used as a path and nothing else.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "docx.h"
#include "host_records.h"
#include "memory_host.h"

using namespace ooxml_test;

namespace {

// Escapes, markup of every part and of the relationship parts, a CDATA end,
// a comment, a processing instruction, an entity and both quotes.
const std::string kHostile =
    "a & b < c > d ]]> e \"f\" 'g' <w:p><w:r><w:t>x</w:t></w:r></w:p>"
    "<Relationship Id=\"rIdX\" Target=\"evil\"/> &amp; &#x41; &lt; <!-- c --> <?pi x?> <![CDATA[z]]> "
    "\" w:val=\"1\" /> </w:t>";

// Every place a host string reaches, filled with `text`.
void WriteDocument(const std::string& path, const std::string& text) {
  const std::u16string t = U16(text);
  const std::u16string star = u"* " + t;
  ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
  _DOCPROPS info = Zeroed<_DOCPROPS>();
  info.title = info.subject = info.creator = info.keywords = info.description = info.category = t.c_str();
  info.manager = info.company = info.stylePrefix = t.c_str();
  AddDocInfo(&info);
  _CHARFORMAT format = TextFormat(0x1, t.c_str());
  _PARAGRAPHFORMAT plain = Zeroed<_PARAGRAPHFORMAT>();
  AddCharStyle(&format, 1, t.c_str(), false);
  _PARAGRAPHFORMAT styled = Zeroed<_PARAGRAPHFORMAT>();
  styled.charStyleId = 1;
  AddParaStyle(&styled, 2, t.c_str(), true, false);
  _SECTIONFORMAT section = LetterPage();
  AddSection(&section);
  AddHeader(LE_WHEREVISIBLE_DEFAULT);
  AddParagraph(&plain);
  AddTextRun(t.c_str(), &format, &plain, 0, _LS_OBJID{}, false);
  ExitParagraph();
  ExitHeader();
  _HYPERLINKFORMAT link{t.c_str(), 0};
  AddHyperLink(&link);
  styled.styleId = 2;
  AddParagraph(&styled);
  AddTextRun(t.c_str(), &format, &styled, 1, _LS_OBJID{}, true);
  AddTextRun(star.c_str(), &format, &styled, 0, _LS_OBJID{0, 0, 1}, false);  // a footnote marked "*"
  {
    const std::string name = text;
    _RANGE field = Zeroed<_RANGE>();
    field.kind = 59;
    field.name = name.c_str();
    AddFormObjectBegin(&field);
    AddTextRun(t.c_str(), &format, &styled, 0, _LS_OBJID{}, false);
    AddFormObjectEnd();
  }
  ExitParagraph();
  // The footnote's text starts with its mark, as the host lays it out.
  _PARAGRAPHFORMAT note = Zeroed<_PARAGRAPHFORMAT>();
  note.footnoteId = _LS_OBJID{0, 0, 1};
  AddParagraph(&note);
  AddTextRun(star.c_str(), &format, &note, 0, _LS_OBJID{}, false);
  ExitParagraph();
  ASSERT_TRUE(GenerateOOXMLDocument());
}

// A part's shape: its elements and attribute names, in order, without any
// text or value. Markup that became structure changes it.
std::string Shape(xmlNodePtr node) {
  std::string shape;
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    shape += reinterpret_cast<const char*>(node->name);
    for (xmlAttrPtr a = node->properties; a; a = a->next) shape += std::string(" @") + reinterpret_cast<const char*>(a->name);
    shape += "(" + Shape(node->children) + ")";
  }
  return shape;
}

std::map<std::string, std::string> Shapes(const std::string& path) {
  std::map<std::string, std::string> shapes;
  for (const auto& [name, bytes] : ReadZip(ReadFileBytes(path))) {
    if (name.find(".xml") == std::string::npos && name.find(".rels") == std::string::npos) continue;
    const XmlPart part(bytes);
    shapes[name] = Shape(xmlDocGetRootElement(part.doc()));
  }
  return shapes;
}

// The string values of the nodes `xpath` selects (XPath itself cannot
// quote a text holding both quotes).
std::vector<std::string> Strings(const XmlPart& part, const std::string& xpath) {
  std::vector<std::string> values;
  xmlXPathContextPtr context = xmlXPathNewContext(part.doc());
  xmlXPathRegisterNs(context, BAD_CAST "w", BAD_CAST "http://schemas.openxmlformats.org/wordprocessingml/2006/main");
  xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST xpath.c_str(), context);
  if (result && result->nodesetval) {
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
      xmlChar* value = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
      values.emplace_back(value ? reinterpret_cast<const char*>(value) : "");
      xmlFree(value);
    }
  }
  xmlXPathFreeObject(result);
  xmlXPathFreeContext(context);
  return values;
}

std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

TEST(Injection, MarkupInHostTextStaysText) {
  const std::string hostile = OutputPath("injection_hostile.docx");
  const std::string plain = TempPath("injection_plain.docx");
  WriteDocument(hostile, kHostile);
  WriteDocument(plain, "plain");
  EXPECT_EQ(Shapes(hostile), Shapes(plain));

  const Docx docx = Docx::Read(hostile);
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Value("(//w:body/w:p//w:t)[1]"), kHostile);
  EXPECT_EQ(document.Value("(//w:rFonts/@w:ascii)[1]"), kHostile);
  const XmlPart core = docx.Xml("docProps/core.xml");
  for (const char* name : {"dc:title", "dc:subject", "dc:creator", "cp:keywords", "dc:description", "cp:category"})
    EXPECT_EQ(core.Value(std::string("/cp:coreProperties/") + name), kHostile) << name;
  const XmlPart app = docx.Xml("docProps/app.xml");
  EXPECT_EQ(app.Value("/ep:Properties/ep:Manager"), kHostile);
  EXPECT_EQ(app.Value("/ep:Properties/ep:Company"), kHostile);
  // Style names carry the prefix; identifiers are names without spaces.
  const XmlPart styles = docx.Xml("word/styles.xml");
  const std::vector<std::string> names = Strings(styles, "//w:style[not(@w:default)]/w:name/@w:val");
  EXPECT_EQ(names, (std::vector<std::string>{kHostile + kHostile, kHostile + kHostile + " Char"}));
  std::string id = kHostile + kHostile;
  id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
  EXPECT_EQ(Strings(styles, "//w:style[not(@w:default)]/@w:styleId"),
            (std::vector<std::string>{id, id + "Char"}));
  EXPECT_EQ(docx.Xml("word/fontTable.xml").Value("(//w:font/@w:name)[1]"), kHostile);
  EXPECT_EQ(docx.Xml("word/headerhId0.xml").Value("//w:t"), kHostile);
  EXPECT_EQ(docx.Xml("word/footnotes.xml").Value("(//w:footnote[not(@w:type)]//w:t)[last()]"), " " + kHostile);
  const std::string target =
      docx.Xml("word/_rels/document.xml.rels").Value("//rel:Relationship[@TargetMode='External']/@Target");
  EXPECT_EQ(PercentDecoded(target), kHostile) << target;
  // A form field's name holds at most 65 characters (the schema's limit).
  EXPECT_EQ(document.Value("//w:ffData/w:name/@w:val"), kHostile.substr(0, 65));
}

// The destination goes to the file system (or to the host's stream
// service) as it stands: no shell, no other file.
TEST(Injection, DestinationIsOnlyAPath) {
  namespace fs = std::filesystem;
  const fs::path folder = TempPath("paths");
  fs::create_directories(folder);
  const std::string name = "a&b<c>'\"$(touch pwned)`touch pwned2`;|*?.docx";
  const std::string path = (folder / name).string();
  // With a '*' the name goes to the stream service; the default one writes
  // the file under the whole name.
  ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
  ASSERT_TRUE(GenerateOOXMLDocument());
  const std::string plainName = "x;rm -rf y&z<w>.docx";
  const std::string plainPath = (folder / plainName).string();
  ASSERT_TRUE(CreateOOXMLDocument(U16(plainPath).c_str()));
  ASSERT_TRUE(GenerateOOXMLDocument());
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  std::vector<std::string> expected{name, plainName};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files, expected);
  EXPECT_TRUE(Docx::Read(path).Has("word/document.xml"));
  EXPECT_FALSE(fs::exists("pwned") || fs::exists("pwned2"));

  MemoryHost host;
  host.streamFileAnswer = 1;
  ASSERT_TRUE(CreateOOXMLDocument(U16("volume*<x a=\"1\">&amp;'.docx").c_str()));
  ASSERT_TRUE(GenerateOOXMLDocument());
  ASSERT_EQ(host.streams.size(), 1u);
  EXPECT_EQ(host.streams.begin()->first, "*<x a=\"1\">&amp;'.docx");
}

}  // namespace
