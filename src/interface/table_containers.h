// Where a new table goes: the container on top of the insertion stack.
#pragma once

#include <memory>

namespace ooxml {

class Element;
class Table;

// Whether `top` takes tables: a table cell, a section, a footnote, a header
// or footer part.
bool TakesTables(Element* top);
// Appends the table to the content of `top` directly, without the
// containers' paragraph rules. Returns the table as stored; null, with the
// table destroyed, when `top` takes no tables.
Table* AppendTableTo(Element* top, std::unique_ptr<Table> table);

}  // namespace ooxml
