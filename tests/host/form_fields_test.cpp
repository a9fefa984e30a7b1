// Form fields as a host sends them: the runs of a check box and of a text
// input with its default text, field names, circled text and kinds the
// library does not know (which begin no field and so end none), and form
// calls without an open paragraph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "frame_support.h"

using namespace ooxml_test;
using namespace frame_test;

namespace {

const std::string kEnd = "w:r/(w:fldChar{w:fldCharType=end})";

std::string CheckBox(const std::string& data) {
  return "w:r/(w:fldChar{w:fldCharType=begin}/(w:ffData/(" + data +
         ")),w:instrText{xml:space=preserve}=\"FORMCHECKBOX\")";
}

std::vector<std::string> TextInput(const std::string& data) {
  return {"w:r/(w:fldChar{w:fldCharType=begin}/(w:ffData/(" + data + ")))",
          "w:r/(w:instrText{xml:space=preserve}=\"FORMTEXT\")",
          "w:r/(w:fldChar{w:fldCharType=separate})"};
}

std::string Text(const std::string& text) {
  return "w:r/(w:t{xml:space=preserve}=\"" + text + "\")";
}

// The runs of each body paragraph, in order.
std::vector<std::vector<std::string>> ParagraphRuns(const Docx& docx) {
  const XmlPart document = docx.Xml("word/document.xml");
  const std::string body = "/w:document/w:body/w:p[not(w:pPr/w:sectPr)]";
  std::vector<std::vector<std::string>> runs;
  for (int i = 1; i <= document.Count(body); ++i)
    runs.push_back(document.Flat(Nth(body, i) + "/w:r"));
  return runs;
}

TEST(FormFields, CheckBoxRuns) {
  const Docx docx = WriteDocument("form_fields_check_boxes.docx", [] {
    text_test::Section();
    text_test::Paragraph([] {
      FormObject(57, "Check1", 20);
      AddFormObjectEnd();
    });
    // A check box needs a size: without one (or with a negative one) it
    // takes the automatic size.
    text_test::Paragraph([] {
      FormObject(57, "", -1);
      AddFormObjectEnd();
    });
    text_test::Paragraph([] {
      FormObject(57, nullptr, -5);
      AddFormObjectEnd();
    });
    text_test::Paragraph([] {
      FormObject(57, "Zero", 0);
      AddFormObjectEnd();
    });
  });
  EXPECT_EQ(ParagraphRuns(docx),
            (std::vector<std::vector<std::string>>{
                {CheckBox("w:name{w:val=Check1},w:checkBox/(w:size{w:val=20})"), kEnd},
                {CheckBox("w:checkBox/(w:sizeAuto)"), kEnd},
                {CheckBox("w:checkBox/(w:sizeAuto)"), kEnd},
                {CheckBox("w:name{w:val=Zero},w:checkBox/(w:size{w:val=0})"), kEnd}}));
}

TEST(FormFields, TextInputRunsWithTheirDefaultText) {
  const Docx docx = WriteDocument("form_fields_text_inputs.docx", [] {
    text_test::Section();
    text_test::Paragraph([] {
      FormObject(59, "Text1", -1, 0);
      text_test::Run(u"abc", text_test::CharFormat());
      AddFormObjectEnd();
      text_test::Run(u" after", text_test::CharFormat());
    });
    text_test::Paragraph([] {
      FormObject(59, "Limited", -1, 10);
      AddFormObjectEnd();
    });
  });
  std::vector<std::string> first = TextInput("w:name{w:val=Text1},w:enabled,w:textInput");
  first.insert(first.end(), {Text("abc"), kEnd, Text(" after")});
  std::vector<std::string> second =
      TextInput("w:name{w:val=Limited},w:enabled,w:textInput/(w:maxLength{w:val=10})");
  second.push_back(kEnd);
  EXPECT_EQ(ParagraphRuns(docx), (std::vector<std::vector<std::string>>{first, second}));
}

TEST(FormFields, NamesAreCleanAndWithinTheLimit) {
  const std::string sixtyFive(65, 'n');
  std::string accents;
  for (int i = 0; i < 66; ++i) accents += "\xC3\xA9";  // é
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Na\xFFme\x01", "Name"},          // an invalid byte and a control character
      {sixtyFive + "xyz", sixtyFive},    // at most 65 characters
      {accents, accents.substr(0, 130)}  // characters, not bytes
  };
  const Docx docx = WriteDocument("form_fields_names.docx", [&] {
    text_test::Section();
    for (const auto& c : cases) {
      text_test::Paragraph([&] {
        FormObject(57, c.first.c_str(), 20);
        AddFormObjectEnd();
        FormObject(59, c.first.c_str());
        AddFormObjectEnd();
      });
    }
    text_test::Paragraph([] {
      FormObject(59, nullptr);
      AddFormObjectEnd();
    });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  const std::string body = "/w:document/w:body/w:p[not(w:pPr/w:sectPr)]";
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string names = Nth(body, i + 1) + "//w:ffData/w:name";
    ASSERT_EQ(document.Count(names), 2) << i;
    EXPECT_EQ(document.Value(Nth(names, 1) + "/@w:val"), cases[i].second) << i;
    EXPECT_EQ(document.Value(Nth(names, 2) + "/@w:val"), cases[i].second) << i;
  }
  EXPECT_EQ(document.Count(Nth(body, cases.size() + 1) + "//w:ffData/w:name"), 0);
}

TEST(FormFields, OnlyAFieldBeginGetsAFieldEnd) {
  const Docx docx = WriteDocument("form_fields_ends.docx", [] {
    text_test::Section();
    // Circled text begins no field: its end writes nothing.
    text_test::Paragraph([] {
      FormObject(58);
      text_test::Run(u"circled", text_test::CharFormat());
      AddFormObjectEnd();
    });
    // A kind the library does not know: an empty run, no field, no end.
    text_test::Paragraph([] {
      text_test::Run(u"unknown", text_test::CharFormat());
      FormObject(12);
      AddFormObjectEnd();
    });
    // An end without a begin, and a second end after a field's own.
    text_test::Paragraph([] {
      text_test::Run(u"ends", text_test::CharFormat());
      AddFormObjectEnd();
      FormObject(57, "Box", 20);
      AddFormObjectEnd();
      AddFormObjectEnd();
    });
    // Circled text inside a check box's brackets: each end closes its own.
    text_test::Paragraph([] {
      FormObject(57, "Outer", 20);
      FormObject(58);
      AddFormObjectEnd();
      text_test::Run(u"x", text_test::CharFormat());
      AddFormObjectEnd();
    });
    // A field begun in another paragraph is not closed here.
    text_test::Paragraph([] { FormObject(59, "Open"); });
    text_test::Paragraph([] {
      text_test::Run(u"elsewhere", text_test::CharFormat());
      AddFormObjectEnd();
    });
  });
  EXPECT_EQ(
      ParagraphRuns(docx),
      (std::vector<std::vector<std::string>>{
          {"w:r", Text("circled")},
          {Text("unknown")},
          {Text("ends"), CheckBox("w:name{w:val=Box},w:checkBox/(w:size{w:val=20})"), kEnd},
          {CheckBox("w:name{w:val=Outer},w:checkBox/(w:size{w:val=20})"), "w:r", Text("x"), kEnd},
          TextInput("w:name{w:val=Open},w:enabled,w:textInput"),
          {Text("elsewhere")}}));
  const XmlPart document = docx.Xml("word/document.xml");
  // Circled text centres its paragraph, also outside a text box.
  EXPECT_EQ(document.Value("(//w:body/w:p)[1]/w:pPr/w:jc/@w:val"), "center");
  EXPECT_EQ(document.Count("(//w:body/w:p)[2]/w:pPr"), 0);
}

TEST(FormFields, NeedAParagraphOnTop) {
  const Docx docx = WriteDocument("form_fields_no_paragraph.docx", [] {
    _RANGE range{58, "", -1, 0};
    EXPECT_TRUE(AddFormObjectBegin(&range));  // an empty stack
    EXPECT_TRUE(AddFormObjectEnd());
    text_test::Section();
    for (int32_t kind : {57, 58, 59}) {
      range.kind = kind;
      EXPECT_TRUE(AddFormObjectBegin(&range));
      EXPECT_TRUE(AddFormObjectEnd());
    }
    TextParagraph(u"text");
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Count("//w:body/w:p/w:r"), 1);
  EXPECT_EQ(document.Count("//w:jc"), 0);
}

TEST(FormFields, NullRecordFails) {
  ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("form_fields_failed.docx")).c_str()));
  text_test::Section();
  AddParagraph(nullptr);
  EXPECT_TRUE(ThrowsZanErr([] { AddFormObjectBegin(nullptr); }));
  EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << "document left open";
}

}  // namespace
