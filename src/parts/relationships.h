// The relationships one part holds to hyperlink targets and image parts:
// registered while the content arrives, looked up, and written into the
// package when the part is saved. The main document, the footnotes part and
// each header and footer part have one each; their hyperlink ids differ by
// prefix only ("dhId1", "fnId1", "hhId1", "fhId1").
#pragma once

#include <map>
#include <string>

namespace ooxml {

struct Package;

class Relationships {
 public:
  explicit Relationships(std::string hyperlinkPrefix) : hyperlinkPrefix_(std::move(hyperlinkPrefix)) {}

  // A new id for a link to `target`: the prefix and the count so far,
  // from 1. Every registration gets an id of its own.
  std::string RegisterHyperlink(const std::string& target);
  // An image part of the package (its handle) under the id the main
  // document gave it; a second registration of the id changes nothing.
  void RegisterImage(const std::string& id, const char* imagePart);

  // The target of a hyperlink id, or null; the image part of an id, or null.
  const std::string* HyperlinkTarget(const std::string& id) const;
  const char* ImagePart(const std::string& id) const;
  std::size_t HyperlinkCount() const { return hyperlinks_.size(); }
  std::size_t ImageCount() const { return images_.size(); }

  // Adds every relationship to the package as relationships of `source`:
  // the hyperlinks in the order of their ids, then the images in theirs.
  // Throws std::bad_alloc when the package cannot take one.
  void WriteTo(Package* package, const char* source) const;

 private:
  std::string hyperlinkPrefix_;
  std::map<std::string, std::string> hyperlinks_;  // id -> target URI
  std::map<std::string, const char*> images_;      // id -> image part handle
};

}  // namespace ooxml
