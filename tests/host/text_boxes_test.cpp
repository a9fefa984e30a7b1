// Text boxes as a host sends them: the VML frame's ids and z order in both
// compatibility modes, position and size in points, fill and outline, the
// edges drawn as paragraph borders, wrapping, insets, text direction, the
// oval around circled text, where the anchoring run goes, the page colour,
// numbers under a comma locale, and the first paragraph's frame under the
// current layout rules.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "docx.h"
#include "frame_support.h"
#include "table_records.h"
#include "test_images.h"

using namespace ooxml_test;
using namespace frame_test;

namespace {

// Cuts the value out of a style such as "height:0pt;z-index:-999;margin-left:0pt", giving "-999".
// A style without the key gives an empty string, so a comparison with an expected number fails
// instead of throwing. When the key is the last entry there is no semicolon, and the rest of the
// string is taken.
std::string ZIndex(const std::string& style) {
  const std::string key = "z-index:";
  const size_t start = style.find(key);
  if (start == std::string::npos) return "";
  const size_t end = style.find(';', start);
  return style.substr(start + key.size(),
                      end == std::string::npos ? end : end - start - key.size());
}

// The frame's fill and outline: those of its attributes that are written,
// then its "v:fill" and "v:stroke".
std::string FillAndOutline(const XmlPart& xml, const std::string& shape) {
  std::string out;
  // The output follows this list and not the order in the XML, so expected strings must name the
  // attributes in the same order. An attribute that is absent adds nothing, which keeps "not
  // written" distinct from "written as f".
  for (const char* attribute : {"fillcolor", "filled", "stroked", "strokeweight", "strokecolor"}) {
    const std::string path = shape + "/@" + attribute;
    if (xml.Count(path)) out += std::string(attribute) + "=" + xml.Value(path) + " ";
  }
  // The joining space is added even when both elements are missing. A filled shape without either
  // child therefore ends in two spaces, one after its last attribute and one from here, and the
  // expected strings carry them.
  return out + xml.FlatOne(shape + "/v:fill") + " " + xml.FlatOne(shape + "/v:stroke");
}

// A document with a text box holding a paragraph of text for each case,
// `edit` given the case's index; returns its main document part.
XmlPart TextBoxPerCase(const std::string& name, size_t count,
                       const std::function<void(size_t, _BOX&)>& edit) {
  // All cases share one document, so case i is found as shape or text box i + 1 in the XPath
  // lookups, which count from 1. No compatibility mode is set here; the z-index of -1 that the
  // geometry cases expect for text is the one seen in mode 15.
  const Docx docx = WriteDocument(name, [&] {
    text_test::Section();
    for (size_t i = 0; i < count; ++i) {
      // Each case starts from a new plain box, so what `edit` changes for one case cannot leak
      // into the next.
      _BOX box = PlainBox();
      edit(i, box);
      TextBox(box, [] { TextParagraph(u"text"); });
    }
  });
  return docx.Xml("word/document.xml");
}

// An inline picture with its image, in a paragraph of its own.
void InlinePicture() {
  // The picture record only points at this paragraph format, so both have to be alive when
  // AddPicture is called. The image bytes follow in a separate call, which is why the order of
  // AddPicture and AddPictureStream matters.
  _PARAGRAPHFORMAT paragraph = paragraph_test::Format();
  _PICTUREFORMAT picture{};
  picture.width = picture.height = 400;
  picture.paragraphFormat = &paragraph;
  AddPicture(&picture);
  // Not const, because the stream call takes a pointer to mutable bytes.
  std::string png = PngImage(2, 2);
  AddPictureStream(reinterpret_cast<unsigned char*>(png.data()), static_cast<uint32_t>(png.size()),
                   IMF_FORMAT_PNG);
}

// A section of Letter size.
void LetterSection() {
  // Sizes are in twentieths of a point: 12240 by 15840 is 612 by 792 points, the size the page
  // colour test expects for its shape. Margins stay zero from the initialiser.
  _SECTIONFORMAT section{};
  section.pageWidth = 12240;
  section.pageHeight = 15840;
  section.sectionStart = section.textDirection = -1;
  AddSection(&section);
}

// In mode 14 the shape's index is added to a base of -1000, or of -2000 when the box holds no
// text: box 3 gives -2000 + 3 = -1997 and box 4, with its caption, -1000 + 4 = -996. In mode 15
// the index plays no part: boxes with text get -1 and the others -999.
TEST(TextBoxes, ShapeIdsAndZOrderByCompatibilityMode) {
  // Two text boxes with text, an empty one, whose pictures-only mark stays
  // on, one holding only a picture, one with a picture and text. Each
  // document numbers its shapes from 0.
  const std::vector<std::pair<int32_t, std::vector<std::string>>> cases = {
      {14, {"-1000", "-999", "-1998", "-1997", "-996"}}, {15, {"-1", "-1", "-999", "-999", "-1"}}};
  for (const auto& [mode, zIndexes] : cases) {
    const Docx docx = WriteDocument("text_boxes_z_order_" + std::to_string(mode) + ".docx", [&] {
      // The mode is part of the file name as well, so the two documents do not overwrite each
      // other.
      CompatibilityMode(mode);
      text_test::Section();
      TextBox(PlainBox(), [] { TextParagraph(u"first"); });
      TextBox(PlainBox(), [] { TextParagraph(u"second"); });
      TextBox(PlainBox(), [] {});
      TextBox(PlainBox(), [] { InlinePicture(); });
      TextBox(PlainBox(), [] {
        // Picture first, text second: the later paragraph has to take the pictures-only mark away
        // again, which is why this box is expected at -996 or -1 and not with the picture-only
        // ones.
        InlinePicture();
        TextParagraph(u"caption");
      });
    });
    const XmlPart document = docx.Xml("word/document.xml");
    // Stops the test here if a frame is missing, since the lookups below would otherwise fail one
    // by one on absent nodes.
    ASSERT_EQ(document.Count("//w:pict"), 5);
    for (size_t i = 0; i < zIndexes.size(); ++i) {
      const std::string pict = Nth("//w:pict", i + 1);
      const std::string number = std::to_string(i + 1);
      // Shape types are numbered from 1 and shapes from 0, so the first frame pairs _x0000_t1 with
      // _x0000_s0. The shape's type has to be "#" plus the id of the shape type in the same
      // w:pict, or the reference would not resolve.
      EXPECT_EQ(document.Value(pict + "/v:shapetype/@id"), "_x0000_t" + number);
      EXPECT_EQ(document.Value(pict + "/v:shape/@id"), "_x0000_s" + std::to_string(i));
      EXPECT_EQ(document.Value(pict + "/v:shape/@type"), "#_x0000_t" + number);
      EXPECT_EQ(ZIndex(document.Value(pict + "/v:shape/@style")), zIndexes[i])
          << "mode " << mode << ", text box " << i;
    }
    EXPECT_EQ(document.FlatOne("//v:shapetype"),
              "v:shapetype{id=_x0000_t1,coordsize=21600,21600,o:spt=202,"
              "path=m,l,21600r21600,l21600,xe}/(v:stroke{joinstyle=miter},"
              "v:path{gradientshapeok=t,o:connecttype=rect})");
    EXPECT_EQ(document.Value(Nth("//v:textbox", 1) + "/w:txbxContent/w:p"), "first");
    // An empty text box still has its content element, with a paragraph.
    EXPECT_EQ(document.FlatOne(Nth("//v:textbox", 3)),
              "v:textbox{inset=0pt, 0pt, 0pt, 0pt}/(w:txbxContent/(w:p))");
  }
}

// Lengths are given in twentieths of a point and written without trailing zeros: 2890 / 20 is
// 144.5pt and 7 / 20 is 0.35pt. The whole style string is compared, so the order of its entries is
// pinned too.
TEST(TextBoxes, PositionSizeAndWrapDistancesInPoints) {
  struct Case {
    const char* what;
    int32_t x, y, width, height;
    int32_t top, bottom, left, right;  // distances of the surrounding text
    int32_t horizontalFrom, verticalFrom;
    std::string style;
  };
  const std::string start = "position:absolute;width:0pt;height:0pt;z-index:-1;";
  // The left and right distances are written even when zero, while those above and below appear
  // only in the case that sets them. That case also fixes their order: top, bottom, left, right.
  const std::string noDistances = ";mso-wrap-distance-left:0pt;mso-wrap-distance-right:0pt";
  const std::string corner = start + "margin-left:0pt;margin-top:0pt" + noDistances;
  // The last two numbers of a case are the reference codes. Code 0 is written as margin,
  // horizontal 1 as page and vertical 3 as column. Code 2 and values outside the table, here 4 and
  // -1, add no entry at all.
  const std::vector<Case> cases = {
      {"nothing given", 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, corner},
      {"position and size", 1440, 290, 2890, 1234, 0, 0, 0, 0, 2, 2,
       "position:absolute;width:144.5pt;height:61.7pt;z-index:-1;margin-left:72pt;"
       "margin-top:14.5pt" + noDistances},
      {"small and negative lengths", -30, 1, 7, 3, 0, 0, 0, 0, 2, 2,
       "position:absolute;width:0.35pt;height:0.15pt;z-index:-1;margin-left:-1.5pt;"
       "margin-top:0.05pt" + noDistances},
      {"wrap distances", 0, 0, 0, 0, 20, 30, 5, 25, 2, 2,
       start + "margin-left:0pt;margin-top:0pt;mso-wrap-distance-top:1pt;"
               "mso-wrap-distance-bottom:1.5pt;mso-wrap-distance-left:0.25pt;"
               "mso-wrap-distance-right:1.25pt"},
      {"page and column", 0, 0, 0, 0, 0, 0, 0, 0, 1, 3,
       corner + ";mso-position-horizontal-relative:page;mso-position-vertical-relative:column"},
      {"margin", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
       corner + ";mso-position-horizontal-relative:margin;mso-position-vertical-relative:margin"},
      {"references outside the table", 0, 0, 0, 0, 0, 0, 0, 0, 4, -1, corner},
  };
  const XmlPart document =
      TextBoxPerCase("text_boxes_geometry.docx", cases.size(), [&](size_t i, _BOX& box) {
        const Case& c = cases[i];
        box.x = c.x, box.y = c.y, box.width = c.width, box.height = c.height;
        box.distanceTop = c.top, box.distanceBottom = c.bottom;
        box.distanceLeft = c.left, box.distanceRight = c.right;
        box.horizontalFrom = c.horizontalFrom, box.verticalFrom = c.verticalFrom;
      });
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(document.Value(Nth("//v:shape", i + 1) + "/@style"), cases[i].style) << cases[i].what;
}

// Colours come in with red in the lowest byte, so 0x000000FF is written as #FF0000 and 0x00FF0000
// as #0000FF. The green case alone would not notice a swap of red and blue, because its byte stays
// in the middle.
TEST(TextBoxes, FillAndOutline) {
  struct Case {
    const char* what;
    uint32_t fillColor, strokeColor;
    int32_t bottomStyle, topStyle;
    std::string expected;
  };
  // No fill: the attributes of the outline between "filled" and the fill.
  const auto unfilled = [](const std::string& outline) {
    // The closing space is the separator that FillAndOutline puts before the stroke element. The
    // dashed and dotted cases can thus append their v:stroke text directly, and the others end in
    // a space.
    return "filled=f " + outline + "v:fill{opacity=1,o:opacity2=1,recolor=f,rotate=f,type=solid} ";
  };
  // Only a bottom style found in the table changes "stroked": 2 writes f, 3 to 6 write t. With
  // style 0 or 9 the attribute depends on the colour alone: kNoColor writes stroked=f, and a real
  // colour writes strokecolor with no "stroked" at all. Black is 0, a real colour, and must not be
  // taken for "none".
  const std::vector<Case> cases = {
      {"no fill, no outline", kNoColor, kNoColor, 0, 0, unfilled("stroked=f ")},
      {"green fill", 0x0000FF00, kNoColor, 0, 0, "fillcolor=#00FF00 stroked=f  "},
      {"red in the host's order", 0x000000FF, kNoColor, 0, 0, "fillcolor=#FF0000 stroked=f  "},
      {"blue outline", kNoColor, 0x00FF0000, 0, 0, unfilled("strokecolor=#0000FF ")},
      {"no style given", kNoColor, 0, 2, 0, unfilled("stroked=f strokecolor=#000000 ")},
      {"single", kNoColor, 0, 3, 0, unfilled("stroked=t strokecolor=#000000 ")},
      {"double", kNoColor, 0, 4, 0, unfilled("stroked=t strokeweight=3pt strokecolor=#000000 ")},
      {"dashed", kNoColor, 0, 5, 0,
       unfilled("stroked=t strokecolor=#000000 ") + "v:stroke{dashstyle=dash,linestyle=single}"},
      {"dotted", kNoColor, 0, 6, 0,
       unfilled("stroked=t strokecolor=#000000 ") + "v:stroke{dashstyle=shortdot,linestyle=single}"},
      {"a style outside the table leaves the outline", kNoColor, kNoColor, 9, 0,
       unfilled("stroked=f ")},
      {"only the bottom edge decides", kNoColor, 0, 0, 5, unfilled("strokecolor=#000000 ")},
  };
  const XmlPart document =
      TextBoxPerCase("text_boxes_fill_outline.docx", cases.size(), [&](size_t i, _BOX& box) {
        // The top style is set only to show that it has no effect: in the last case it is 5, a
        // dashed style, yet no v:stroke is expected.
        box.fillColor = cases[i].fillColor, box.strokeColor = cases[i].strokeColor;
        box.bottomStyle = cases[i].bottomStyle, box.topStyle = cases[i].topStyle;
      });
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(FillAndOutline(document, Nth("//v:shape", i + 1)), cases[i].expected) << cases[i].what;
}

// With bordersAsParagraph set, the edges become the w:pBdr of an extra empty paragraph placed
// before the box's own content, and the shape itself carries no outline attributes even though
// strokeColor is a real colour.
TEST(TextBoxes, EdgesAsParagraphBorders) {
  const Docx docx = WriteDocument("text_boxes_border_paragraph.docx", [] {
    text_test::Section();
    _BOX box = PlainBox();
    box.bordersAsParagraph = 1;
    box.strokeColor = 0;
    // Border sizes are written in eighths of a point: a width of 20 is 1 point, so w:sz is 8. The
    // distance goes into w:space in whole points, 40 / 20 = 2.
    box.topStyle = 3, box.topWidth = 20, box.topColor = 0x000000FF, box.distanceTop = 40;
    // The double edge is 40 wide, 2 points, but comes out as w:sz=8, half of the 16 that the plain
    // conversion would give.
    box.bottomStyle = 4, box.bottomWidth = 40, box.bottomColor = 0x00FF0000;
    box.distanceBottom = 60;
    box.leftStyle = 2, box.leftWidth = 20;  // not drawn
    // A width of 30 is 1.5 points, so w:sz=12. The distance of 110 is 5.5 points and is written as
    // 5, with the fraction dropped.
    box.rightStyle = 6, box.rightWidth = 30, box.distanceRight = 110;
    TextBox(box, [] { TextParagraph(u"inside"); });
    // No edge drawn: no border paragraph. Only the border paragraph: the
    // pictures-only mark stays on.
    _BOX none = box;
    // The left edge keeps style 2 from the copied box, so this case covers both styles that draw
    // nothing, 1 and 2, on the four edges together.
    none.topStyle = none.bottomStyle = none.rightStyle = 1;
    TextBox(none, [] { TextParagraph(u"alone"); });
    TextBox(box, [] {});
  });
  const XmlPart document = docx.Xml("word/document.xml");
  const std::string first = Nth("//w:txbxContent", 1);
  EXPECT_EQ(document.Flat(first + "/w:p"),
            (std::vector<std::string>{
                "w:p/(w:pPr/(w:pBdr/(w:top{w:sz=8,w:space=2,w:color=FF0000,w:val=single},"
                "w:bottom{w:sz=8,w:space=3,w:color=0000FF,w:val=double},"
                "w:right{w:sz=12,w:space=5,w:color=000000,w:val=dotted})))",
                "w:p/(w:r/(w:t{xml:space=preserve}=\"inside\"))"}));
  // The shape draws no outline of its own from the edges.
  EXPECT_EQ(document.Count(Nth("//v:shape", 1) + "[@stroked or @strokeweight or v:stroke]"), 0);
  // A single paragraph means that no empty border paragraph was put in front of the text.
  EXPECT_EQ(document.Count(Nth("//w:txbxContent", 2) + "/w:p"), 1);
  EXPECT_EQ(ZIndex(document.Value(Nth("//v:shape", 2) + "/@style")), "-1");
  // The border paragraph is written by the box itself and does not count as text, so a box holding
  // nothing else is placed at -999 like an empty one.
  EXPECT_EQ(ZIndex(document.Value(Nth("//v:shape", 3) + "/@style")), "-999");
}

// Codes 3 to 6 are square and 7 to 10 tight, each group running through both, left, right, largest
// in the same order. Code 9 is 9 - 7 = 2 places into the tight group, so its side is right. Codes
// below 2 or above 10, down to the smallest integer, write no wrap element.
TEST(TextBoxes, WrapTypeAndSide) {
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {-1, ""},
      {0, ""},
      {1, ""},
      // Text above and below has no side.
      {2, "w10:wrap{type=topAndBottom}"},
      {3, "w10:wrap{type=square,side=both}"},
      {4, "w10:wrap{type=square,side=left}"},
      {5, "w10:wrap{type=square,side=right}"},
      {6, "w10:wrap{type=square,side=largest}"},
      {7, "w10:wrap{type=tight,side=both}"},
      {8, "w10:wrap{type=tight,side=left}"},
      {9, "w10:wrap{type=tight,side=right}"},
      {10, "w10:wrap{type=tight,side=largest}"},
      {11, ""},
      {INT32_MIN, ""}};
  const XmlPart document = TextBoxPerCase("text_boxes_wrap.docx", cases.size(),
                                          [&](size_t i, _BOX& box) { box.wrap = cases[i].first; });
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(document.FlatOne(Nth("//v:shape", i + 1) + "/w10:wrap"), cases[i].second)
        << "wrap " << cases[i].first;
}

