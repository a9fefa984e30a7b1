// The part serialiser: a body handed over block by block while it is built
// gives the same bytes as the whole tree saved at the end.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "elements/attribute.h"
#include "package_test_io.h"
#include "parts/part_serializer.h"
#include "parts/wordprocessingml_part.h"
#include "zip_reader.h"

using namespace ooxml;

namespace {

// Text and attribute values that the serialiser escapes or must keep as
// UTF-8: markup characters, quotes, white space, non-ASCII letters.
void AddBlock(xmlNodePtr body, int number) {
  xmlNodePtr paragraph = AddNode(body, "w:p");
  xmlNodePtr fonts = AddNode(AddNode(AddNode(paragraph, "w:r"), "w:rPr"), "w:rFonts");
  AddAttribute(fonts, "w:ascii", "\xC3\x84rial \"Narrow\" <&> \t\n\r");
  AddAttribute(fonts, "w:hint", Always{number});
  xmlNodePtr text = AddNode(paragraph->children, "w:t");
  AddAttribute(text, "xml:space", "preserve");
  AddText(text, "caf\xC3\xA9 R&D <" + std::to_string(number) + "> \"q\" 'a'\r\n\t end ");
  AddNode(paragraph, "w:empty");
  AddAttribute(AddNode(paragraph, "w:bookmarkStart"), "w:name", AlwaysText{""});
  // Nesting that closes several elements at once, and a comment, which
  // the block writer leaves to the save context.
  xmlNodePtr cell = AddNode(AddNode(AddNode(AddNode(paragraph, "w:tbl"), "w:tr"), "w:tc"), "w:p");
  AddText(AddNode(AddNode(cell, "w:r"), "w:t"), "]]> & \xE2\x80\x94");
  if (number % 50 == 0) xmlAddChild(cell, xmlNewDocComment(body->doc, BAD_CAST " a -- comment "));
  AddNode(body, "w:bookmarkEnd");
}

// Saves one part through a serialiser; `build` fills the body and may hand
// blocks over. Returns the part's bytes.
std::string SavePart(const std::function<void(PartSerializer&, xmlNodePtr)>& build) {
  ooxml_test::MemoryPackage memory;
  ooxml_test::RegisterDefaults(memory.package);
  const char* handle = PackageCreatePart(memory.package, "/word/document.xml", ooxml_test::kMainDocumentType);
  PartStream* stream = PackageOpenPartStream(memory.package, handle, 0);
  xmlNodePtr root = nullptr;
  XmlDoc doc = NewPartDocument("w:document", &root);
  {
    PartSerializer out(stream);
    build(out, AddNode(root, "w:body"));
    out.Finish(doc.get());
  }
  EXPECT_EQ(memory.Close(), kPackageOk);
  return ooxml_test::ReadZip(memory.Bytes()).at("word/document.xml");
}

TEST(PartSerializer, BlocksWrittenAsTheyCompleteGiveTheBytesOfTheWholeTree) {
  const std::string whole = SavePart([](PartSerializer&, xmlNodePtr body) {
    for (int i = 0; i < 400; ++i) AddBlock(body, i);
    AddNode(body, "w:sectPr");
  });
  ASSERT_NE(whole.find("\xC3\x84rial &quot;Narrow&quot; &lt;&amp;&gt; &#9;&#10;&#13;"), std::string::npos);
  ASSERT_NE(whole.find("caf\xC3\xA9 R&amp;D &lt;7&gt; \"q\" 'a'&#13;\n\t end "), std::string::npos);

  // One block at a time, several at once, and the rest left to Finish.
  const std::string streamed = SavePart([](PartSerializer& out, xmlNodePtr body) {
    for (int i = 0; i < 400; ++i) {
      AddBlock(body, i);
      if (i % 3 != 1) out.WriteCompleteChildren(body);
      if (i < 300) {
        EXPECT_LE(xmlChildElementCount(body), 2u);
      }
    }
    AddNode(body, "w:sectPr");
  });
  EXPECT_EQ(streamed, whole);
}

TEST(PartSerializer, AnEmptyStreamedBodyIsWrittenInFull) {
  const std::string whole = SavePart([](PartSerializer&, xmlNodePtr) {});
  EXPECT_EQ(SavePart([](PartSerializer& out, xmlNodePtr body) { out.WriteCompleteChildren(body); }), whole);
  EXPECT_NE(whole.find("<w:body/></w:document>\n"), std::string::npos);
}

TEST(PartSerializer, RefusesASecondContainerAndContentAfterTheStreamedOne) {
  EXPECT_THROW(SavePart([](PartSerializer& out, xmlNodePtr body) {
                 AddBlock(body, 1);
                 out.WriteCompleteChildren(body);
                 out.WriteCompleteChildren(body->parent);
               }),
               std::logic_error);
  EXPECT_THROW(SavePart([](PartSerializer& out, xmlNodePtr body) {
                 AddBlock(body, 1);
                 out.WriteCompleteChildren(body);
                 AddNode(body->parent, "w:late");
               }),
               std::logic_error);
}

}  // namespace
