// The style calls: paragraph and character styles registered by number,
// what paragraphs and runs then refer to, linked character styles, and
// failures that leave the document open.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "docx.h"
#include "paragraph_support.h"
#include "text_support.h"

using namespace ooxml_test;

namespace {

using paragraph_test::Format;

// The size is in hundredths of a point: 1400 is 14 pt and comes back as w:sz 28, since the file
// counts half-points. The test expects sizes only through records built here, where mask 0x1 is
// set along with fontSize. The record keeps the font pointer itself, so the string must outlive
// the record's use.
_CHARFORMAT Sized(int32_t hundredths, const char16_t* font = u"Georgia") {
  _CHARFORMAT format = text_test::CharFormat(font);
  format.mask = 0x1;
  format.fontSize = hundredths;
  return format;
}

// One paragraph with one run, to be called while a section is open. The run's own font is Arial
// while the styles use Georgia, so a look that comes from a style can be told from the run's. A
// charStyleId of -1 stands for no character style.
void StyledParagraph(int32_t styleId, const char16_t* text, int32_t charStyleId = -1) {
  _PARAGRAPHFORMAT format = Format();
  format.styleId = styleId;
  AddParagraph(&format);
  text_test::Run(text, text_test::CharFormat(u"Arial"), charStyleId);
  ExitParagraph();
}

// Kept for the consumer check: styled paragraphs with their alignment,
// indents and spacing.
TEST(Styles, ParagraphAndCharacterStylesAreRegisteredAndReferred) {
  const Docx docx = WriteDocument("styles_paragraphs.docx", [] {
    _PARAGRAPHFORMAT heading = Format();
    // 0x31 is 0x1, which the second record below uses alone for its alignment, plus 0x10 and 0x20.
    // The expected style carries the centring and both spacings.
    heading.mask = 0x31;
    heading.alignment = 2;
    heading.spaceBefore = 240;
    heading.spaceAfter = 120;
    heading.outlineLevel = 1;
    // Of the two flags, false in the first makes paragraphs of this style drop their runs' fonts,
    // and true in the second copies a linked look even from the default character style. Later
    // tests cover both.
    AddParaStyle(&heading, 3, u"Heading 1", true, false);
    _PARAGRAPHFORMAT second = Format();
    second.mask = 0x1;
    second.alignment = 3;
    AddParaStyle(&second, 3, u"Replaced", true, false);  // the first registration stays
    _CHARFORMAT emphasis = Sized(1400);
    AddCharStyle(&emphasis, 7, u"Emphasis", false);

    text_test::Section();
    StyledParagraph(3, u"A heading");
    StyledParagraph(0, u"Body text with ", 7);
    StyledParagraph(9, u"A style nobody registered");
    _PARAGRAPHFORMAT direct = Format();
    // Six bits, 0x2 to 0x40, for the six settings below. Bit 0x1 is clear, so the record asks for
    // no alignment of its own.
    direct.mask = 0x7E;  // indents, spacing and line spacing of its own
    direct.firstIndent = -360;
    direct.leftIndent = 1440;
    direct.rightIndent = 720;
    direct.spaceBefore = 120;
    direct.spaceAfter = 60;
    direct.lineSpacingRule = 5;
    direct.lineSpacingPercent = 150;
    AddParagraph(&direct);
    text_test::Run(u"Indented and spaced", text_test::CharFormat(u"Arial"));
    ExitParagraph();
    SetEndSection();
  });
  const XmlPart document = docx.Xml("word/document.xml");
  // A style's id is its name without the spaces, so "Heading 1" is referred to as Heading1. The id
  // of a character style also ends in Char.
  EXPECT_EQ(document.Value("//w:body/w:p[1]/w:pPr/w:pStyle/@w:val"), "Heading1");
  EXPECT_EQ(document.Value("//w:body/w:p[2]//w:rStyle/@w:val"), "EmphasisChar");
  EXPECT_EQ(document.Count("//w:body/w:p[3]/w:pPr/w:pStyle"), 0) << "an unregistered style is named nowhere";

  const XmlPart styles = docx.Xml("word/styles.xml");
  // The flat text lists attributes and children in document order, so this pins the order of the
  // elements as well as their values. Alignment 2 becomes center, the spacings pass through
  // unchanged, and outline level 1 becomes 0 because the file counts levels from zero.
  EXPECT_EQ(styles.FlatOne("//w:style[@w:styleId='Heading1']"),
            "w:style{w:styleId=Heading1,w:type=paragraph}/(w:name{w:val=Heading 1},"
            "w:basedOn{w:val=Normal},w:pPr/(w:spacing{w:before=240,w:after=120},"
            "w:jc{w:val=center},w:textAlignment{w:val=baseline},w:outlineLvl{w:val=0}))");
  // 1400 hundredths of a point are 14 pt, thus 28 half-points. The one font name of the record
  // fills all three font slots.
  EXPECT_EQ(styles.FlatOne("//w:style[@w:styleId='EmphasisChar']"),
            "w:style{w:styleId=EmphasisChar,w:type=character}/(w:name{w:val=Emphasis},"
            "w:basedOn{w:val=DefaultParagraphFont},w:rPr/(w:rFonts{w:ascii=Georgia,"
            "w:hAnsi=Georgia,w:eastAsia=Georgia},w:sz{w:val=28}))");
  EXPECT_EQ(styles.Count("//w:style[w:name/@w:val='Replaced']"), 0);
  EXPECT_EQ(styles.Count("//w:style[@w:default='1']"), 2);  // "Normal" and "DefaultParagraphFont"
}

TEST(Styles, LinkedCharacterStyle) {
  const Docx docx = WriteDocument("styles_linked.docx", [] {
    _CHARFORMAT big = Sized(2000);
    AddCharStyle(&big, 5, u"Big Letters", false);
    _CHARFORMAT normal = Sized(1100);
    AddCharStyle(&normal, 6, u"Normal", false);
    _PARAGRAPHFORMAT format = Format();
    format.charStyleId = 5;
    // The same record is registered again below with another charStyleId. The expectations
    // therefore also show that a style holds what the record said at the moment of its call.
    AddParaStyle(&format, 4, u"Big", true, false);
    // Linked to the default character style: its look is not copied, unless
    // the host insists.
    format.charStyleId = 6;
    AddParaStyle(&format, 8, u"Plain", true, false);
    AddParaStyle(&format, 9, u"Insisting", true, true);
    text_test::Section();
    StyledParagraph(4, u"Big paragraph", 5);
    SetEndSection();
  });
  const XmlPart styles = docx.Xml("word/styles.xml");
  // The paragraph style takes a copy of the linked look, 2000 hundredths becoming 40 half-points,
  // besides the link itself.
  EXPECT_EQ(styles.FlatOne("//w:style[@w:styleId='Big']"),
            "w:style{w:styleId=Big,w:type=paragraph}/(w:name{w:val=Big},w:basedOn{w:val=Normal},"
            "w:link{w:val=BigChar},w:pPr/(w:textAlignment{w:val=baseline}),"
            "w:rPr/(w:rFonts{w:ascii=Georgia,w:hAnsi=Georgia,w:eastAsia=Georgia},w:sz{w:val=40}))");
  // Once linked, the character style is named after the paragraph style, "Big Char" and not "Big
  // Letters", and the two styles link to each other.
  EXPECT_EQ(styles.FlatOne("//w:style[@w:styleId='BigChar']"),
            "w:style{w:styleId=BigChar,w:type=character}/(w:name{w:val=Big Char},"
            "w:basedOn{w:val=DefaultParagraphFont},w:link{w:val=Big},"
            "w:rPr/(w:rFonts{w:ascii=Georgia,w:hAnsi=Georgia,w:eastAsia=Georgia},w:sz{w:val=40}))");
  EXPECT_EQ(styles.Count("//w:style[@w:styleId='Plain']/w:rPr"), 0);
  // 1100 hundredths are 11 pt, or 22 half-points. Only the last flag differs from the registration
  // of "Plain", which gets no run properties.
  EXPECT_EQ(styles.Value("//w:style[@w:styleId='Insisting']/w:rPr/w:sz/@w:val"), "22");
  EXPECT_EQ(styles.Count("//w:style[@w:styleId='PlainChar']/w:rPr"), 0);
  // The character style registered as "Normal" stands for the file's default character style and
  // appears under that style's name.
  EXPECT_EQ(styles.FlatOne("//w:style[@w:styleId='DefaultParagraphFont']/w:name"),
            "w:name{w:val=Default Paragraph Font}");
  // The run names the style that carries the linked look.
  EXPECT_EQ(docx.Xml("word/document.xml").Value("//w:rStyle/@w:val"), "BigChar");
}

// A run names only a character style the styles part writes. An
// unregistered number beside a paragraph style of the same number, with or
// without a style prefix, and a character style that only "Normal" links
// (written nowhere) take no "w:rStyle": the prefix alone would name the
// paragraph style whose name is empty, or no style at all.
TEST(Styles, RunsNameOnlyWrittenCharacterStyles) {
  // Each case becomes a document of its own. The paragraph style has number 5 throughout, and
  // runStyle is what the run asks for: 5 is no character style, 7 is the one the paragraph style
  // links, 8 is registered and linked by nothing.
  struct Case {
    const char* what;
    const char16_t* prefix;  // of AddDocInfo; null: none
    const char16_t* paragraphStyleName;
    int32_t runStyle;
    const char* rStyle;  // "" when the run names no style
  };
  // In the last case the prefix "My Doc " and the name "Emphasis" lose their spaces and gain the
  // ending: MyDocEmphasisChar.
  const std::vector<Case> cases = {
      {"unregistered, beside a paragraph style of that number", nullptr, u"Body", 5, ""},
      {"unregistered, beside a paragraph style with an empty name", nullptr, u"", 5, ""},
      {"unregistered, with a prefix, beside an empty name", u"My Doc ", u"", 5, ""},
      {"linked by Normal only", nullptr, u"Normal", 7, ""},
      {"registered", u"My Doc ", u"", 8, "MyDocEmphasisChar"},
  };
  // The index goes into the file name, so no case overwrites the package of another.
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const Docx docx = WriteDocument("styles_run_references_" + std::to_string(i) + ".docx", [&] {
      // Without a prefix AddDocInfo is not called at all, which differs from passing an empty one.
      // The prefix is set before any style is registered.
      if (c.prefix) {
        _DOCPROPS properties{};
        properties.stylePrefix = c.prefix;
        AddDocInfo(&properties);
      }
      _CHARFORMAT look = Sized(1400);
      AddCharStyle(&look, 7, u"Linked Look", false);
      AddCharStyle(&look, 8, u"Emphasis", false);
      _PARAGRAPHFORMAT format = Format();
      format.charStyleId = 7;
      AddParaStyle(&format, 5, c.paragraphStyleName, true, false);
      text_test::Section();
      StyledParagraph(5, u"styled run", c.runStyle);
      SetEndSection();
    });
    const XmlPart document = docx.Xml("word/document.xml");
    // Value gives "" both for a missing attribute and for an empty one, so the count is what
    // proves that the element itself is absent.
    EXPECT_EQ(document.Count("//w:rStyle"), *c.rStyle ? 1 : 0) << c.what;
    EXPECT_EQ(document.Value("//w:rStyle/@w:val"), c.rStyle) << c.what;
    // A reference that is written must lead to a style of type character, not to a paragraph style
    // that happens to have the same id.
    if (*c.rStyle) {
      EXPECT_EQ(docx.Xml("word/styles.xml").Value(std::string("//w:style[@w:styleId='") + c.rStyle +
                                                  "']/@w:type"),
                "character")
          << c.what;
    }
  }
}

