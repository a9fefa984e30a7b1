// The common base of the form objects a host brackets with begin and end
// calls: check boxes and text inputs begin a field, circled text does not.
// A run holds the begin as its replacement, written in the run's place.
#pragma once

#include "elements/element.h"

namespace ooxml {

struct FormObjectBegin : Element {
  FormObjectBegin(const char* name, bool beginsField) : Element(name), beginsField(beginsField) {}
  const bool beginsField;  // the end call writes a field end for it
  bool closed = false;     // its end call has come
};

}  // namespace ooxml
