// "w:r": a run of text with its character formatting and its content (text,
// soft hyphen, line break, footnote reference, drawings and shapes).
#pragma once

#include <memory>

#include "elements/families.h"
#include "elements/hyperlink.h"
#include "elements/lazy.h"
#include "elements/run_properties.h"

namespace ooxml {

class Footnote;

// What a paragraph tells its runs when it writes them.
struct RunContext {
  RunProperties::MainFont mainFont = RunProperties::MainFont::kKeep;
  // Set for the first run of a footnote's paragraph: the footnote's own mark
  // goes into that run, before its first text.
  const Footnote* footnote = nullptr;
};

class TextRun : public Element {
 public:
  TextRun() : Element("w:r") {}

  bool IsSet() const override { return IsSet(RunContext{}); }
  bool IsSet(const RunContext& context) const;
  bool Write(WriteContext& context) const override { return Write(context, RunContext{}); }
  bool Write(WriteContext& context, const RunContext& runContext) const;

  // Content that makes the run count as not empty: text, soft hyphen, line
  // break, footnote reference, inline pictures, form controls.
  template <class T>
  T* Append(std::unique_ptr<T> element) {
    empty = false;
    return AppendFloating(std::move(element));
  }
  // Floating objects (text boxes, rule lines, anchored pictures) leave the
  // run empty, so that it still counts as empty for anchoring.
  template <class T>
  T* AppendFloating(std::unique_ptr<T> element) {
    T* raw = element.get();
    content.push_back(std::move(element));
    return raw;
  }

  RunProperties runProperties;
  // A field, written in place of the run when set.
  std::unique_ptr<Element> field;
  // Set when the run belongs to a hyperlink: the run is written inside it.
  Lazy<HyperLink> hyperlink;
  // An element written instead of the run (form controls).
  std::unique_ptr<Element> replacement;
  ElementList content;
  // The run's text was a single tab: "<w:tab/>" follows the run properties.
  bool leadingTab = false;
  bool empty = true;
};

}  // namespace ooxml
