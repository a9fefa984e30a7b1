// The library's own host services, used wherever the host registers none.
// Each has the signature of its OOXMLHostServices member.
#pragma once

#include <cstdint>
#include <cstdio>

namespace ooxml::host::defaults {

// Stream files are plain files; see stream_file.cpp for the rules.
int32_t IsStreamFile(const char16_t* path);
int32_t OpenU8(const char* name, int32_t mode, void** handle, int32_t flags);
int32_t Write(void* handle, const void* bytes, uint32_t length, uint32_t* written);
int32_t Close(void* handle);
FILE* FopenU8(const char* path, const char* mode);

// File operations on POSIX; see file_operations.cpp.
int32_t FileStatus(const char* path, uint32_t* kind, uint32_t* permissions);
int32_t CheckWritable(const char* path);
int32_t ResolveLink(const char* path, char* target, uint32_t size);
int32_t NameLimit(const char* folder);
FILE* OpenUnnamed(const char* folder, uint32_t permissions);
int32_t LinkUnnamed(FILE* stream, const char* path);
int32_t RenameFile(const char* from, const char* to);
int32_t RemoveFile(const char* path);
int32_t SetPermissions(FILE* stream, uint32_t permissions);
int32_t SyncFile(FILE* stream);
int32_t SyncFolder(const char* folder);

// Settings come from the environment; see settings.cpp.
int32_t SettingGetHandle(void* store, const char* name, uint64_t* handle, int32_t flags);
int32_t SettingGetInt(void* store, uint64_t handle, int32_t* value);

// The built-in language table; see language_table.cpp.
int32_t GetLanguageInfo(uint32_t languageId, const char** languageCode);

}  // namespace ooxml::host::defaults
