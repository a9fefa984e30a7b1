// Element families: classes that differ only in their XML name and their
// unset rule share one of these bases, and each concrete class is a
// short declaration on top of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/attribute.h"
#include "elements/element.h"

namespace ooxml {

// Value elements: elements written from a few values, with attributes and
// no child elements. A large document holds millions of them, embedded in
// every run's and paragraph's properties, so they are not Elements: each
// holds its values alone, with no vtable and no name field. The concrete
// class names its element in kName and gives IsSet and WriteContent (or
// takes a family's below); Write asks the concrete class itself.
template <class Derived>
struct ValueElement {
  // As Element::Write: the element, or nothing and false when it is not set.
  bool Write(WriteContext& context) const {
    const Derived& self = static_cast<const Derived&>(*this);
    if (!self.IsSet()) return false;
    context.out.Start(Derived::kName);
    self.WriteContent(context);
    context.out.End();
    return true;
  }
};

// "w:val" = "true"/"false"; -1 is unset.
template <class Derived>
struct OnOffElement : ValueElement<Derived> {
  int32_t value = kUnset;
  bool IsSet() const { return value != kUnset; }
  void WriteContent(WriteContext& context) const {
    AddAttribute(context.out, "w:val", OnOff{value});
  }
};

// "w:val" in decimal whenever the element is set; by default set when not -1.
template <class Derived>
struct IntegerElement : ValueElement<Derived> {
  int32_t value = kUnset;
  bool IsSet() const { return value != kUnset; }
  void WriteContent(WriteContext& context) const {
    AddAttribute(context.out, "w:val", Always{value});
  }
};

// "w:val" as six hexadecimal digits; red in bits 16 to 23.
template <class Derived>
struct ColorElement : ValueElement<Derived> {
  uint32_t value = kUnsetColor;
  bool IsSet() const { return value != kUnsetColor; }
  void WriteContent(WriteContext& context) const {
    AddAttribute(context.out, "w:val", HexColor{value});
  }
};

// "w:val" from a fixed value table; -1, or an index without a name, is unset.
template <class Derived, const auto& Table>
struct EnumElement : ValueElement<Derived> {
  int32_t value = kUnset;
  bool IsSet() const { return TableName(Table, value) != nullptr; }
  void WriteContent(WriteContext& context) const {
    AddAttribute(context.out, "w:val", TableName(Table, value));
  }
};

// One string attribute ("w:val" unless the class says otherwise); set when
// the string is not empty.
struct StringElement : Element {
  explicit StringElement(const char* name, const char* attribute = "w:val")
      : Element(name), attribute(attribute) {}
  std::string value;
  const char* attribute;
  bool IsSet() const override { return !value.empty(); }
 protected:
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, attribute, value);
  }
};

// A table length: "w:w" in twips, then w:type="dxa"; set when the width is
// not -1 unless the class says otherwise.
struct TableWidthElement : Element {
  using Element::Element;
  int32_t width = kUnset;
  bool IsSet() const override { return width != kUnset; }
 protected:
  void WriteContent(WriteContext& context) const override {
    AddAttribute(context.out, "w:w", Always{width});
    AddAttribute(context.out, "w:type", "dxa");
  }
};

// The element alone; always set.
struct NameOnlyElement : Element {
  using Element::Element;
};

// The element, then each element of the list in order; set when not empty.
template <class Item>
struct ValueListElement : Element {
  using Element::Element;
  std::vector<Item> items;
  bool IsSet() const override { return !items.empty(); }
 protected:
  void WriteContent(WriteContext& context) const override {
    for (const Item& item : items) item.Write(context);
  }
};

// The element around one embedded child element; set when the child is.
template <class Child>
struct SingleChildElement : Element {
  using Element::Element;
  Child child;
  bool IsSet() const override { return child.IsSet(); }
 protected:
  void WriteContent(WriteContext& context) const override {
    child.Write(context);
  }
};

// The four sides of a box, named "w:top", "w:left", "w:bottom", "w:right"
// and written in that order (the schema's); set when any side is. The
// arguments after the name go to every side.
template <class Side>
struct SidesElement : Element {
  template <class... SideArguments>
  explicit SidesElement(const char* name, SideArguments... arguments)
      : Element(name),
        top("w:top", arguments...),
        left("w:left", arguments...),
        bottom("w:bottom", arguments...),
        right("w:right", arguments...) {}
  Side top;
  Side left;
  Side bottom;
  Side right;

  bool IsSet() const override {
    return top.IsSet() || left.IsSet() || bottom.IsSet() || right.IsSet();
  }

 protected:
  void WriteContent(WriteContext& context) const override {
    top.Write(context);
    left.Write(context);
    bottom.Write(context);
    right.Write(context);
  }
};

// A content container: an ordered list of owned elements of any class.
struct ContainerElement : Element {
  using Element::Element;
  ElementList children;

  template <class T>
  T* Append(std::unique_ptr<T> child) {
    T* raw = child.get();
    children.push_back(std::move(child));
    return raw;
  }
  Element* Last() const { return children.empty() ? nullptr : children.back().get(); }

 protected:
  void WriteChildren(WriteContext& context) const {
    for (const auto& child : children) child->Write(context);
  }
  void WriteContent(WriteContext& context) const override {
    WriteChildren(context);
  }
};

}  // namespace ooxml
