/*
 * Writes paragraph spacing; without a known line rule, only the space before and after is
 * considered.
 */
#include "elements/spacing.h"

namespace ooxml {

void Spacing::WriteContent(WriteContext& context) const {
  AddAttribute(context.out, "w:before", NonNegative{before, kUnsetSigned});
  AddAttribute(context.out, "w:after", NonNegative{after});
  const char* rule = TableName(kLineRules, lineRule);
  if (!rule) return;
  const bool fixed = lineRule == kLineRuleAtLeast || lineRule == kLineRuleExact;
  // A height counts only under its own rule: at-least with no lineHeight falls back to "240", and
  // rule 2 gives "360" whatever is stored.
  if (fixed && lineHeight != kUnset)
    AddAttribute(context.out, "w:line", lineHeight);
  else if (lineRule == kLineRuleProportional && lineProportion != kUnset)
    AddAttribute(context.out, "w:line", lineProportion);
  else
    AddAttribute(context.out, "w:line", TableName(kLineRuleHeights, lineRule));
  AddAttribute(context.out, "w:lineRule", rule);
}

}  // namespace ooxml
