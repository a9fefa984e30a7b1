// The package model: parts with their content types, extension defaults and
// relationships, and the open and close of a package.
#include <algorithm>

#include "package/deflate_worker.h"
#include "package/package_internal.h"

namespace ooxml {

namespace {

constexpr const char kHyperlinkType[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

// Splits an id into its non-numeric head and the number its trailing digits
// spell ("rId007" is "rId" and 7). A number that does not fit the 32-bit field
// would be written back as another id, so such an id keeps its whole text as
// the head and has no number.
void SplitRelationshipId(const char* id, std::string* prefix, uint32_t* number) {
  size_t length = std::strlen(id);
  size_t digits = length;
  while (digits > 0 && id[digits - 1] >= '0' && id[digits - 1] <= '9') --digits;
  uint64_t value = 0;
  for (size_t i = digits; i < length && value < kRelationshipNoNumber; ++i)
    value = value * 10 + static_cast<uint64_t>(id[i] - '0');
  if (digits == length || value >= kRelationshipNoNumber) {
    prefix->assign(id, length);
    *number = kRelationshipNoNumber;
  } else {
    prefix->assign(id, digits);
    *number = static_cast<uint32_t>(value);
  }
}

// The index of prefix in the id-prefix table, appended when new; none when
// the table is full or memory runs out.
uint32_t RegisterIdPrefix(Package& package, const std::string& prefix) {
  auto found = package.idPrefixIndex.find(prefix);
  if (found != package.idPrefixIndex.end()) return found->second;
  if (package.idPrefixes.size() >= kMaxIdPrefixes) return kPackageNone;
  uint32_t index = static_cast<uint32_t>(package.idPrefixes.size());
  try {
    package.idPrefixes.push_back(prefix);
    package.idPrefixIndex.emplace(prefix, index);
  } catch (const std::bad_alloc&) {
    if (package.idPrefixes.size() > index) package.idPrefixes.pop_back();
    return kPackageNone;
  }
  return index;
}

uint64_t PackId(Package& package, const char* id) {
  try {
    std::string prefix;
    uint32_t number = 0;
    SplitRelationshipId(id, &prefix, &number);
    uint32_t prefixIndex = RegisterIdPrefix(package, prefix);
    return prefixIndex == kPackageNone ? kRelationshipNone : uint64_t{prefixIndex} << 32 | number;
  } catch (const std::bad_alloc&) {
    return kRelationshipNone;
  }
}

// The relationship list of source: the package's own for null.
std::vector<Relationship>* RelationshipsOf(Package& package, const char* source) {
  if (!source) return &package.packageRelationships;
  PartEntry* part = package.parts.Find(source);
  return part ? &part->relationships : nullptr;
}

// The order of packed ids: by prefix, and within a prefix the id without a
// number (all ones) first, then by number.
uint64_t IdOrder(uint64_t packedId) {
  return (packedId & 0xFFFFFFFF00000000u) | static_cast<uint32_t>(IdNumber(packedId) + 1);
}

uint64_t InsertRelationship(std::vector<Relationship>& list, const Relationship& relationship) {
  const uint64_t order = IdOrder(relationship.packedId);
  // Ids mostly come in ascending order: the end is the first place to look.
  auto it = !list.empty() && IdOrder(list.back().packedId) < order
                ? list.end()
                : std::lower_bound(list.begin(), list.end(), order,
                                   [](const Relationship& r, uint64_t o) { return IdOrder(r.packedId) < o; });
  if (it != list.end() && it->packedId == relationship.packedId) return kRelationshipNone;
  try {
    list.insert(it, relationship);
  } catch (const std::bad_alloc&) {
    return kRelationshipNone;
  }
  return relationship.packedId;
}

// The package's copy of an external target; null when memory runs out.
const char* InternExternalTarget(Package& package, const char* targetUri) noexcept {
  try {
    return package.externalTargets.emplace(targetUri).first->c_str();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

const char* SkipLeadingSlash(const char* name) { return name[0] == '/' ? name + 1 : name; }

}  // namespace

Package* PackageOpen(const PackageIo& io) {
  Package* package = new (std::nothrow) Package;
  if (!package) {
    if (io.close) io.close(io.context);
    return nullptr;
  }
  package->io = io;
  return package;
}

ContentTypeEntry* PackageRegisterContentType(Package* package, const char* contentType) {
  if (!package || !contentType) return nullptr;
  return package->contentTypes.Intern(contentType);
}

ExtensionEntry* PackageRegisterExtension(Package* package, const char* extension) {
  if (!package || !extension) return nullptr;
  return package->extensions.Intern(extension);
}

void PackageSetExtensionContentType(ExtensionEntry* extension, ContentTypeEntry* contentType) {
  if (extension) extension->contentType = contentType ? contentType->contentType : nullptr;
}

const char* PackageCreatePart(Package* package, const char* partName, const char* contentType) {
  if (!package || !partName) return nullptr;
  const char* name = SkipLeadingSlash(partName);
  // The empty name and the content-types name belong to the two entries the
  // package writes itself.
  if (!name[0] || std::strcmp(name, kContentTypesName) == 0) return nullptr;
  const char* type = nullptr;
  if (contentType) {
    ContentTypeEntry* entry = package->contentTypes.Intern(contentType);
    if (!entry) return nullptr;
    type = entry->contentType;
  }
  PartEntry* part = package->parts.Intern(name);
  if (!part) return nullptr;
  if (!part->contentType) part->contentType = type;
  return part->name;
}

uint64_t PackageAddRelationship(Package* package, const char* source, const char* id,
                                const char* target, const char* type) {
  if (!package || !id) return kRelationshipNone;
  uint64_t packedId = PackId(*package, id);
  if (packedId == kRelationshipNone || !target || !type) return kRelationshipNone;
  std::vector<Relationship>* list = RelationshipsOf(*package, source);
  PartEntry* targetPart = package->parts.Find(target);
  if (!list || !targetPart) return kRelationshipNone;
  InternedString* typeEntry = package->relationshipTypes.Intern(type);
  if (!typeEntry) return kRelationshipNone;
  return InsertRelationship(*list, {packedId, typeEntry->value, 0, targetPart->name});
}

uint64_t PackageAddExternalRelationship(Package* package, const char* source, const char* id,
                                        const char* targetUri) {
  if (!package || !id) return kRelationshipNone;
  uint64_t packedId = PackId(*package, id);
  if (packedId == kRelationshipNone || !targetUri) return kRelationshipNone;
  std::vector<Relationship>* list = RelationshipsOf(*package, source);
  if (!list) return kRelationshipNone;
  const char* targetEntry = InternExternalTarget(*package, targetUri);
  InternedString* typeEntry = package->relationshipTypes.Intern(kHyperlinkType);
  if (!targetEntry || !typeEntry) return kRelationshipNone;
  return InsertRelationship(*list, {packedId, typeEntry->value, 1, targetEntry});
}

uint32_t PackageClose(Package* package, int compactAlways) {
  if (!package) return kPackageIoError;
  PackageStopDeflateWorker(package);
  // A stream still open here (a part writer left by an exception) is
  // finished so that its entry is whole, and detached from the package.
  DetachOpenStreams(*package);
  try {
    WriteContentTypes(*package);
    WriteRelationshipParts(*package);
  } catch (const std::bad_alloc&) {
    SetPackageError(*package, kPackageIoError);
  }
  FinishContainer(*package, compactAlways != 0);
  PackageIo& io = package->io;
  if (io.flush && io.flush(io.context) != 0) SetPackageError(*package, kPackageIoError);
  if (io.close && io.close(io.context) != 0) SetPackageError(*package, kPackageIoError);
  uint32_t result = io.errorCode;
  delete package;
  return result;
}

bool PackageStartDeflateWorker(Package* package) {
  if (!package || package->deflateWorker) return false;
  package->deflateWorker = DeflateWorker::Start();
  return package->deflateWorker != nullptr;
}

void PackageStopDeflateWorker(Package* package) {
  if (package) package->deflateWorker.reset();
}

uint32_t PackageErrorCode(const Package* package) {
  if (!package) return kPackageIoError;
  DrainDeflateWorker(*package);
  return package->io.errorCode;
}

}  // namespace ooxml
