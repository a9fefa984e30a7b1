// Names interned by the address of their literal: right for any number of
// names (the table fills up and the dictionary takes over), one string per
// name, and nothing without a dictionary.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "elements/xml_names.h"
#include "parts/wordprocessingml_part.h"

using namespace ooxml;

TEST(InternedName, EveryNameIsTheDictionarysCopyWhateverTheTableHolds) {
  static char names[2000][12];
  for (int i = 0; i < 2000; ++i) std::snprintf(names[i], sizeof names[i], "w:n%d", i);
  XmlDoc doc = NewPartDocument("w:document", nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 2000; ++i) {
      const xmlChar* interned = InternedName(doc.get(), names[i]);
      ASSERT_NE(interned, nullptr);
      EXPECT_STREQ(reinterpret_cast<const char*>(interned), names[i]);
      EXPECT_EQ(xmlDictOwns(doc->dict, interned), 1);
      EXPECT_EQ(interned, xmlDictLookup(doc->dict, interned, -1));
    }
  }
  // Another document has its own strings.
  XmlDoc other = NewPartDocument("w:document", nullptr);
  EXPECT_NE(InternedName(other.get(), names[0]), InternedName(doc.get(), names[0]));
}

TEST(InternedName, NoDictionaryNoName) {
  xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  EXPECT_EQ(InternedName(doc, "w:p"), nullptr);
  EXPECT_EQ(InternedName(nullptr, "w:p"), nullptr);
  ReleaseInternedNames(doc);
  xmlFreeDoc(doc);
}

TEST(InternAttribute, TheRememberedValueIsUsedOnlyForTheSameBytes) {
  XmlDoc doc = NewPartDocument("w:document", nullptr);
  // Repeats, prefixes of each other, an empty value, bytes after a NUL.
  const std::string values[] = {"22", "22", "2", "220", "", "", "22", std::string("2\0" "2", 3),
                                std::string("2\0" "3", 3), "2"};
  for (const char* name : {"w:val", "w:sz"}) {
    for (const std::string& value : values) {
      const InternedAttribute interned = InternAttribute(doc.get(), name, value.data(), value.size());
      ASSERT_NE(interned.value, nullptr);
      EXPECT_EQ(interned.name, InternedName(doc.get(), name));
      EXPECT_EQ(interned.value, xmlDictLookup(doc->dict, reinterpret_cast<const xmlChar*>(value.data()),
                                              static_cast<int>(value.size())));
    }
  }
  xmlDocPtr bare = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  EXPECT_EQ(InternAttribute(bare, "w:val", "1", 1).value, nullptr);
  xmlFreeDoc(bare);
}
