#include "interface/paragraph_format.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "elements/level.h"
#include "elements/line_break.h"
#include "elements/paragraph.h"
#include "interface/char_format.h"
#include "interface/host_text.h"
#include "ooxmlwriter/ooxmlwriter.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {
namespace {

// Bits of `mask`.
constexpr uint32_t kMaskAlignment = 0x1;
constexpr uint32_t kMaskFirstIndent = 0x2;
constexpr uint32_t kMaskLeftIndent = 0x4;
constexpr uint32_t kMaskRightIndent = 0x8;
constexpr uint32_t kMaskSpaceBefore = 0x10;
constexpr uint32_t kMaskSpaceAfter = 0x20;
constexpr uint32_t kMaskLineSpacing = 0x40;
constexpr uint32_t kMaskNumbering = 0x80;
constexpr uint32_t kMaskPageBreak = 0x100;
constexpr uint32_t kMaskDropCapLineSpacing = 0x200;
// Bits of `extraMask`.
constexpr uint32_t kExtraBorders = 0x1;
constexpr uint32_t kExtraBulletCharacter = 0x4;
constexpr uint32_t kExtraShading = 0x20;
// Bit of the border record's `flags`.
constexpr uint32_t kFrameNotUsed = 0x4;

constexpr uint32_t kNoColor = 0xFF000002u;
constexpr uint32_t kBreakPage = 0;
constexpr uint32_t kBreakColumn = 1;
// The host's line spacing rules.
constexpr uint32_t kRuleAtLeast = 3;
constexpr uint32_t kRuleExact = 4;
constexpr uint32_t kRuleProportional = 5;
// The host's border styles that draw a line: single, double, dashed, dotted.
constexpr int32_t kFirstDrawnBorder = 3;
constexpr int32_t kDoubleBorder = 4;
constexpr int32_t kLastDrawnBorder = 6;
// A quarter point: the thinnest border line that readers draw.
constexpr int32_t kThinnestBorder = 2;
// A tab stop after a list number lies at least a tenth of an inch in.
constexpr int32_t kMinimumNumberTab = 144;
constexpr uint32_t kFirstNoLeader = 5;

// Host values are combined in 64 bits and saturated, so that no sum or
// product overflows.
int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A fixed array of host text: up to its NUL, or all of it when there is none.
template <std::size_t N>
std::string FixedHostText(const char16_t (&units)[N]) {
  return CleanHostText(units, N);
}

Tab MakeTab(int32_t position, int32_t kind) {
  Tab tab;
  // The smallest position is the unset marker; a stop needs its position.
  tab.position = std::max(position, kUnsetSigned + 1);
  tab.kind = kind;
  return tab;
}

void SetSolidShading(CellShading& shading, uint32_t hostColor) {
  shading.color = shading.fill = ElementColor(hostColor);
  shading.pattern = CellShading::kSolid;
}

bool IsDropCap(const _PARAGRAPHFORMAT& format) {
  return format.noDropCap == 0 && format.dropCap != 0 && format.dropCapLines >= 1;
}

void TranslateLineSpacing(const _PARAGRAPHFORMAT& format, Spacing& spacing) {
  const uint32_t rule = format.lineSpacingRule;
  const bool fixed = rule == kRuleAtLeast || rule == kRuleExact;
  if ((format.mask & kMaskDropCapLineSpacing) && IsDropCap(format)) {
    // The drop cap's lines, less a third of one, at exactly that height.
    if (!fixed) return;
    spacing.lineHeight = Saturate(int64_t{format.lineSpacing} * format.dropCapLines -
                                  format.lineSpacing / 3);
    spacing.lineRule = kLineRuleExact;
  } else if (fixed) {
    // "At least" is written as exact too.
    spacing.lineHeight = format.lineSpacing;
    spacing.lineRule = kLineRuleExact;
  } else if (rule == kRuleProportional) {
    spacing.lineProportion = Saturate(int64_t{format.lineSpacingPercent} * 240 / 100);
    spacing.lineRule = kLineRuleProportional;
  } else if (TableName(kLineRules, rule)) {
    spacing.lineRule = static_cast<int32_t>(rule);
  }
}

// The list level of a list paragraph, registered with the numbering part.
void TranslateNumbering(WordProcessingMLDocument& document, const _PARAGRAPHFORMAT& format,
                        ParagraphProperties& properties) {
  const uint32_t kind = format.numberingType;
  if (!TableName(kNumberFormats, kind)) return;  // no list kind the table knows
  if (!format.bullet) throw std::invalid_argument("list paragraph without a bullet record");
  const _BULLETFORMAT& bullet = *format.bullet;

  Level level;
  // Deeper levels than a list can have are its deepest.
  level.level = static_cast<int32_t>(
      std::min<uint32_t>(format.numberingLevel, static_cast<uint32_t>(kDeepestListLevel)));
  level.numberFormat.value = static_cast<int32_t>(kind);
  level.start.value = format.numberingStart != 0 && kind != kNumberFormatBullet
                          ? static_cast<int32_t>(format.numberingStart)
                          : 0;
  if (format.numberingTab != 0) {
    level.paragraphProperties.tabs.Edit().items.push_back(MakeTab(format.numberingTab, kTabLeft));
    // The paragraph clears the level's stop and sets its own after the indent.
    properties.tabs.Edit().items.push_back(MakeTab(format.numberingTab, kTabClear));
    const int64_t afterIndent =
        int64_t{format.leftIndent} + format.firstIndent + format.numberingTab;
    properties.tabs.Edit().items.push_back(
        MakeTab(Saturate(std::max<int64_t>(afterIndent, kMinimumNumberTab)), kTabLeft));
  }
  TranslateCharFormat(document, bullet.charFormat, level.runProperties);
  if (!(format.extraMask & kExtraBulletCharacter) || kind != kNumberFormatBullet) {
    const std::string prefix = FixedHostText(format.numberPrefix);
    const std::string suffix = FixedHostText(format.numberSuffix);
    if (!prefix.empty() || !suffix.empty()) level.levelText.value = prefix + "%1" + suffix;
  } else {
    level.runProperties.fonts.ascii = FixedHostText(bullet.fontName);
    // The host marks a character it could not map with "?".
    const char16_t character[2] = {bullet.character == u'?' ? u'.' : bullet.character, u'\0'};
    level.levelText.value = CleanHostText(character);
  }
  properties.numbering.Edit().instance.value = document.numbering.RegisterListLevel(level);
  properties.numbering.Edit().level.value = level.level;
}

void TranslateTabStops(const _PARAGRAPHFORMAT& format, Lazy<Tabs>& tabs) {
  if (format.tabCount <= 0) return;
  if (!format.tabStops) throw std::invalid_argument("tab stops missing");
  for (int32_t i = 0; i < format.tabCount; ++i) {
    const _TABSTOP& stop = format.tabStops[i];
    // A stop needs a kind: one the table cannot name is taken as the
    // default, left.
    const int32_t kind = TableName(kTabKinds, stop.kind) ? static_cast<int32_t>(stop.kind) : kTabLeft;
    Tab tab = MakeTab(stop.position, kind);
    tab.leader = stop.leader >= kFirstNoLeader ? 0 : static_cast<int32_t>(stop.leader);
    tabs.Edit().items.push_back(tab);
  }
}

}  // namespace

