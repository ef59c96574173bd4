/*
 * Writes and looks up type-library registrations under HKEY_CLASSES_ROOT in the in-memory
 * registry, laid out as TypeLib\<libid>\<major>.<minor> with hex numbers and a locale\platform key
 * holding the file path. RegisterTypeLib also writes, for each interface, an Interface\<iid> key
 * naming the fixed proxy-stub class and pointing back to the library. UnRegisterTypeLib removes
 * one version and every interface whose TypeLib default value names the library, and
 * LoadRegTypeLib finds the win32 path for a locale or for locale 0.
 */
#include "platform/typelib.h"

#include "platform/registry.h"

#include <string>
#include <vector>

namespace {

constexpr const char16_t* kAutomationProxyStub = u"{00020424-0000-0000-C000-000000000046}";

// Lowercase hex without leading zeros: 0 gives "0" and 26 gives "1a".
std::u16string hexText(std::uint32_t v) {
    static const char16_t digits[] = u"0123456789abcdef";
    std::u16string s;
    do {
        s.insert(s.begin(), digits[v & 0xF]);
        v >>= 4;
    } while (v);
    return s;
}

// Version 1.10 becomes "1.a".
std::u16string versionText(std::uint16_t major, std::uint16_t minor) { return hexText(major) + u"." + hexText(minor); }

// Any other SYSKIND value is written as win32.
const char16_t* platformName(SYSKIND k) {
    switch (k) {
    case SYS_WIN16: return u"win16";
    case SYS_MAC: return u"mac";
    case SYS_WIN64: return u"win64";
    default: return u"win32";
    }
}

std::u16string libraryKey(REFGUID libid) { return u"TypeLib\\" + GuidToString(libid); }

// Any registry error becomes TYPE_E_REGISTRYACCESS.
HRESULT setValue(std::u16string_view path, const OLECHAR* name, std::u16string_view value) {
    const LONG e = RegSetStringValue(HKEY_CLASSES_ROOT, path, name, value);
    return e == ERROR_SUCCESS ? S_OK : TYPE_E_REGISTRYACCESS;
}

bool keyExists(const std::u16string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// The default value of a key, or empty when it cannot be read.
std::u16string defaultValue(const std::u16string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    DWORD bytes = 0;
    LONG e = RegQueryValueExW(key, nullptr, nullptr, nullptr, nullptr, &bytes);
    // The first query only probes the size, which includes the stored terminator; trailing nulls
    // are stripped after the second read.
    std::u16string text(bytes / sizeof(char16_t), u'\0');
    if (e == ERROR_SUCCESS && !text.empty())
        e = RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<std::uint8_t*>(text.data()), &bytes);
    RegCloseKey(key);
    if (e != ERROR_SUCCESS) return {};
    text.resize(bytes / sizeof(char16_t));
    while (!text.empty() && text.back() == u'\0') text.pop_back();
    return text;
}

}  // namespace

PLATFORM_API HRESULT RegisterTypeLib(const TypeLibInfo& lib, std::u16string_view fullPath, std::u16string_view helpDir) {
    try {
        const std::u16string version = libraryKey(lib.libid) + u"\\" + versionText(lib.majorVersion, lib.minorVersion);
        // The help string is preferred, and the name is used when it is null.
        HRESULT h = setValue(version, nullptr, lib.helpString ? lib.helpString : lib.name);
        // Each step runs only after the previous one succeeded, and keys written before a failure
        // stay in place.
        if (SUCCEEDED(h)) h = setValue(version + u"\\FLAGS", nullptr, u"0");
        if (SUCCEEDED(h)) h = setValue(version + u"\\HELPDIR", nullptr, helpDir);
        if (SUCCEEDED(h))
            h = setValue(version + u"\\" + hexText(lib.lcid) + u"\\" + platformName(lib.syskind), nullptr, fullPath);
        for (const TypeLibInterface& i : lib.interfaces) {
            if (FAILED(h)) break;
            const std::u16string key = u"Interface\\" + GuidToString(i.iid);
            h = setValue(key, nullptr, i.name);
            if (SUCCEEDED(h)) h = setValue(key + u"\\ProxyStubClsid32", nullptr, kAutomationProxyStub);
            if (SUCCEEDED(h)) h = setValue(key + u"\\TypeLib", nullptr, GuidToString(lib.libid));
            if (SUCCEEDED(h))
                h = setValue(key + u"\\TypeLib", u"Version", versionText(lib.majorVersion, lib.minorVersion));
        }
        return h;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

PLATFORM_API HRESULT UnRegisterTypeLib(REFGUID libid, std::uint16_t major, std::uint16_t minor, std::uint32_t,
                                       SYSKIND) {
    try {
        const std::u16string library = libraryKey(libid);
        const std::u16string version = library + u"\\" + versionText(major, minor);
        if (!keyExists(version)) return TYPE_E_LIBNOTREGISTERED;
        RegDeleteTreeW(HKEY_CLASSES_ROOT, version.c_str());
        // A plain delete fails while the key has children, so the library key stays while another
        // version is still registered; that error is ignored.
        RegDeleteKeyW(HKEY_CLASSES_ROOT, library.c_str());  // only when no other version is left

        // The interfaces whose TypeLib entry names this library.
        const std::u16string libText = GuidToString(libid);
        std::vector<std::u16string> owned;
        HKEY interfaces = nullptr;
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, u"Interface", 0, KEY_READ, &interfaces) == ERROR_SUCCESS) {
            // Names are collected first and deleted after the loop, because deleting during
            // enumeration would shift the indexes.
            for (DWORD index = 0;; ++index) {
                char16_t name[64];
                DWORD chars = 64;
                const LONG e = RegEnumKeyExW(interfaces, index, name, &chars, nullptr, nullptr, nullptr, nullptr);
                // Names of 64 or more characters do not fit and are skipped.
                if (e == ERROR_MORE_DATA) continue;
                if (e != ERROR_SUCCESS) break;
                const std::u16string key = u"Interface\\" + std::u16string(name, chars);
                if (defaultValue(key + u"\\TypeLib") == libText) owned.push_back(key);
            }
            RegCloseKey(interfaces);
        }
        for (const auto& key : owned) RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

PLATFORM_API HRESULT LoadRegTypeLib(REFGUID libid, std::uint16_t major, std::uint16_t minor, std::uint32_t lcid,
                                    std::u16string* path) {
    try {
        const std::u16string version = libraryKey(libid) + u"\\" + versionText(major, minor);
        // Tries the requested locale, then locale 0, and always looks at the win32 key.
        for (const std::uint32_t locale : {lcid, 0u}) {
            const std::u16string key = version + u"\\" + hexText(locale) + u"\\win32";
            if (keyExists(key)) {
                // The path comes from the key's default value and is empty when that cannot be
                // read.
                if (path) *path = defaultValue(key);
                return S_OK;
            }
        }
        return TYPE_E_LIBNOTREGISTERED;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}