// Code 3 gives a square wrap in the body in either case; inside a header the element is dropped in
// mode 15 and kept in mode 14. The test reads the header's own part, because a header's content is
// not in the main document part.
TEST(TextBoxes, WrapInHeadersOnlyBelowTheCurrentLayoutRules) {
  for (const auto& [mode, wraps] : std::vector<std::pair<int32_t, int>>{{14, 1}, {15, 0}}) {
    const Docx docx =
        WriteDocument("text_boxes_header_wrap_" + std::to_string(mode) + ".docx", [&] {
          CompatibilityMode(mode);
          text_test::Section();
          AddHeader(LE_WHEREVISIBLE_DEFAULT);
          _BOX box = PlainBox();
          box.wrap = 3;
          TextBox(box, [] { TextParagraph(u"in the header"); });
          ExitHeader();
        });
    EXPECT_EQ(docx.Xml("word/headerhId0.xml").Count("//w10:wrap"), wraps) << "mode " << mode;
  }
}

TEST(TextBoxes, InsetsInWholePoints) {
  struct Case {
    int32_t top, bottom, right, left;
    std::string inset;  // "" for none
  };
  // The third case gives each side a different value, which catches swapped sides: left 40 becomes
  // 2pt, top -50 becomes -2pt, right 39 becomes 1pt and bottom 19 becomes 0pt. In the last case a
  // single side at -1 point removes the attribute for all four.
  const std::vector<Case> cases = {
      {144, 72, 144, 72, "3pt, 7pt, 7pt, 3pt"},
      {0, 0, 0, 0, "0pt, 0pt, 0pt, 0pt"},
      {-50, 19, 39, 40, "2pt, -2pt, 1pt, 0pt"},  // truncated toward zero
      {-20, 0, 0, 0, ""},                        // -1 point is the unset marker: no inset at all
  };
  const XmlPart document =
      TextBoxPerCase("text_boxes_insets.docx", cases.size(), [&](size_t i, _BOX& box) {
        box.insetTop = cases[i].top, box.insetBottom = cases[i].bottom;
        box.insetRight = cases[i].right, box.insetLeft = cases[i].left;
      });
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string inset = Nth("//v:textbox", i + 1) + "/@inset";
    // The lookup of a missing attribute also yields an empty string, so the count is needed to
    // tell "no inset" from an inset written as empty.
    EXPECT_EQ(document.Count(inset), cases[i].inset.empty() ? 0 : 1) << i;
    EXPECT_EQ(document.Value(inset), cases[i].inset) << i;
  }
}

