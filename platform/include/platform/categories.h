// Component categories of a class, kept under HKEY_CLASSES_ROOT\CLSID\{clsid} as the
// category manager keeps them: one empty subkey per category under "Implemented
// Categories".
#pragma once
#include "platform/com.h"

#include <span>

PLATFORM_API HRESULT RegisterClassImplCategories(REFCLSID clsid, std::span<const GUID> categories);
// Removes those category subkeys, and "Implemented Categories" once it is empty.
PLATFORM_API HRESULT UnRegisterClassImplCategories(REFCLSID clsid, std::span<const GUID> categories);
