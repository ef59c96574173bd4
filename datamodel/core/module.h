// The data-model library as a module: its live-object and server-lock count (what
// DllCanUnloadNow answers from), the file it was loaded from, and its resources.
#pragma once

#include "platform/com.h"
#include "platform/resources.h"

#include <atomic>
#include <string>

namespace dm {

// The Module of every creatable object of the library (see ComObject in platform/com.h).
// The class factories count themselves and every server lock here as well.
struct ServerModule {
    static std::atomic<long>& objects() {
        static std::atomic<long> count{0};
        return count;
    }
    // True while no object or factory of the library is alive and no server lock is held.
    static bool canUnload() { return objects() == 0; }
};

// The full path of the file this library was loaded from, found anew on every call.
// Throws ComError(E_FAIL) when the platform cannot tell.
std::u16string LibraryFilePath();
// The folder of that file, without a trailing separator ("/" for the root folder).
std::u16string LibraryFolder();

// The library's resource table (resources.cpp).
const ModuleResources* LibraryResources();

}  // namespace dm