TEST(Styles, CharacterStyleRecordIsChangedInPlace) {
  _CHARFORMAT format = text_test::CharFormat(u"Arial");
  // 0x420 is two bits, 0x400 and 0x20. With this colour and direction 0 neither survives the
  // registration, and the mask ends as 0.
  format.mask = 0x420;
  format.color = 0xFF000002u;
  format.direction = 0;
  // Copied before any call, so it starts with the full mask whatever AddCharStyle does to the
  // first record.
  _CHARFORMAT kept = format;
  kept.color = 0x0000FF;
  kept.direction = 2;
  const Docx docx = WriteDocument("styles_record_in_place.docx", [&] {
    AddCharStyle(&format, 1, u"No colour", false);
    AddCharStyle(&kept, 2, u"Red", false);
    AddCharStyle(&kept, 2, u"Red again", false);
  });
  // AddCharStyle writes to the caller's own record, and a host can see the change after the call.
  // The second record keeps its mask even though it is passed twice.
  EXPECT_EQ(format.mask, 0u);
  EXPECT_EQ(kept.mask, 0x420u);
  const XmlPart styles = docx.Xml("word/styles.xml");
  EXPECT_EQ(styles.Count("//w:style[@w:styleId='NocolourChar']/w:rPr/w:color"), 0);
  // The colour value has red in its lowest byte: 0x0000FF is written as FF0000.
  EXPECT_EQ(styles.Value("//w:style[@w:styleId='RedChar']/w:rPr/w:color/@w:val"), "FF0000");
}

