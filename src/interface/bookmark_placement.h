// Where a bookmark goes. In the open paragraph it goes after the runs the
// paragraph has so far. With no paragraph open it waits for the next
// paragraph that the current container gets (the section, a table cell, a
// text box, a header, a footer or a footnote, or any cell of a table between
// its rows; a picture on top of the insertion stack is looked through) and
// goes at its start, after
// what that paragraph holds as it arrives (a column break, the runs of
// floating objects anchored before it), so just before its text. One that
// still waits when the document is generated goes at the end of its
// container's last paragraph. Inside an element the document dropped it
// goes nowhere.
#pragma once

#include <string>

namespace ooxml {

class Element;
class Paragraph;
class WordProcessingMLDocument;

// Registers the bookmark under the host's name (UTF-8, not empty) and
// places it at the insertion point.
void PlaceBookmark(WordProcessingMLDocument& document, const std::string& hostName);
// Gives the new paragraph of `container` the bookmarks that wait for it.
void TakeWaitingBookmarks(WordProcessingMLDocument& document, const Element* container,
                          Paragraph& paragraph);
// Places the bookmarks that still wait; called before the document is saved.
void PlaceStillWaitingBookmarks(WordProcessingMLDocument& document);

}  // namespace ooxml
