// The entry library as a module: its live-object and server-lock counts (what
// DllCanUnloadNow answers from) and the file it was loaded from.
#pragma once

#include "platform/com.h"

#include <atomic>
#include <string>

namespace dtm {

// The Module of the library's two classes (see ComObject in platform/com.h).
struct DtmModule {
    static std::atomic<long>& objects() {
        static std::atomic<long> count{0};
        return count;
    }
    static std::atomic<long>& locks() {
        static std::atomic<long> count{0};
        return count;
    }
    static bool canUnload() { return objects() == 0 && locks() == 0; }
};

// The cached class objects count apart, so that they do not keep the module loaded.
struct FactoryModule {
    static std::atomic<long>& objects() {
        static std::atomic<long> count{0};
        return count;
    }
};

// The full path of the library file and its folder; ComError(E_FAIL) when unknown.
std::u16string LibraryFilePath();
std::u16string LibraryFolder();

// Creation functions of the two classes, as their class objects call them; `outer` is
// the aggregate the new object becomes part of, or null.
HRESULT CreateCFDT12BO(IUnknown* outer, REFIID riid, void** ppv);
HRESULT CreateCExternalPropertyBag(IUnknown* outer, REFIID riid, void** ppv);

}  // namespace dtm
