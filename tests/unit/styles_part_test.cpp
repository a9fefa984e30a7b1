// The styles part: identifiers, links, prefixes, defaults, and the rules
// that keep every identifier unique and every base style present.
#include <gtest/gtest.h>

#include <string>

#include "docx.h"
#include "written_xml.h"
#include "parts/namespaces.h"
#include "parts/wordprocessingml_document.h"

using namespace ooxml;

namespace {

// Each test gets a fresh fixture, and so an empty document. A test registers styles through
// Paragraph and Character, which take the number later calls use to refer to the style, then calls
// Build once and checks the parsed XML. Registration order matters, because it decides which of
// two clashing styles keeps the plain identifier.
class StylesPart : public testing::Test {
 protected:
  // The part as it is saved.
  ooxml_test::XmlPart Build() { return ooxml_test::WrittenPart(document, styles); }
  // One "w:style" without its properties: id, type, default, name, basedOn, link.
  static std::string Head(const ooxml_test::XmlPart& xml, const std::string& id) {
    // The identifier goes into the XPath between single quotes, so it must not contain one itself.
    const std::string style = "//w:style[@w:styleId='" + id + "']";
    // An identifier that is missing or written twice yields text such as "count 0" or "count 2".
    // That can never equal an expected summary, so every Head check also proves that the
    // identifier is unique.
    if (xml.Count(style) != 1) return "count " + std::to_string(xml.Count(style));
    // Optional pieces appear only when the element is there, so an expected string without "
    // link=" also asserts that no w:link was written. A linked style reads "paragraph name=Big
    // basedOn=Normal link=BigChar".
    return xml.Value(style + "/@w:type") + (xml.Count(style + "[@w:default='1']") ? " default" : "") +
           " name=" + xml.Value(style + "/w:name/@w:val") +
           (xml.Count(style + "/w:basedOn") ? " basedOn=" + xml.Value(style + "/w:basedOn/@w:val") : "") +
           (xml.Count(style + "/w:link") ? " link=" + xml.Value(style + "/w:link/@w:val") : "");
  }
  // Arguments left at kUnset stand for properties the style does not set. The final true is the
  // flag that KeepsRunFonts reports, which the last test checks for both values.
  void Paragraph(int32_t number, const char* name, int32_t linked = kUnset, int32_t justify = kUnset) {
    ParagraphProperties properties;
    properties.linkedCharStyleId = linked;
    properties.justify.value = justify;
    styles.AddParagraphStyle(number, name, properties, true);
  }
  void Character(int32_t number, const char* name, int32_t size = kUnset) {
    RunProperties properties;
    properties.size.value = size;
    styles.AddCharacterStyle(number, name, properties);
  }

