// The XML writer against libxml2's serialiser: the same tree saved as UTF-8
// gives the same bytes, whatever the text and attribute values hold
// (markup characters, quotes, white space, control characters, non-ASCII
// and malformed UTF-8, NUL); and the forms and faults of the writer itself.
#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "parts/xml_writer.h"

using namespace ooxml;
using namespace std::string_literals;

namespace {

struct DocFree {
  void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};

// libxml2's bytes of <root a="VALUE"><t>TEXT</t><e/></root>, saved as UTF-8.
std::string SavedByLibxml2(const std::string& value, const std::string& text) {
  std::unique_ptr<xmlDoc, DocFree> doc(xmlNewDoc(BAD_CAST "1.0"));
  xmlNodePtr root = xmlNewDocNode(doc.get(), nullptr, BAD_CAST "root", nullptr);
  xmlDocSetRootElement(doc.get(), root);
  // Values as the library made them: copied with their length.
  xmlAttrPtr attribute = xmlNewProp(root, BAD_CAST "a", nullptr);
  xmlNodePtr valueNode = xmlNewDocTextLen(doc.get(), BAD_CAST value.data(), static_cast<int>(value.size()));
  attribute->children = attribute->last = valueNode;
  valueNode->parent = reinterpret_cast<xmlNodePtr>(attribute);
  xmlNodePtr t = xmlNewChild(root, nullptr, BAD_CAST "t", nullptr);
  if (!text.empty())
    xmlAddChild(t, xmlNewDocTextLen(doc.get(), BAD_CAST text.data(), static_cast<int>(text.size())));
  xmlNewChild(root, nullptr, BAD_CAST "e", nullptr);
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlSaveCtxtPtr context = xmlSaveToBuffer(buffer, "UTF-8", 0);
  xmlSaveDoc(context, doc.get());
  xmlSaveClose(context);
  std::string bytes(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                    static_cast<size_t>(xmlBufferLength(buffer)));
  xmlBufferFree(buffer);
  return bytes;
}

std::string Written(const std::string& value, const std::string& text, std::size_t chunk = XmlWriter::kChunk) {
  StringSink sink;
  XmlWriter out(sink, chunk);
  out.Declaration();
  out.Start("root");
  out.Attribute("a", value);
  out.Start("t");
  out.Text(text);
  out.End();
  out.Start("e");
  out.End();
  out.End();
  out.EndDocument();
  out.Flush();
  return sink.text;
}

TEST(XmlWriter, GivesTheSerialisersBytes) {
  std::string everyByte;
  for (int c = 1; c < 256; ++c) everyByte += static_cast<char>(c);
  const std::vector<std::string> values = {
      "",
      "plain",
      "<&>\"'",
      "tab\there, line\nfeed, return\r, both\r\n",
      "\x01\x02\x08\x0B\x0C\x1F\x7F",        // control characters stay as they are
      "caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80",  // UTF-8
      "\xFF\xFE \x80 \xC3 \xE2\x80 \xED\xA0\x80",   // malformed UTF-8 and a lone surrogate
      "before\0after"s,                              // the value ends at NUL
      "\0"s,
      "]]> &amp; &#13;",
      everyByte,
  };
  for (const std::string& value : values)
    for (const std::string& text : values)
      EXPECT_EQ(Written(value, text), SavedByLibxml2(value, text))
          << "value " << testing::PrintToString(value) << " text " << testing::PrintToString(text);
}

TEST(XmlWriter, WritesEachFormOnce) {
  StringSink sink;
  XmlWriter out(sink);
  out.Start("w:p");
  out.Start("w:r");
  out.Text("");  // no text: the element stays empty
  out.End();
  out.Start("w:t");
  out.Attribute("xml:space", "preserve");
  out.Text("a");
  out.End();
  out.Start("w:body");
  out.CloseStartTag();  // long form even without content
  out.End();
  out.End();
  out.Flush();
  EXPECT_EQ(sink.text, "<w:p><w:r/><w:t xml:space=\"preserve\">a</w:t><w:body></w:body></w:p>");
}

TEST(XmlWriter, RefusesMisuse) {
  StringSink sink;
  XmlWriter out(sink);
  EXPECT_THROW(out.End(), std::logic_error);
  EXPECT_THROW(out.Text("x"), std::logic_error);
  out.Start("a");
  out.Start("b");
  out.End();
  // The element's start tag is complete once a child came.
  EXPECT_THROW(out.Attribute("late", "1"), std::logic_error);
}

// Bytes handed on in pieces, early or late, are the same bytes.
TEST(XmlWriter, HandsOnTheSameBytesInAnyPieces) {
  const std::string whole = Written(std::string(5000, '&'), std::string(100000, '<'));
  EXPECT_EQ(Written(std::string(5000, '&'), std::string(100000, '<'), 1), whole);

  struct Pieces final : XmlSink {
    void Write(std::string_view bytes) override { pieces.emplace_back(bytes); }
    std::vector<std::string> pieces;
  } sink;
  XmlWriter out(sink, 0);  // nothing handed on but by Flush
  out.Start("root");
  out.Start("x");
  out.End();
  out.Flush();  // at any point between calls
  out.End();
  EXPECT_TRUE(sink.pieces.size() == 1 && sink.pieces[0] == "<root><x/>");
  EXPECT_EQ(out.Buffered(), std::string("</root>").size());
  out.Flush();
  EXPECT_EQ(sink.pieces.back(), "</root>");
}

}  // namespace
