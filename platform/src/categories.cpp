/*
 * Records the component categories a class implements as empty subkeys of
 * HKCR\CLSID\{clsid}\Implemented Categories, one per category GUID, and removes them again. Both
 * functions build paths through categoriesKey, turn registry errors into HRESULTs with
 * HRESULT_FROM_WIN32 and allocation failure into E_OUTOFMEMORY.
 */
#include "platform/categories.h"

#include "platform/registry.h"

namespace {

std::u16string categoriesKey(REFCLSID clsid) {
    return u"CLSID\\" + GuidToString(clsid) + u"\\Implemented Categories";
}

}  // namespace

PLATFORM_API HRESULT RegisterClassImplCategories(REFCLSID clsid, std::span<const GUID> categories) {
    try {
        const std::u16string base = categoriesKey(clsid);
        for (const GUID& category : categories) {
            HKEY key = nullptr;
            const std::u16string path = base + u"\\" + GuidToString(category);
            // Creating the full path also creates missing parent keys and opens an existing key,
            // so registering a category twice succeeds; the first failure returns at once, leaving
            // earlier categories in place.
            const LONG e = RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
            if (e != ERROR_SUCCESS) return HRESULT_FROM_WIN32(e);
            RegCloseKey(key);
        }
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

PLATFORM_API HRESULT UnRegisterClassImplCategories(REFCLSID clsid, std::span<const GUID> categories) {
    try {
        const std::u16string base = categoriesKey(clsid);
        for (const GUID& category : categories) {
            const std::u16string path = base + u"\\" + GuidToString(category);
            const LONG e = RegDeleteTreeW(HKEY_CLASSES_ROOT, path.c_str());
            // A category that was never registered counts as removed.
            if (e != ERROR_SUCCESS && e != ERROR_FILE_NOT_FOUND) return HRESULT_FROM_WIN32(e);
        }
        RegDeleteKeyW(HKEY_CLASSES_ROOT, base.c_str());  // only when no category is left
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}