TEST(Styles, NamesAreCleanedAndDropRunFonts) {
  const Docx docx = WriteDocument("styles_names.docx", [] {
    _PARAGRAPHFORMAT format = Format();
    // The space after \x01 also ends the escape, which would otherwise take in any hex digits that
    // follow. XML 1.0 allows neither U+0001 nor U+FFFF, so both must go from the name, and the id
    // loses the space too.
    AddParaStyle(&format, 2, u"Bad\x01 Name\xFFFF", false, false);
    // A null name is accepted and leaves a style whose id is empty.
    AddParaStyle(&format, 3, nullptr, true, false);
    text_test::Section();
    // Runs and the mark of a paragraph whose style drops run fonts take the
    // style's font.
    _PARAGRAPHFORMAT styled = Format();
    styled.styleId = 2;
    AddParagraph(&styled);
    // The run is empty, so its format shows on the paragraph mark: the size stays, 1200 becoming
    // 24, and Arial is left out.
    text_test::Run(u"", Sized(1200, u"Arial"));
    ExitParagraph();
    SetEndSection();
  });
  const XmlPart styles = docx.Xml("word/styles.xml");
  EXPECT_EQ(styles.Value("//w:style[@w:styleId='BadName']/w:name/@w:val"), "Bad Name");
  EXPECT_EQ(styles.Count("//w:style[@w:styleId='']"), 1);
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.FlatOne("//w:body/w:p[1]/w:pPr/w:rPr"), "w:rPr/(w:sz{w:val=24})");
}

