#include "parts/node_writer.h"

#include <cstring>
#include <string_view>

namespace ooxml {
namespace {

std::string_view View(const xmlChar* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

void AppendName(std::string& out, const xmlNs* ns, const xmlChar* name) {
  if (ns && ns->prefix) {
    out += View(ns->prefix);
    out += ':';
  }
  out += View(name);
}

// Copies the runs of plain bytes at once; `Escape` gives the replacement of
// a byte, or null for a byte that is copied.
template <const char* (*Escape)(unsigned char)>
void AppendEscaped(std::string& out, std::string_view text) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const char* replacement = Escape(static_cast<unsigned char>(text[i]))) {
      out.append(text.data() + plain, i - plain);
      out += replacement;
      plain = i + 1;
    }
  }
  out.append(text.data() + plain, text.size() - plain);
}

// Character data: the markup characters and CR (which a reader would turn
// into a line feed).
const char* TextEscape(unsigned char c) {
  switch (c) {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    case '\r': return "&#13;";
    default: return nullptr;
  }
}

// Attribute values: also the quote, and the white space that attribute
// value normalisation would turn into spaces.
const char* AttributeEscape(unsigned char c) {
  switch (c) {
    case '\n': return "&#10;";
    case '\r': return "&#13;";
    case '\t': return "&#9;";
    case '"': return "&quot;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    default: return nullptr;
  }
}

bool AppendAttribute(std::string& out, const xmlAttr* attribute) {
  out += ' ';
  AppendName(out, attribute->ns, attribute->name);
  out += "=\"";
  for (const xmlNode* text = attribute->children; text; text = text->next) {
    if (text->type != XML_TEXT_NODE) return false;
    AppendEscaped<AttributeEscape>(out, View(text->content));
  }
  out += '"';
  return true;
}

// Iterative, so that no depth of nesting can exhaust the stack.
bool AppendTree(std::string& out, const xmlNode* top) {
  const xmlNode* node = top;
  while (true) {
    bool descend = false;
    switch (node->type) {
      case XML_TEXT_NODE:
        // Text marked as not to be escaped is the save context's.
        if (View(node->name) == "textnoenc") return false;
        AppendEscaped<TextEscape>(out, View(node->content));
        break;
      case XML_ELEMENT_NODE:
        if (node->nsDef) return false;
        out += '<';
        AppendName(out, node->ns, node->name);
        for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next)
          if (!AppendAttribute(out, attribute)) return false;
        if (node->children) {
          out += '>';
          descend = true;
        } else {
          out += "/>";
        }
        break;
      default:
        return false;
    }
    if (descend) {
      node = node->children;
      continue;
    }
    // Up to the next sibling, closing the elements left on the way.
    while (node != top && !node->next) {
      node = node->parent;
      out += "</";
      AppendName(out, node->ns, node->name);
      out += '>';
    }
    if (node == top) return true;
    node = node->next;
  }
}

}  // namespace

bool AppendNodeXml(std::string& out, const xmlNode* node) {
  if (!node) return true;
  const std::size_t size = out.size();
  if (AppendTree(out, node)) return true;
  out.resize(size);
  return false;
}

}  // namespace ooxml
