// The containers of the insertion stack and the blocks they take: where a
// content call puts a new paragraph or table, by the class of the entry on
// top of the stack.
#pragma once

#include <memory>

namespace ooxml {

class Element;
class Paragraph;
class Table;

// Adds the paragraph by the rule of the container `top` is: the add-paragraph
// operation of a header or footer part or of a section, or an append to a
// table cell's content. Returns the paragraph as stored; null, with the
// paragraph destroyed, when `top` takes no paragraphs.
Paragraph* AddParagraphTo(Element* top, std::unique_ptr<Paragraph> paragraph);

// Whether `top` takes tables: a table cell, a section, a header or footer part.
bool TakesTables(Element* top);
// Appends the table to the content of `top` directly, without the
// containers' paragraph rules. Returns the table as stored; null, with the
// table destroyed, when `top` takes no tables.
Table* AppendTableTo(Element* top, std::unique_ptr<Table> table);

}  // namespace ooxml
