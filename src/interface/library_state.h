// The library's process-wide state: the one open document and the insertion
// stack, and the guard every exported call runs inside.
#pragma once

#include <memory>
#include <new>
#include <vector>

#include "ooxmlwriter/ooxmlwriter.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {

// The builder's insertion points; the last entry is the current container.
// Entries are not owned and may be null (a dropped element keeps the host's
// open and close calls balanced).
using InsertionStack = std::vector<Element*>;
InsertionStack& Stack();
inline Element* StackTop() { return Stack().empty() ? nullptr : Stack().back(); }
inline void StackPop() { if (!Stack().empty()) Stack().pop_back(); }

std::unique_ptr<WordProcessingMLDocument>& CurrentDocumentSlot();
// The open document; throws when there is none, which the guard turns into
// the host's error.
WordProcessingMLDocument& Document();

// Destroys the open document (its package closed as it stands) and empties
// the insertion stack.
void DestroyDocument();

// The failure of an exported call: the document is destroyed and the host's
// error is thrown.
[[noreturn]] void FailCall();

// Runs one exported call: any exception destroys the document and becomes
// ZANERR_FAILED.
template <class F>
auto Guarded(F&& body) -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    FailCall();
  }
}

// Runs one of the style calls, which leave the document open whatever
// happens: allocation failures reach the host unchanged, and any other
// failure (no open document, a record that cannot be used) becomes
// ZANERR_FAILED, so that a host catching its error type is never surprised.
template <class F>
void StyleGuarded(F&& body) {
  try {
    body();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    throw ZANERR_FAILED;
  }
}

// The type of an entry if it is one, else null.
template <class T>
T* As(Element* element) {
  return dynamic_cast<T*>(element);
}

}  // namespace ooxml