  WordProcessingMLDocument document;
  // A reference into the document above, so document has to stay declared first: members are
  // initialised in declaration order.
  WordProcessingMLStyles& styles = document.styles;
};

TEST_F(StylesPart, WithoutStylesTheDefaultsAndTheTwoBaseStyles) {
  const auto xml = Build();
  EXPECT_EQ(xml.FlatOne("/w:styles/*[1]"),
            "w:docDefaults/(w:rPrDefault/(w:rPr/(w:rFonts{w:ascii=Times New Roman,"
            "w:hAnsi=Times New Roman,w:eastAsia=PMingLiU,w:cs=Times New Roman},w:sz{w:val=22},"
            "w:szCs{w:val=22},w:lang{w:val=en-US,w:eastAsia=en-US,w:bidi=ar-SA})),w:pPrDefault)");
  // The whole list is compared, so this fixes the order of the two base styles as well as their
  // number.
  EXPECT_EQ(xml.Flat("//w:style"),
            (std::vector<std::string>{
                "w:style{w:styleId=Normal,w:type=paragraph,w:default=1}/(w:name{w:val=Normal})",
                "w:style{w:styleId=DefaultParagraphFont,w:type=character,w:default=1}/"
                "(w:name{w:val=Default Paragraph Font})"}));
}

TEST_F(StylesPart, IdentifiersNamesAndReferences) {
  // Justify value 2 comes out as "center" below. The second call for number 3 asks for 3 instead,
  // so a lost first style would show in both the name and the alignment.
  Paragraph(3, "Heading 1", kUnset, 2);
  Paragraph(3, "Second", kUnset, 3);  // a number keeps its first style
  Character(7, "Emphasis", 24);
  const auto xml = Build();
  EXPECT_EQ(Head(xml, "Heading1"), "paragraph name=Heading 1 basedOn=Normal");
  EXPECT_EQ(xml.FlatOne("//w:style[@w:styleId='Heading1']/w:pPr"), "w:pPr/(w:jc{w:val=center})");
  EXPECT_EQ(Head(xml, "EmphasisChar"), "character name=Emphasis basedOn=DefaultParagraphFont");
  EXPECT_EQ(xml.FlatOne("//w:style[@w:styleId='EmphasisChar']/w:rPr"), "w:rPr/(w:sz{w:val=24})");
  // Two base styles plus Heading1 and EmphasisChar; the rejected "Second" adds nothing.
  EXPECT_EQ(xml.Count("//w:style"), 4);
  EXPECT_EQ(styles.ParagraphStyleReference(3), "Heading1");
  EXPECT_EQ(styles.CharacterStyleReference(7), "EmphasisChar");
  // Numbers that were never registered give an empty reference, not the name of a default style.
  EXPECT_EQ(styles.ParagraphStyleReference(9), "");
  EXPECT_EQ(styles.CharacterStyleReference(9), "");
}

TEST_F(StylesPart, PrefixGoesInFrontOfEveryIdentifierAndName) {
  Paragraph(3, "Heading 1");
  // The prefix is set after the style was added and still reaches it, so identifiers cannot be
  // fixed at registration. Blanks stay in names but drop out of identifiers: "My Doc " and
  // "Heading 1" give "MyDocHeading1".
  styles.SetStylePrefix("My Doc ");
  styles.SetStylePrefix(nullptr);  // changes nothing
  const auto xml = Build();
  EXPECT_EQ(Head(xml, "MyDocHeading1"), "paragraph name=My Doc Heading 1 basedOn=MyDocNormal");
  EXPECT_EQ(Head(xml, "MyDocNormal"), "paragraph default name=My Doc Normal");
  EXPECT_EQ(Head(xml, "MyDocDefaultParagraphFont"), "character default name=My Doc Default Paragraph Font");
  EXPECT_EQ(styles.ParagraphStyleReference(3), "MyDocHeading1");
  EXPECT_EQ(styles.ParagraphStyleReference(4), "") << "not the prefix alone";
}

TEST_F(StylesPart, LinkedCharacterStyleIsWrittenWithItsParagraphStyle) {
  Character(5, "Big Letters", 40);
  // The third argument is the number of the character style registered above, not a paragraph
  // style number.
  Paragraph(4, "Big", 5);
  const auto xml = Build();
  EXPECT_EQ(Head(xml, "Big"), "paragraph name=Big basedOn=Normal link=BigChar");
  // The linked style takes its name from the paragraph style, "Big" plus " Char", and only its
  // look from "Big Letters". Each half of the pair names the other in w:link.
  EXPECT_EQ(Head(xml, "BigChar"), "character name=Big Char basedOn=DefaultParagraphFont link=Big");
  EXPECT_EQ(xml.FlatOne("//w:style[@w:styleId='BigChar']/w:rPr"), "w:rPr/(w:sz{w:val=40})");
  EXPECT_EQ(xml.Count("//w:style[@w:styleId='BigLettersChar']"), 0);  // not written on its own
  // Runs of the character style name the style that carries its look.
  EXPECT_EQ(styles.CharacterStyleReference(5), "BigChar");
  // The style pair comes right after the paragraph style.
  EXPECT_EQ(xml.Value("//w:style[@w:styleId='Big']/following-sibling::w:style[1]/@w:styleId"), "BigChar");
}

TEST_F(StylesPart, NormalStylesAreTheDefaults) {
  // Links to character style 2, which is the default character style. The summary expected below
  // has no link and no basedOn, since the default paragraph style is itself the base.
  Paragraph(1, "Normal", 2, 4);
  Character(2, "Normal", 22);
  Character(3, "Quote");
  const auto xml = Build();
  EXPECT_EQ(Head(xml, "Normal"), "paragraph default name=Normal");
  // A character style "Normal" is the default character style; written
  // under its own identifier it would meet the paragraph style "Normal".
  EXPECT_EQ(Head(xml, "DefaultParagraphFont"), "character default name=Default Paragraph Font");
  // Size 22 is written although the document defaults already hold 22, as the first test shows;
  // the value is not dropped for being equal.
  EXPECT_EQ(xml.FlatOne("//w:style[@w:styleId='DefaultParagraphFont']/w:rPr"), "w:rPr/(w:sz{w:val=22})");
  EXPECT_EQ(Head(xml, "QuoteChar"), "character name=Quote basedOn=DefaultParagraphFont");
  EXPECT_EQ(xml.Count("//w:style"), 3);
  EXPECT_EQ(styles.CharacterStyleReference(2), "DefaultParagraphFont");
}

TEST_F(StylesPart, EveryIdentifierIsWrittenOnce) {
  Paragraph(1, "Heading 1");
  // The blank is the only difference from "Heading 1", so both reduce to "Heading1". The later one
  // gets a 2 appended and becomes "Heading12", which is "Heading1" plus "2" and not a heading
  // twelve.
  Paragraph(2, "Heading1");       // the same identifier
  Paragraph(3, "Normal");
  Paragraph(4, "Normal");         // a second "Normal" is an ordinary style
  // Character style 9 is registered only two lines further down, so a link may name a style that
  // does not exist yet.
  Paragraph(5, "Note", 9);        // its link style is "NoteChar" ...
  Character(8, "Note");           // ... and so is this one's identifier
  Character(9, "Small");
  Paragraph(6, "Default Paragraph Font");
  const auto xml = Build();
  EXPECT_EQ(Head(xml, "Heading1"), "paragraph name=Heading 1 basedOn=Normal");
  EXPECT_EQ(Head(xml, "Heading12"), "paragraph name=Heading1 basedOn=Normal");
  EXPECT_EQ(Head(xml, "Normal"), "paragraph default name=Normal");
  EXPECT_EQ(Head(xml, "Normal2"), "paragraph name=Normal basedOn=Normal");
  EXPECT_EQ(Head(xml, "Note"), "paragraph name=Note basedOn=Normal link=NoteChar");
  EXPECT_EQ(Head(xml, "NoteChar"), "character name=Note Char basedOn=DefaultParagraphFont link=Note");
  // The pair made for "Note" keeps "NoteChar", and the independent character style moves aside.
  // Only its identifier changes; the name stays "Note".
  EXPECT_EQ(Head(xml, "NoteChar2"), "character name=Note basedOn=DefaultParagraphFont");
  // Paragraph and character styles share one set of identifiers, and the base style keeps its own
  // even against a style the caller registered.
  EXPECT_EQ(Head(xml, "DefaultParagraphFont2"), "paragraph name=Default Paragraph Font basedOn=Normal");
  EXPECT_EQ(Head(xml, "DefaultParagraphFont"), "character default name=Default Paragraph Font");
  // Seven styles from the calls and the two base styles would be nine, but "Normal" takes the
  // place of one base and "Small" is written only as "NoteChar". The default character style and
  // the pair's "NoteChar" make up the nine.
  EXPECT_EQ(xml.Count("//w:style"), 9);
  EXPECT_EQ(styles.ParagraphStyleReference(2), "Heading12");
  EXPECT_EQ(styles.ParagraphStyleReference(4), "Normal2");
  EXPECT_EQ(styles.CharacterStyleReference(8), "NoteChar2");
  // "Small" has no w:style of its own, so its reference leads to the linked style that carries it.
  EXPECT_EQ(styles.CharacterStyleReference(9), "NoteChar");
}

TEST_F(StylesPart, DefaultCharacterStyleStaysWrittenWhenLinked) {
  Character(2, "Normal", 30);
  Paragraph(4, "Body", 2);
  const auto xml = Build();
  EXPECT_EQ(Head(xml, "BodyChar"), "character name=Body Char basedOn=DefaultParagraphFont link=Body");
  // The linked style has no w:rPr at all: the size 30 of the default character style is not
  // repeated in a style based on it.
  EXPECT_EQ(xml.Count("//w:style[@w:styleId='BodyChar']/w:rPr"), 0);
  // The style every character style is based on is there.
  EXPECT_EQ(Head(xml, "DefaultParagraphFont"), "character default name=Default Paragraph Font");
}

TEST_F(StylesPart, KeepsRunFontsAndUnknownStyles) {
  ParagraphProperties properties;
  styles.AddParagraphStyle(1, "Keeps", properties, true);
  styles.AddParagraphStyle(2, "Drops", properties, false);
  EXPECT_TRUE(styles.KeepsRunFonts(1));
  EXPECT_FALSE(styles.KeepsRunFonts(2));
  // Number 3 was never added. Both lookups must cope with that: false here, and a style with an
  // empty name below.
  EXPECT_FALSE(styles.KeepsRunFonts(3));
  EXPECT_EQ(styles.FindParagraphStyle(3).name, "");
  EXPECT_TRUE(styles.FindParagraphStyle(1).properties.styleDefinition);
  // The same properties object went into both calls without a styleId, so the number found here
  // comes from the registration.
  EXPECT_EQ(styles.FindParagraphStyle(2).properties.styleId, 2);
}

}  // namespace
