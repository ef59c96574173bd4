// The registry tree (HKEY_CLASSES_ROOT, HKEY_LOCAL_MACHINE), in memory and per process,
// with the Win32 calls the system uses. Key names compare case-insensitively; value
// names too. Registry functions return Win32 error codes (LONG), not HRESULTs.
#pragma once
#include "platform/com.h"

#include <cstdint>

struct RegKey;
using HKEY = RegKey*;

PLATFORM_API extern HKEY const HKEY_CLASSES_ROOT;
PLATFORM_API extern HKEY const HKEY_LOCAL_MACHINE;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_OUTOFMEMORY = 14;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_KEY_DELETED = 1018;
constexpr LONG ERROR_KEY_HAS_CHILDREN = 1020;

constexpr HRESULT HRESULT_FROM_WIN32(LONG e) {
    return e <= 0 ? static_cast<HRESULT>(e) : static_cast<HRESULT>((static_cast<std::uint32_t>(e) & 0xFFFF) | 0x80070000u);
}

enum : DWORD { REG_NONE = 0, REG_SZ = 1, REG_EXPAND_SZ = 2, REG_BINARY = 3, REG_DWORD = 4, REG_MULTI_SZ = 7 };
enum : DWORD { REG_CREATED_NEW_KEY = 1, REG_OPENED_EXISTING_KEY = 2 };
enum : DWORD { KEY_QUERY_VALUE = 0x1, KEY_SET_VALUE = 0x2, KEY_ENUMERATE_SUB_KEYS = 0x8, KEY_READ = 0x20019, KEY_WRITE = 0x20006, KEY_ALL_ACCESS = 0xF003F };

// Subkey paths may hold several components separated by '\'.
PLATFORM_API LONG RegOpenKeyExW(HKEY key, const OLECHAR* subKey, DWORD options, DWORD access, HKEY* out);
PLATFORM_API LONG RegCreateKeyExW(HKEY key, const OLECHAR* subKey, DWORD reserved, OLECHAR* cls, DWORD options,
                                  DWORD access, void* security, HKEY* out, DWORD* disposition);
PLATFORM_API LONG RegCloseKey(HKEY key);
// Enumerates subkeys by index in the order they were created. `nameChars` holds the
// buffer size in characters on entry (terminator included) and the name length on return.
// ERROR_MORE_DATA (with the name length in `nameChars`) when the buffer is too small;
// ERROR_NO_MORE_ITEMS past the end.
PLATFORM_API LONG RegEnumKeyExW(HKEY key, DWORD index, OLECHAR* name, DWORD* nameChars, DWORD* reserved,
                                OLECHAR* cls, DWORD* clsChars, void* lastWrite);
// `dataBytes` holds the buffer size in bytes on entry and the value size on return
// (strings are stored with their terminator). A null `data` asks for the size only.
// ERROR_MORE_DATA when the buffer is too small. A null or empty value name is the
// key's default value.
PLATFORM_API LONG RegQueryValueExW(HKEY key, const OLECHAR* valueName, DWORD* reserved, DWORD* type,
                                   std::uint8_t* data, DWORD* dataBytes);
PLATFORM_API LONG RegSetValueExW(HKEY key, const OLECHAR* valueName, DWORD reserved, DWORD type,
                                 const std::uint8_t* data, DWORD dataBytes);
PLATFORM_API LONG RegDeleteValueW(HKEY key, const OLECHAR* valueName);
// Deletes a key that has no subkeys (ERROR_KEY_HAS_CHILDREN otherwise).
PLATFORM_API LONG RegDeleteKeyW(HKEY key, const OLECHAR* subKey);
// Deletes a key with all it holds.
PLATFORM_API LONG RegDeleteTreeW(HKEY key, const OLECHAR* subKey);

// Convenience for the registration code: creates the key path and sets a REG_SZ value
// (null name: the default value).
PLATFORM_API LONG RegSetStringValue(HKEY root, std::u16string_view keyPath, const OLECHAR* valueName,
                                    std::u16string_view value);
// Whether two names name the same key, as the registry compares key names (so also
// whether two ProgIDs name the same class).
PLATFORM_API bool RegKeyNamesEqual(std::u16string_view a, std::u16string_view b);
// Empties the whole tree (tests start from a clean registry).
PLATFORM_API void RegResetForTesting();
