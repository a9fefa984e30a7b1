// A reference from outside the element tree (the session's pending
// bookmarks) to an element that the tree may destroy first: a text box that
// gives way to a floating picture takes its paragraphs, tables and cells
// with it. The element carries a Presence; a Watched reference reads as
// null once the element is gone, instead of pointing at freed memory.
#pragma once

#include <memory>

namespace ooxml {

class Presence {
 public:
  Presence() = default;
  // A copy is another element: it is watched on its own.
  Presence(const Presence&) {}
  Presence& operator=(const Presence&) { return *this; }
  ~Presence() {
    if (alive_) *alive_ = false;
  }

  // The flag that the element's destruction clears; made on first use, so
  // that elements nobody watches pay one null pointer.
  std::shared_ptr<const bool> Watch() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
  }

 private:
  mutable std::shared_ptr<bool> alive_;
};

// `T` has a `presence` member.
template <class T>
class Watched {
 public:
  Watched() = default;
  explicit Watched(T* element)
      : element_(element), alive_(element ? element->presence.Watch() : nullptr) {}

  // The element, or null when there was none or it is gone.
  T* get() const { return alive_ && *alive_ ? element_ : nullptr; }
  // Whether it referred to an element that is gone now.
  bool Lost() const { return alive_ && !*alive_; }
  // Whether it refers to `element`, which is alive.
  bool Is(const T* element) const { return element && get() == element; }

 private:
  T* element_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace ooxml
