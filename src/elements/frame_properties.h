// "w:framePr": a paragraph set in a frame, or a drop cap.
#pragma once

#include "elements/families.h"

namespace ooxml {

inline constexpr std::array<const char*, 3> kDropCaps{"none", "drop", "margin"};
inline constexpr std::array<const char*, 3> kFrameAnchors{"margin", "page", "text"};
inline constexpr int32_t kDropCapDrop = 1;
inline constexpr int32_t kFrameAnchorPage = 1;
inline constexpr int32_t kFrameAnchorText = 2;

struct FrameProperties final : Element {
  FrameProperties() : Element("w:framePr") {}
  int32_t dropCap = kUnset;  // kDropCaps
  int32_t lines = kUnset;    // height of a drop cap in lines
  int32_t hSpace = kUnset;   // twips
  int32_t vSpace = kUnset;   // twips
  int32_t hAnchor = kUnset;  // kFrameAnchors
  int32_t vAnchor = kUnset;  // kFrameAnchors
  int32_t width = kUnset;    // twips
  int32_t height = kUnset;   // twips
  int32_t x = kUnset;        // twips
  int32_t y = kUnset;        // twips
  bool wrapAround = false;   // text flows around the frame

  bool IsSet() const override;

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