int32_t BorderSize(int32_t style, int32_t width) {
  if (width <= 0) return 0;
  const int64_t lineWidth = style == kDoubleBorder ? width / 2 : width;
  return std::max(Saturate(lineWidth * 8 / 20), kThinnestBorder);
}

void TranslateEdge(int32_t style, int32_t width, uint32_t color, int32_t space, Border& edge) {
  if (style < kFirstDrawnBorder || style > kLastDrawnBorder) return;
  edge.style = style;
  edge.color = ElementColor(color);
  edge.size = BorderSize(style, width);
  edge.space = space / 20;  // twips to points
}

namespace {

void TranslateBorders(const _PARABORDER& borders, ParagraphProperties& properties) {
  ParagraphBorder& edges = properties.borders.Edit();
  TranslateEdge(borders.topStyle, borders.topWidth, borders.topColor, borders.topSpace, edges.top);
  TranslateEdge(borders.bottomStyle, borders.bottomWidth, borders.bottomColor, borders.bottomSpace,
                edges.bottom);
  TranslateEdge(borders.leftStyle, borders.leftWidth, borders.leftColor, borders.leftSpace,
                edges.left);
  TranslateEdge(borders.rightStyle, borders.rightWidth, borders.rightColor, borders.rightSpace,
                edges.right);
  if (borders.noShading == 0 && borders.shadingColor != kNoColor)
    SetSolidShading(properties.shading.Edit(), borders.shadingColor);
  if (borders.flags & kFrameNotUsed) return;
  FrameProperties& frame = properties.frame.Edit();
  if (borders.frameHeight != 0) frame.height = borders.frameHeight;
  if (borders.frameWidth != 0) frame.width = borders.frameWidth;
  if (borders.frameX != 0) frame.x = borders.frameX;
  if (borders.frameY != 0) frame.y = borders.frameY;
  frame.hAnchor = borders.frameHAnchor;
  frame.vAnchor = borders.frameVAnchor;
  if (borders.frameHSpace >= 0) frame.hSpace = borders.frameHSpace;
  if (borders.frameVSpace >= 0) frame.vSpace = borders.frameVSpace;
}

}  // namespace

