// The packager: finishes the document, then saves its parts into its
// package one after the other. No part saves another; each part writes its
// XML and is told nothing but its write context.
#pragma once

#include <cstdint>

namespace ooxml {

class WordProcessingMLDocument;

// Finishes `document` and saves every part into its package (which stays
// open). Throws when a part cannot be created, written or related: the
// package would read as complete without it.
void SaveDocumentParts(WordProcessingMLDocument& document);

}  // namespace ooxml