// Codes 2 to 6 each have a fixed style string. Codes 0 and 1 and values outside the table leave
// the attribute out altogether, including the largest integer, which would show a table lookup
// without an upper bound.
TEST(TextBoxes, TextDirectionStyles) {
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {-1, ""},
      {0, ""},
      {1, ""},
      {2, "direction:rtl"},
      {3, "layout-flow:vertical;direction:ltr"},
      {4, "layout-flow:vertical-ideographic;direction:rtl"},
      {5, "layout-flow:vertical;direction:rtl"},
      {6, "layout-flow:vertical;mso-layout-flow-alt:bottom-to-top;direction:ltr"},
      {7, ""},
      {INT32_MAX, ""}};
  const XmlPart document =
      TextBoxPerCase("text_boxes_direction.docx", cases.size(),
                     [&](size_t i, _BOX& box) { box.textDirection = cases[i].first; });
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string style = Nth("//v:textbox", i + 1) + "/@style";
    // Counted for the same reason as the inset: an empty style attribute would pass the comparison
    // of values alone.
    EXPECT_EQ(document.Count(style), cases[i].second.empty() ? 0 : 1) << cases[i].first;
    EXPECT_EQ(document.Value(style), cases[i].second) << cases[i].first;
  }
}

// The form object of type 58 inside the box is what turns the frame into an oval. It is only met
// after AddTextBox has been called with its record, so the frame's form has to depend on content
// that arrives later.
TEST(TextBoxes, CircledTextMakesAnOval) {
  const Docx docx = WriteDocument("text_boxes_circled_text.docx", [] {
    text_test::Section();
    _BOX box = PlainBox();
    // Fill, outline and wrap are all set to values that would show on an ordinary frame. Without
    // them, their absence from the oval below would prove nothing.
    box.fillColor = 0x0000FF00;
    box.strokeColor = 0;
    box.bottomStyle = 4;
    box.wrap = 3;
    box.width = box.height = 400;
    TextBox(box, [] {
      text_test::Paragraph([] {
        FormObject(58);
        text_test::Run(u"A", text_test::CharFormat());
        AddFormObjectEnd();
      });
    });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  // No shape type, fill, outline or wrap: only the style, text in the middle.
  EXPECT_EQ(document.Count("//v:shapetype | //v:shape"), 0);
  EXPECT_EQ(document.Value("//w:pict/v:oval/@style"),
            "position:absolute;width:20pt;height:20pt;z-index:-1;margin-left:0pt;margin-top:0pt;"
            "mso-wrap-distance-left:0pt;mso-wrap-distance-right:0pt;v-text-anchor:middle");
  // The counts rule out leftovers: the style is the oval's only attribute and the text box its
  // only child.
  EXPECT_EQ(document.Count("//v:oval/@*"), 1);
  EXPECT_EQ(document.Count("//v:oval/*"), 1);
  const std::string paragraph = "//v:oval/v:textbox/w:txbxContent/w:p";
  EXPECT_EQ(document.FlatOne(paragraph + "/w:pPr"), "w:pPr/(w:jc{w:val=center})");
  // The circled text's own run is empty and no field ends.
  EXPECT_EQ(document.Flat(paragraph + "/w:r"),
            (std::vector<std::string>{"w:r", "w:r/(w:t{xml:space=preserve}=\"A\")"}));
}

// A text box is anchored by a run in a paragraph of its own, and the next paragraph at the same
// level takes that run over, ahead of its own text. Boxes that follow one another share one such
// paragraph, so A and B arrive together and in order. With no paragraph after it, the anchor
// paragraph remains.
TEST(TextBoxes, AnchoringRunsGoToTheNextParagraph) {
  const Docx docx = WriteDocument("text_boxes_anchors.docx", [] {
    text_test::Section();
    TextParagraph(u"before");
    TextBox(PlainBox(), [] { TextParagraph(u"in A"); });
    TextBox(PlainBox(), [] { TextParagraph(u"in B"); });  // the same anchor paragraph
    TextParagraph(u"after");                              // takes both anchoring runs
    TextBox(PlainBox(), [] { TextParagraph(u"in C"); });  // stays in its own anchor paragraph

    // The header opens while C's anchor paragraph is still waiting in the body. D, not C, is
    // expected in front of the header text, so a waiting anchor must not move from the body into a
    // header.
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    TextBox(PlainBox(), [] { TextParagraph(u"in D"); });
    TextParagraph(u"header text");
    TextBox(PlainBox(), [] { TextParagraph(u"in E"); });
    ExitHeader();
  });
  const XmlPart document = docx.Xml("word/document.xml");
  // Leaves out a paragraph that only carries section properties, so the indexes below count the
  // document's content and nothing else.
  const std::string body = "/w:document/w:body/w:p[not(w:pPr/w:sectPr)]";
  // Three paragraphs: "before", "after" and the anchor paragraph of C. A fourth would mean that
  // the one shared by A and B was left behind empty.
  ASSERT_EQ(document.Count(body), 3);
  EXPECT_EQ(document.Value(Nth(body, 1)), "before");
  const std::string after = Nth(body, 2);
  EXPECT_EQ(document.Count(after + "/w:r"), 3);
  EXPECT_EQ(document.Value(after + "/w:r[1]//w:txbxContent"), "in A");
  EXPECT_EQ(document.Value(after + "/w:r[2]//w:txbxContent"), "in B");
  EXPECT_EQ(document.Value(after + "/w:r[3]/w:t"), "after");
  // Only the runs move. The small font size of the anchor paragraph must not come along, or it
  // would alter the paragraph that takes them.
  EXPECT_EQ(document.Count(after + "/w:pPr"), 0);
  // A section's anchor paragraph takes almost no room.
  const std::string anchor = Nth(body, 3);
  EXPECT_EQ(document.FlatOne(anchor + "/w:pPr"), "w:pPr/(w:rPr/(w:sz{w:val=2}))");
  EXPECT_EQ(document.Value(anchor + "/w:r//w:txbxContent"), "in C");

  const XmlPart header = docx.Xml("word/headerhId0.xml");
  ASSERT_EQ(header.Count("/w:hdr/w:p"), 2);
  EXPECT_EQ(header.Value("/w:hdr/w:p[1]/w:r[1]//w:txbxContent"), "in D");
  EXPECT_EQ(header.Value("/w:hdr/w:p[1]/w:r[2]/w:t"), "header text");
  // No small mark in a header.
  EXPECT_EQ(header.Count("/w:hdr/w:p[2]/w:pPr"), 0);
  EXPECT_EQ(header.Value("/w:hdr/w:p[2]/w:r//w:txbxContent"), "in E");
}

// AddTextBoxFinished closes a text box only when that box is the innermost open element; otherwise
// it changes nothing. The calls are made directly here, because balanced ones would never reach
// the mismatched states.
TEST(TextBoxes, ContentCallsFillTheTextBoxOnTop) {
  const Docx docx = WriteDocument("text_boxes_stack.docx", [] {
    AddTextBoxFinished();  // nothing open: nothing happens
    text_test::Section();
    AddTextBoxFinished();  // the section stays
    _BOX box = PlainBox();
    AddTextBox(&box);
    // A null format is accepted here and gives a plain paragraph.
    AddParagraph(nullptr);
    text_test::Run(u"inside", text_test::CharFormat());
    AddTextBoxFinished();  // a paragraph is on top: it stays open
    // Lands in the same paragraph as "inside" only if the call above really left both the
    // paragraph and the text box open.
    text_test::Run(u", still", text_test::CharFormat());
    ExitParagraph();
    TextParagraph(u"second");
    // The paragraph has been closed by now, so the box is on top and this call does end it.
    AddTextBoxFinished();
    TextParagraph(u"body");
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Flat("//w:txbxContent/w:p/w:r/w:t"),
            (std::vector<std::string>{"w:t{xml:space=preserve}=\"inside\"",
                                      "w:t{xml:space=preserve}=\", still\"",
                                      "w:t{xml:space=preserve}=\"second\""}));
  // One paragraph holding both the picture element and the text "body" shows that the box was
  // closed, and that its anchoring run moved into the next paragraph of the body.
  EXPECT_EQ(document.Count("/w:document/w:body/w:p[w:r/w:pict][w:r/w:t='body']"), 1);
}

TEST(TextBoxes, HoldTablesWithTheirSpacers) {
  // The text direction codes: left to right, right to left, bottom to top.
  const std::vector<int32_t> directions = {0, 2, 6};
  const Docx docx = WriteDocument("text_boxes_tables.docx", [&] {
    // Mode 14 makes the z-index depend on the shape's index, so three boxes are expected at -1000,
    // -999 and -998.
    CompatibilityMode(14);
    text_test::Section();
    for (int32_t direction : directions) {
      _BOX box = PlainBox();
      box.textDirection = direction;
      // The distances 100 and 300 come back in the spacer paragraphs as 80 before and 280 after,
      // 20 less in each case.
      TextBox(box, [] { OneCellTable(2000, 100, 300, [] { TextParagraph(u"in the cell"); }); });
    }
  });
  const XmlPart document = docx.Xml("word/document.xml");
  for (size_t i = 0; i < directions.size(); ++i) {
    const std::string content = Nth("//w:txbxContent", i + 1);
    SCOPED_TRACE("direction " + std::to_string(directions[i]));
    // The spacer above, the table, the spacer below.
    EXPECT_EQ(document.Count(content + "/*"), 3);
    EXPECT_EQ(document.Value(content + "/w:tbl/w:tr/w:tc/w:p"), "in the cell");
    EXPECT_EQ(document.Count(content + "/w:p[1]/w:pPr/w:spacing[@w:before='80']"), 1);
    EXPECT_EQ(document.Count(content + "/w:p[2]/w:pPr/w:spacing[@w:after='280']"), 1);
    // A table is no picture: the frame stands just behind the text.
    EXPECT_EQ(ZIndex(document.Value(Nth("//v:shape", i + 1) + "/@style")),
              std::to_string(-1000 + static_cast<int>(i)));
    // A right-to-left box lays its table out right to left; with a table in
    // it, no box keeps a direction of its own.
    EXPECT_EQ(document.Count(content + "/w:tbl/w:tblPr/w:bidiVisual"), directions[i] == 2 ? 1 : 0);
    // Codes 2 and 6 would write a style on a box that holds only text, as the direction test
    // shows. Here the table suppresses it, and for code 2 the direction is carried by w:bidiVisual
    // instead.
    EXPECT_EQ(document.Count(Nth("//v:textbox", i + 1) + "/@style"), 0);
  }
}

// The picture discards the open text box together with the paragraph already in it, and its own
// anchored drawing then takes the place of the anchoring run. It moves into the following
// paragraph just as a text box would, so the drawing is run 1 and "after" run 2.
TEST(TextBoxes, AnIrregularPictureTakesTheTextBoxsPlace) {
  const Docx docx = WriteDocument("text_boxes_irregular_picture.docx", [] {
    text_test::Section();
    TextParagraph(u"before");
    TextBox(PlainBox(), [] {
      TextParagraph(u"lost with the text box");
      _IRREGULARPICTUREFORMAT picture{};
      picture.bounds = {0, 0, 1000, 1000};
      AddIrregularPicture(&picture);
      std::string png = PngImage(2, 2);
      AddPictureStream(reinterpret_cast<unsigned char*>(png.data()),
                       static_cast<uint32_t>(png.size()), IMF_FORMAT_PNG);
    });
    TextParagraph(u"after");  // AddTextBoxFinished popped the text box's null entry
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Count("//w:pict | //v:textbox"), 0);
  const std::string body = "/w:document/w:body/w:p[not(w:pPr/w:sectPr)]";
  // Two paragraphs only: neither the lost text nor an empty anchor paragraph stays behind.
  ASSERT_EQ(document.Count(body), 2);
  EXPECT_EQ(document.Count(Nth(body, 2) + "/w:r[1]/w:drawing/wp:anchor"), 1);
  EXPECT_EQ(document.Value(Nth(body, 2) + "/w:r[2]/w:t"), "after");
}

// The one test that opens a text box without adding a section first. The expected w:sectPr has no
// attributes and no children, so the section made on demand is an empty one.
TEST(TextBoxes, BeforeAnySectionGetsADefaultSection) {
  const Docx docx = WriteDocument("text_boxes_default_section.docx",
                                  [] { TextBox(PlainBox(), [] { TextParagraph(u"boxed"); }); });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Value("//w:body/w:p/w:r//w:txbxContent"), "boxed");
  EXPECT_EQ(document.Flat("//w:sectPr"), std::vector<std::string>{"w:sectPr"});
}

// Each call has to throw and also end the document. The second check relies on that: generating
// must throw as well, because no document is open any more.
TEST(TextBoxes, NullRecordsAndPageColourWithoutSectionFail) {
  const std::vector<std::pair<const char*, void (*)()>> calls = {
      {"AddTextBox", [] { AddTextBox(nullptr); }},
      {"SetPageColor", [] { SetPageColor(nullptr); }},
      {"SetPageColor before a section", [] {
         _PAGECOLORFORMAT color{0x00FFFFFF, 65536};
         SetPageColor(&color);
       }}};
  for (const auto& [what, call] : calls) {
    // Created anew for each case, since the failed call of the previous one has closed its
    // document.
    ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("text_boxes_failed.docx")).c_str()));
    // The first two calls get a section so that the null record is their only reason to fail. The
    // third gets a valid record and no section.
    if (std::string(what) != "SetPageColor before a section") text_test::Section();
    EXPECT_TRUE(ThrowsZanErr(call)) << what;
    EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << what << ": document left open";
  }
}

