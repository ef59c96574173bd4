// Type-library registration under HKEY_CLASSES_ROOT, as OLE Automation keeps it:
//   TypeLib\{LIBID}\<major>.<minor>          = help string
//   TypeLib\{LIBID}\<major>.<minor>\FLAGS    = "0"
//   TypeLib\{LIBID}\<major>.<minor>\HELPDIR  = help folder
//   TypeLib\{LIBID}\<major>.<minor>\<lcid>\win32 = library file
//   Interface\{IID} = name, ProxyStubClsid32, TypeLib = {LIBID} (Version)  per dual interface
// A library carries its type library as a literal description (TypeLibInfo).
#pragma once
#include "platform/com.h"

#include <cstdint>
#include <span>
#include <string_view>

constexpr HRESULT TYPE_E_LIBNOTREGISTERED = hr(0x8002801D);
constexpr HRESULT TYPE_E_REGISTRYACCESS = hr(0x8002801C);

enum SYSKIND : std::int32_t { SYS_WIN16 = 0, SYS_WIN32 = 1, SYS_MAC = 2, SYS_WIN64 = 3 };

struct TypeLibInterface {
    GUID iid;
    const char16_t* name;
};

struct TypeLibInfo {
    const char16_t* name;
    const char16_t* helpString;
    GUID libid;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint32_t lcid;
    SYSKIND syskind;
    // The dual and automation interfaces the library declares.
    std::span<const TypeLibInterface> interfaces;
};

PLATFORM_API HRESULT RegisterTypeLib(const TypeLibInfo& lib, std::u16string_view fullPath, std::u16string_view helpDir);
// Removes the version's entry (and the library key once no version is left) and the
// interfaces registered for the library.
PLATFORM_API HRESULT UnRegisterTypeLib(REFGUID libid, std::uint16_t major, std::uint16_t minor, std::uint32_t lcid,
                                       SYSKIND syskind);
// S_OK when the library version is registered for that locale (or the neutral one 0);
// TYPE_E_LIBNOTREGISTERED otherwise. `path` (may be null) receives the library file.
PLATFORM_API HRESULT LoadRegTypeLib(REFGUID libid, std::uint16_t major, std::uint16_t minor, std::uint32_t lcid,
                                    std::u16string* path);