TEST(Styles, FailuresThrowTheHostsErrorAndTheDocumentStaysOpen) {
  const Docx docx = WriteDocument("styles_failures.docx", [] {
    // Each failure is caught inside the callback. An exception that got out would end
    // WriteDocument before the package is generated.
    EXPECT_TRUE(ThrowsZanErr([] { AddParaStyle(nullptr, 1, u"Null", true, false); }));
    EXPECT_TRUE(ThrowsZanErr([] { AddCharStyle(nullptr, 1, u"Null", false); }));
    _PARAGRAPHFORMAT list = Format();
    list.mask = 0x80;
    list.numberingType = 2;  // numbering without its bullet record
    EXPECT_TRUE(ThrowsZanErr([&] { AddParaStyle(&list, 2, u"List", true, false); }));
    _PARAGRAPHFORMAT tabs = Format();
    // The count is the only field changed here, and the call must fail on it.
    tabs.tabCount = 1;
    EXPECT_TRUE(ThrowsZanErr([&] { AddParaStyle(&tabs, 3, u"Tabs", true, false); }));
    text_test::Section();
    // The paragraph passes a null format, which AddParagraph takes while a document is open,
    // unlike AddParaStyle above.
    text_test::Paragraph([] { text_test::Run(u"still open", text_test::CharFormat()); });
    SetEndSection();
  });
  // The two are the default styles, "Normal" and "DefaultParagraphFont", so no failed call left a
  // style behind.
  EXPECT_EQ(docx.Xml("word/styles.xml").Count("//w:style"), 2);
  // Without a document the calls fail with the host's error too.
  _PARAGRAPHFORMAT format = Format();
  _CHARFORMAT chars = text_test::CharFormat();
  // WriteDocument has already generated its package, so no document is open at this point.
  EXPECT_TRUE(ThrowsZanErr([&] { AddParaStyle(&format, 1, u"None", true, false); }));
  EXPECT_TRUE(ThrowsZanErr([&] { AddCharStyle(&chars, 1, u"None", false); }));
}

}  // namespace