// Opacity is a fraction of 65536: 49152 / 65536 is 0.75. A value of 1 is in range but so small
// that it is written as 0, while 0 itself, negative values and those above 65536 write no fill
// element. The shape is still written in those cases, with only its colour.
TEST(PageColor, PageSizedShapeBehindTheText) {
  const std::vector<std::pair<int32_t, std::string>> opacities = {{32768, "v:fill{opacity=0.5}"},
                                                                  {65536, "v:fill{opacity=1}"},
                                                                  {1, "v:fill{opacity=0}"},
                                                                  {49152, "v:fill{opacity=0.75}"},
                                                                  {0, ""},
                                                                  {65537, ""},
                                                                  {-32768, ""}};
  const Docx docx = WriteDocument("page_color.docx", [&] {
    LetterSection();
    TextParagraph(u"On a coloured page");
    for (const auto& [opacity, fill] : opacities) {
      _PAGECOLORFORMAT color{0xFF0000FF, opacity};  // bits 24 to 31 are ignored
      SetPageColor(&color);
    }
  });
  const XmlPart document = docx.Xml("word/document.xml");
  // Needed before the loop below, whose indexes assume one shape for each SetPageColor call,
  // including those without a fill element.
  ASSERT_EQ(document.Count("//v:shape"), static_cast<int>(opacities.size()));
  EXPECT_EQ(FillAndOutline(document, "(//v:shape)[1]"),
            "fillcolor=#FF0000 stroked=f v:fill{opacity=0.5} ");
  EXPECT_EQ(
      document.Value("(//v:shape)[1]/@style"),
      "position:absolute;width:612pt;height:792pt;z-index:-999;margin-left:0pt;margin-top:0pt;"
      "mso-position-horizontal-relative:page;mso-position-vertical-relative:page");
  EXPECT_EQ(document.FlatOne("(//v:textbox)[1]"), "v:textbox/(w:txbxContent/(w:p))");
  for (size_t i = 0; i < opacities.size(); ++i)
    EXPECT_EQ(document.FlatOne(Nth("//v:shape", i + 1) + "/v:fill"), opacities[i].second)
        << "opacity " << opacities[i].first;
  // The backgrounds share the anchor paragraph after the text.
  EXPECT_EQ(document.Count("//w:body/w:p[w:r/w:pict]"), 1);

  const Docx older = WriteDocument("page_color_mode_14.docx", [] {
    CompatibilityMode(14);
    LetterSection();
    _PAGECOLORFORMAT color{0x00C0FFFF, 0};
    SetPageColor(&color);
  });
  const XmlPart olderDocument = older.Xml("word/document.xml");
  EXPECT_EQ(olderDocument.Value("//v:shape/@fillcolor"), "#FFFFC0");
  // Far below the mode 14 values of text boxes, which start near -2000, so the page colour stays
  // behind them.
  EXPECT_EQ(ZIndex(olderDocument.Value("//v:shape/@style")), "-251659240");
}

