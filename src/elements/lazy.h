// A member that most of its owners leave unset (the paragraph mark's run
// properties, paragraph borders, frames, tab stops and shading, the rarer
// composite run properties, the secondary font names): it is held on the heap from its first edit on and
// reads as an unset value until then, so that a large document's many plain
// paragraphs and runs do not each carry a copy. Copies are deep; reading
// never allocates.
#pragma once

#include <memory>
#include <utility>

namespace ooxml {

template <class T>
class Lazy {
 public:
  Lazy() = default;
  Lazy(const Lazy& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
  Lazy& operator=(const Lazy& other) {
    if (this != &other) value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
    return *this;
  }
  Lazy(Lazy&&) noexcept = default;
  Lazy& operator=(Lazy&&) noexcept = default;
  Lazy& operator=(T value) {
    Edit() = std::move(value);
    return *this;
  }

  const T& operator*() const { return value_ ? *value_ : Unset(); }
  const T* operator->() const { return &**this; }
  // The element, made (unset) on first use.
  T& Edit() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }

 private:
  static const T& Unset() {
    static const T unset;
    return unset;
  }

  std::unique_ptr<T> value_;
};

}  // namespace ooxml