void TranslateParagraphFormat(WordProcessingMLDocument& document, const _PARAGRAPHFORMAT& format,
                              Paragraph& paragraph) {
  ParagraphProperties& properties = paragraph.paragraphProperties;
  const uint32_t mask = format.mask;
  properties.styleId = format.styleId;

  if (format.breakKind == kBreakColumn) {
    auto run = std::make_unique<TextRun>();
    auto columnBreak = std::make_unique<LineBreak>();
    columnBreak->type = LineBreak::kColumn;
    run->Append(std::move(columnBreak));
    paragraph.children.insert(paragraph.children.begin(), std::move(run));
  }
  properties.textAlignment.value = kTextAlignmentBaseline;
  if (mask & kMaskPageBreak) properties.pageBreakBefore.value = format.breakKind == kBreakPage;

  Indentation& indentation = properties.indentation;
  if (mask & kMaskLeftIndent) indentation.left = format.leftIndent;
  if (mask & kMaskRightIndent) indentation.right = format.rightIndent;
  if (mask & kMaskFirstIndent) {
    if (format.firstIndent >= 0)
      indentation.firstLine = format.firstIndent;
    else
      indentation.hanging = Saturate(-int64_t{format.firstIndent});
  }
  if (mask & kMaskLineSpacing) TranslateLineSpacing(format, properties.spacing);
  if (mask & kMaskSpaceBefore) properties.spacing.before = format.spaceBefore;
  if (mask & kMaskSpaceAfter) properties.spacing.after = format.spaceAfter;
  if (mask & kMaskAlignment) properties.justify.value = static_cast<int32_t>(format.alignment);
  properties.outlineLevel.value = format.outlineLevel;
  if ((mask & kMaskNumbering) && format.numberingType != 0)
    TranslateNumbering(document, format, properties);
  TranslateTabStops(format, properties.tabs);

  if (IsDropCap(format)) {
    properties.dropCapSize = format.dropCapFontSize / 50;  // hundredths of a point to half-points
    properties.noIndentation = true;
    FrameProperties& frame = properties.frame.Edit();
    frame.dropCap = kDropCapDrop;
    frame.lines = format.dropCapLines;
    frame.hSpace = format.dropCapDistance;
    frame.hAnchor = frame.vAnchor = kFrameAnchorText;
  }
  if ((format.extraMask & kExtraShading) && format.shading != kNoColor)
    SetSolidShading(properties.shading.Edit(), format.shading);
  if ((format.extraMask & kExtraBorders) && format.borders)
    TranslateBorders(*format.borders, properties);
}

}  // namespace ooxml