// Numbers reach the XML in the same form whatever C locale the host set:
// German writes decimal commas. Without an installed German locale one is
// generated once into the build folder (the C library reads it there
// through LOCPATH; the system's locales stay as they are).
class CommaLocale : public ::testing::Test {
 protected:
  // Runs once for the whole fixture. It tries the installed locale first and returns early if that
  // works, which leaves LOCPATH untouched.
  static void SetUpTestSuite() {
    if (std::setlocale(LC_ALL, kLocale)) {
      // The attempt above has already switched the process, so it is undone here; SetUp switches
      // again for each test.
      std::setlocale(LC_ALL, "C");
      return;
    }
    const std::filesystem::path folder =
        std::filesystem::path(OOXML_TEST_OUTPUT_DIR).parent_path() / "locales";
    const std::filesystem::path locale = folder / kLocale;
    // LC_NUMERIC is the category these tests depend on. If it is there from an earlier run, the
    // generation is skipped.
    if (!std::filesystem::exists(locale / "LC_NUMERIC")) {
      std::filesystem::create_directories(folder);
      const std::string command =
          "localedef -i de_DE -f UTF-8 '" + locale.string() + "' >/dev/null 2>&1";
      // Returning without setting LOCPATH lets setlocale fail in SetUp, and the test is then
      // skipped instead of failed.
      if (std::system(command.c_str()) != 0) return;
    }
    // Has to be set before SetUp calls setlocale, which looks in this folder for a directory named
    // like the locale. That is why the output directory is named kLocale.
    setenv("LOCPATH", folder.c_str(), 1);
  }
  void SetUp() override {
    if (!std::setlocale(LC_ALL, kLocale)) GTEST_SKIP() << kLocale << " cannot be generated";
    char buffer[16];
    // A successful setlocale does not prove that numbers are formatted with a comma. Without this
    // check the test could pass under a locale that writes points.
    std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
    ASSERT_STREQ(buffer, "0,5") << "the locale writes decimal commas";
  }
  // The locale belongs to the whole process, so leaving it set would change number formatting in
  // the tests that run afterwards. TearDown also runs when SetUp skips or fails.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }

