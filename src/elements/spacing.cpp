/*
 * Writes the space around a paragraph and, only when the line rule has a name, its line height.
 */
#include "elements/spacing.h"

namespace ooxml {

void Spacing::WriteContent(WordProcessingMLDocument&, xmlNodePtr node) const {
  AddAttribute(node, "w:before", NonNegative{before, kUnsetSigned});
  AddAttribute(node, "w:after", NonNegative{after});
  const char* rule = TableName(kLineRules, lineRule);
  if (!rule) return;
  const bool fixed = lineRule == kLineRuleAtLeast || lineRule == kLineRuleExact;
  // A height or proportion counts only under its own rule. Otherwise the table's default applies:
  // "exact" without a height writes 240, and the proportional rule without a proportion writes
  // 720.
  if (fixed && lineHeight != kUnset)
    AddAttribute(node, "w:line", lineHeight);
  else if (lineRule == kLineRuleProportional && lineProportion != kUnset)
    AddAttribute(node, "w:line", lineProportion);
  else
    AddAttribute(node, "w:line", TableName(kLineRuleHeights, lineRule));
  AddAttribute(node, "w:lineRule", rule);
}

}  // namespace ooxml
