// Dispatch of the host services: the host's registered service, or the
// library's default.
#include <cstddef>

#include "host/defaults.h"
#include "host/host.h"
#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml::host {
namespace {

// The initializers are positional, so their order must follow the member order of
// OOXMLHostServices exactly. Two services with the same signature could trade places here without
// a compile error.
constexpr OOXMLHostServices kDefaultServices{
    sizeof(OOXMLHostServices), defaults::IsStreamFile,     defaults::OpenU8,
    defaults::Write,           defaults::Close,            defaults::SettingGetHandle,
    defaults::SettingGetInt,   defaults::GetLanguageInfo,  defaults::FopenU8,
    defaults::FileStatus,      defaults::CheckWritable,    defaults::ResolveLink,
    defaults::NameLimit,       defaults::OpenUnnamed,      defaults::LinkUnnamed,
    defaults::RenameFile,      defaults::RemoveFile,       defaults::SetPermissions,
    defaults::SyncFile,        defaults::SyncFolder,
};

// Initialized at compile time, so code that runs during static initialization already finds the
// defaults. Each wrapper reads it without a lock, and a handle is passed to whatever service is
// active at that moment. Services must therefore not change while calls run or handles are open.
constinit OOXMLHostServices active = kDefaultServices;

// Takes one member of the host's record when the record is long enough to
// hold it and the member is set. An older host's shorter record is never
// read past its structSize.
template <class Service>
void Take(Service OOXMLHostServices::*member, const OOXMLHostServices& given, size_t givenSize) {
  // Only addresses are formed here; the member itself is not read yet.
  const size_t offset = static_cast<size_t>(reinterpret_cast<const char*>(&(given.*member)) -
                                            reinterpret_cast<const char*>(&given));
  // The size test must come first, since it keeps the member from being read when it lies outside
  // the record. With 8-byte pointers, a member at offset 16 needs a givenSize of at least 24; with
  // 20 the default stays.
  if (offset + sizeof(Service) <= givenSize && given.*member != nullptr) {
    active.*member = given.*member;
  }
}

void SetHostServices(const OOXMLHostServices* services) {
  // Resetting first makes each call replace the previous services instead of adding to them, and
  // makes null restore the defaults.
  active = kDefaultServices;
  if (services == nullptr) return;
  const size_t size = services->structSize;
  // A service without its own Take line would stay on its default whatever the host passes.
  Take(&OOXMLHostServices::isStreamFile, *services, size);
  Take(&OOXMLHostServices::openU8, *services, size);
  Take(&OOXMLHostServices::write, *services, size);
  Take(&OOXMLHostServices::close, *services, size);
  Take(&OOXMLHostServices::settingGetHandle, *services, size);
  Take(&OOXMLHostServices::settingGetInt, *services, size);
  Take(&OOXMLHostServices::getLanguageInfo, *services, size);
  Take(&OOXMLHostServices::fopenU8, *services, size);
  Take(&OOXMLHostServices::fileStatus, *services, size);
  Take(&OOXMLHostServices::checkWritable, *services, size);
  Take(&OOXMLHostServices::resolveLink, *services, size);
  Take(&OOXMLHostServices::nameLimit, *services, size);
  Take(&OOXMLHostServices::openUnnamed, *services, size);
  Take(&OOXMLHostServices::linkUnnamed, *services, size);
  Take(&OOXMLHostServices::renameFile, *services, size);
  Take(&OOXMLHostServices::removeFile, *services, size);
  Take(&OOXMLHostServices::setPermissions, *services, size);
  Take(&OOXMLHostServices::syncFile, *services, size);
  Take(&OOXMLHostServices::syncFolder, *services, size);
}

}  // namespace

// The wrappers call without a null check: the defaults fill every service, and Take skips null
// members.
int32_t kZanIsStreamFile(const char16_t* path) { return active.isStreamFile(path); }

int32_t kZanOpenU8(const char* name, int32_t mode, void** handle, int32_t flags) {
  return active.openU8(name, mode, handle, flags);
}

int32_t kZanWrite(void* handle, const void* bytes, uint32_t length, uint32_t* written) {
  return active.write(handle, bytes, length, written);
}

int32_t kZanClose(void* handle) { return active.close(handle); }

int32_t kZanSettingGetHandle(void* store, const char* name, uint64_t* handle, int32_t flags) {
  return active.settingGetHandle(store, name, handle, flags);
}

int32_t kZanSettingGetInt(void* store, uint64_t handle, int32_t* value) {
  return active.settingGetInt(store, handle, value);
}

// The result of the service is passed on unchanged, and info is written only when it is 0, so a
// failure leaves its old content.
int32_t ChrGetLanguageInfo(uint32_t languageId, LanguageInfo* info) {
  if (info == nullptr) return -1;
  const char* code = nullptr;
  const int32_t result = active.getLanguageInfo(languageId, &code);
  if (result == 0) info->languageCode = code;
  return result;
}

FILE* fopenU8(const char* path, const char* mode) { return active.fopenU8(path, mode); }

// The reference is to the live record, so a later SetHostServices shows through it.
const OOXMLHostServices& ActiveServices() { return active; }

}  // namespace ooxml::host

extern "C" OOXMLWRITER_API void OOXMLSetHostServices(const OOXMLHostServices* services) {
  ooxml::host::SetHostServices(services);
}