  static constexpr const char* kLocale = "de_DE.UTF-8";
};

// The inputs are chosen to give fractions, such as 290 / 20 = 14.5 and 49152 / 65536 = 0.75,
// because whole numbers look the same in either locale. In the line's coordinates a decimal comma
// would also be mistaken for the separator between x and y. The end point is (1450 + 7210) / 20 =
// 433.
TEST_F(CommaLocale, NumbersKeepTheirDecimalPoint) {
  const Docx docx = WriteDocument("text_boxes_comma_locale.docx", [] {
    LetterSection();
    _BOX box = PlainBox();
    box.x = 290;
    box.width = 2890;
    TextBox(box, [] { TextParagraph(u"text"); });
    _PAGECOLORFORMAT color{0x00FFFFFF, 49152};
    SetPageColor(&color);
    _RuleLine line = PlainLine();
    line.x = 1450;
    line.width = 10;
    line.length = 7210;
    line.horizontal = 1;
    AddRuleLine(&line);
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(
      document.Value("(//v:shape)[1]/@style"),
      "position:absolute;width:144.5pt;height:0pt;z-index:-1;margin-left:14.5pt;margin-top:0pt;"
      "mso-wrap-distance-left:0pt;mso-wrap-distance-right:0pt");
  EXPECT_EQ(document.Value("(//v:shape)[2]/v:fill/@opacity"), "0.75");
  EXPECT_EQ(document.Value("//v:line/@strokeweight"), "0.5pt");
  EXPECT_EQ(document.Value("//v:line/@from"), "72.5pt,0pt");
  EXPECT_EQ(document.Value("//v:line/@to"), "433pt,0pt");
}

// Uses the format that the next test expects as `ownFrame`, with w:x=2000 and w:w=3000, so the two
// have to change together.
void FramedParagraph(const char16_t* text) {
  _PARAGRAPHFORMAT format = FramedFormat();
  text_test::Paragraph([&] { text_test::Run(text, text_test::CharFormat()); }, &format);
}

// In mode 15 a document with a text box must begin with a paragraph framed at the page corner. If
// the anchor paragraph comes first it gets that frame. If a framed paragraph comes first, an extra
// one is put before it: the second case writes two paragraphs of text and expects three. Neither
// mode 14 nor a document without a text box gets the corner frame.
TEST(TextBoxes, FirstParagraphFramedUnderTheCurrentLayoutRules) {
  const std::string pageCorner =
      "w:framePr{w:hAnchor=page,w:vAnchor=page,w:x=1,w:y=1,w:wrap=around}";
  const std::string ownFrame = "w:framePr{w:hAnchor=margin,w:vAnchor=text,w:x=2000,w:w=3000}";
  struct Case {
    const char* what;
    int32_t mode;
    bool framedFirst;
    bool textBox;
    std::vector<std::string> frames;  // of the body's paragraphs, in order
  };
  const std::vector<Case> cases = {
      {"anchor paragraph first", 15, false, true, {pageCorner, ownFrame, ""}},
      // The anchor paragraph went into the plain paragraph after the frame.
      {"framed paragraph first", 15, true, true, {pageCorner, ownFrame, ""}},
      // The framed paragraph took the anchoring run.
      {"older layout rules", 14, false, true, {ownFrame, ""}},
      {"no text box", 15, true, false, {ownFrame, ""}},
  };
  for (const Case& c : cases) {
    // The case's index comes from its address within the vector, so `c` has to stay a reference;
    // for a copy the subtraction would be meaningless.
    const std::string name =
        "text_boxes_first_frame_" + std::to_string(&c - cases.data()) + ".docx";
    const Docx docx = WriteDocument(name, [&] {
      CompatibilityMode(c.mode);
      text_test::Section();
      if (c.framedFirst) FramedParagraph(u"framed first");
      if (c.textBox) TextBox(PlainBox(), [] { TextParagraph(u"boxed"); });
      if (!c.framedFirst) FramedParagraph(u"framed");
      TextParagraph(u"plain");
    });
    const XmlPart document = docx.Xml("word/document.xml");
    const std::string body = "/w:document/w:body/w:p[not(w:pPr/w:sectPr)]";
    // A paragraph without a frame adds an empty string, so comparing the lists checks the number
    // of paragraphs as well as their frames.
    std::vector<std::string> frames;
    for (int i = 1; i <= document.Count(body); ++i)
      frames.push_back(document.FlatOne(Nth(body, i) + "/w:pPr/w:framePr"));
    EXPECT_EQ(frames, c.frames) << c.what;
  }
}

// The page the consumer check renders: a coloured page, a framed text box
// with two paragraphs, a rule line, and a form with a text input and a
// check box.
TEST(TextBoxes, PageWithFramesAndForm) {
  // Unlike the other tests this one asserts nothing about the XML; it leaves the file under a
  // fixed name for the rendering check.
  WriteDocument("frames_forms_page.docx", [] {
    _SECTIONFORMAT section{};
    section.pageWidth = 12240;
    section.pageHeight = 15840;
    section.sectionStart = section.textDirection = -1;
    section.topMargin = section.bottomMargin = section.leftMargin = section.rightMargin = 1440;
    AddSection(&section);
    _PAGECOLORFORMAT color{0x00E0C0A0, 65536};  // light blue in the host's order
    SetPageColor(&color);
    TextParagraph(u"Registration form");

    _BOX box = PlainBox();
    box.fillColor = 0x00FFFFFF;
    box.strokeColor = 0;
    box.bottomStyle = 3;
    box.x = 1440, box.y = 1440, box.width = 5760, box.height = 1440;
    // Code 0 measures from the margins, so the box starts 72 points right of and below the corner
    // of the text area, not of the page.
    box.horizontalFrom = box.verticalFrom = 0;
    // Text above and below only, so no body text runs beside the box, which is 288 points wide.
    box.wrap = 2;
    box.insetTop = box.insetBottom = box.insetLeft = box.insetRight = 144;
    TextBox(box, [] {
      TextParagraph(u"Boxed first line");
      TextParagraph(u"Boxed second line");
    });

    _RuleLine line = PlainLine();
    // The length equals the text width, 12240 - 2 * 1440 = 9360. At 4320 the line lies 1440 below
    // the box, which ends at 1440 + 1440 = 2880.
    line.x = 0, line.y = 4320, line.length = 9360, line.horizontal = 1, line.width = 20;
    line.color = 0x80000000;
    line.horizontalFrom = line.verticalFrom = 0;
    AddRuleLine(&line);

    text_test::Paragraph([] {
      text_test::Run(u"Name: ", text_test::CharFormat());
      FormObject(59, "Name", -1, 20);
      // Between the two form object calls, so "Jane" becomes the content of the text input, while
      // the label before it stays ordinary text.
      text_test::Run(u"Jane", text_test::CharFormat());
      AddFormObjectEnd();
    });
    text_test::Paragraph([] {
      // The check box is closed with no run inside it, and its label follows after the end as
      // ordinary text.
      FormObject(57, "Agree", 20);
      AddFormObjectEnd();
      text_test::Run(u" I agree", text_test::CharFormat());
    });
  });
}

}  // namespace
