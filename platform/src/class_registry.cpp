// The COM class registry: factories registered in-process, in-process servers found
// through HKCR\CLSID\{...}\InprocServer32 and loaded with dlopen, ProgID lookup and the
// platform's class factory over a creation function.
#include "platform/class_registry.h"

#include "platform/registry.h"
#include "platform_module.h"

#include <dlfcn.h>

#include <mutex>
#include <string>
#include <vector>

// Initialised on first call, so the counter is ready whatever the order of static initialisation.
std::atomic<long>& PlatformModule::objects() {
    static std::atomic<long> count{0};
    return count;
}

PLATFORM_API long PlatformLiveObjectCount() { return PlatformModule::objects().load(); }

namespace {

// One CoRegisterClassObject entry; the ComPtr keeps the factory until CoRevokeClassObject removes
// the entry.
struct RegisteredFactory {
    DWORD cookie;
    CLSID clsid;
    ComPtr<IUnknown> factory;
    DWORD context;
    DWORD flags;
    bool used;  // a single-use factory that has been handed out once
};

// Paths compare byte for byte, so each path string is opened once and kept until
// CoFreeUnusedLibraries closes it.
struct LoadedLibrary {
    std::string path;
    void* handle;
};

// State shared by every function below; factories, nextCookie and libraries are only touched while
// `lock` is held.
struct ClassRegistry {
    std::mutex lock;
    std::vector<RegisteredFactory> factories;
    // Starts at 1, so 0, which CoRegisterClassObject writes on failure, never names a
    // registration.
    DWORD nextCookie = 1;
    std::vector<LoadedLibrary> libraries;
};

ClassRegistry& classes() {
    static ClassRegistry r;
    return r;
}

// Converts UTF-16 to UTF-8 for dlopen. A high surrogate followed by a low one joins into one code
// point: D83D DE00 gives 0x1F600, written as F0 9F 98 80. An unpaired surrogate is encoded alone
// as three bytes.
std::string toUtf8(std::u16string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::uint32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Reads the default value of HKCR\<path> as a string; false when the key or value is
// missing or is not a string.
bool readDefaultString(const std::u16string& path, std::u16string* out) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    DWORD type = 0, bytes = 0;
    // The first query passes null data to learn the size in bytes, terminator included.
    bool ok = RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
              (type == REG_SZ || type == REG_EXPAND_SZ);
    if (ok) {
        std::u16string text(bytes / sizeof(char16_t), u'\0');
        ok = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<std::uint8_t*>(text.data()), &bytes) ==
             ERROR_SUCCESS;
        // Shrinks to the size the second query reports; trailing terminators are then dropped so
        // only the text remains.
        text.resize(bytes / sizeof(char16_t));
        while (!text.empty() && text.back() == u'\0') text.pop_back();
        *out = std::move(text);
    }
    RegCloseKey(key);
    return ok;
}

// The handle of a loaded server library, loading it on first use. Call under the lock.
void* loadLibrary(const std::string& path) {
    for (auto& lib : classes().libraries)
        if (lib.path == path) return lib.handle;
    // RTLD_NOW resolves every symbol at load time, so a server with unresolved symbols fails here;
    // RTLD_LOCAL keeps its symbols from clashing with other servers exporting the same names.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A failed load is not remembered, so the next request tries again.
    if (!handle) return nullptr;
    classes().libraries.push_back({path, handle});
    return handle;
}

// Used when no factory is registered in-process: the default value of InprocServer32 is the
// library path, and its DllGetClassObject export supplies the object. An empty path counts as not
// registered.
HRESULT getFromServerLibrary(REFCLSID clsid, REFIID riid, void** ppv) {
    std::u16string path;
    if (!readDefaultString(u"CLSID\\" + GuidToString(clsid) + u"\\InprocServer32", &path) || path.empty())
        return REGDB_E_CLASSNOTREG;
    DllGetClassObjectFn getClassObject = nullptr;
    {
        std::lock_guard g(classes().lock);
        void* handle = loadLibrary(toUtf8(path));
        if (!handle) return CO_E_DLLNOTFOUND;
        // The export is only looked up under the lock; it is called after the lock is let go, so a
        // server may call back into these functions without blocking on the non-recursive mutex.
        getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    }
    if (!getClassObject) return CO_E_ERRORINDLL;
    return getClassObject(clsid, riid, ppv);
}

// A class factory over a creation function.
class ClassFactory : public ComObject<PlatformModule, IClassFactory> {
public:
    // moduleCount, when given, is the owning module's counter; the factory adds one to it for
    // itself.
    ClassFactory(HRESULT (*create)(REFIID, void**), std::atomic<long>* moduleCount)
        : create_(create), moduleCount_(moduleCount) {
        if (moduleCount_) ++*moduleCount_;
    }
    // Gives back the factory's own count and every lock still held, so both counters return to
    // their values before the factory existed.
    ~ClassFactory() override {
        if (moduleCount_) *moduleCount_ -= 1 + locks_;
        PlatformModule::objects() -= locks_;
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return create_(riid, ppv);
    }
    // Each lock raises both the module and the platform count. An unlock without a matching lock
    // is ignored but still returns S_OK, so locks_ never drops below zero.
    HRESULT LockServer(int lock) override {
        if (lock) {
            ++locks_;
            if (moduleCount_) ++*moduleCount_;
            ++PlatformModule::objects();
        } else if (locks_ > 0) {
            --locks_;
            if (moduleCount_) --*moduleCount_;
            --PlatformModule::objects();
        }
        return S_OK;
    }

private:
    HRESULT (*create_)(REFIID, void**);
    std::atomic<long>* moduleCount_;
    long locks_ = 0;
};

}  // namespace

// The same CLSID may be registered more than once; CoGetClassObject takes the earliest usable
// entry.
PLATFORM_API HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD context, DWORD flags,
                                           DWORD* cookie) {
    if (!factory || !cookie) return E_INVALIDARG;
    *cookie = 0;
    ClassRegistry& r = classes();
    std::lock_guard g(r.lock);
    try {
        DWORD c = r.nextCookie++;
        r.factories.push_back({c, clsid, ComPtr<IUnknown>(factory), context, flags, false});
        *cookie = c;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

PLATFORM_API HRESULT CoRevokeClassObject(DWORD cookie) {
    ComPtr<IUnknown> released;  // released after the lock is let go
    ClassRegistry& r = classes();
    // The guard is declared after `released`, so it is destroyed first and the lock is free before
    // the factory reference is dropped.
    std::lock_guard g(r.lock);
    for (auto it = r.factories.begin(); it != r.factories.end(); ++it) {
        if (it->cookie == cookie) {
            released = std::move(it->factory);
            r.factories.erase(it);
            return S_OK;
        }
    }
    return E_INVALIDARG;
}

PLATFORM_API HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    ComPtr<IUnknown> factory;
    {
        ClassRegistry& r = classes();
        std::lock_guard g(r.lock);
        for (auto& f : r.factories) {
            // context is a bit mask and any shared bit matches; a spent single-use entry is
            // skipped, so a later registration of the same class can serve.
            if (f.clsid == clsid && (f.context & context) && !f.used) {
                factory = f.factory;
                if (f.flags == REGCLS_SINGLEUSE) f.used = true;
                break;
            }
        }
    }
    // QueryInterface runs outside the lock; the local ComPtr keeps the factory alive even if it is
    // revoked meanwhile.
    if (factory) return factory->QueryInterface(riid, ppv);
    // Only an in-process request falls back to a server library named in the registry.
    if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
    try {
        return getFromServerLibrary(clsid, riid, ppv);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// Two steps, class object then CreateInstance; `outer` is passed on, so a factory from
// CreateClassFactory refuses it with CLASS_E_NOAGGREGATION.
PLATFORM_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    ComPtr<IClassFactory> factory;
    HRESULT h = CoGetClassObject(clsid, context, nullptr, IClassFactory::iid, factory.put_void());
    if (FAILED(h)) return h;
    return factory->CreateInstance(outer, riid, ppv);
}

// The default value of HKCR\<progId>\CLSID is parsed as a GUID. An empty ProgID, a missing key or
// an unparsable value each give CO_E_CLASSSTRING with `out` left as GUID_NULL.
PLATFORM_API HRESULT CLSIDFromProgID(const OLECHAR* progId, CLSID* out) {
    if (!progId || !out) return E_INVALIDARG;
    *out = GUID_NULL;
    std::u16string text;
    try {
        if (!*progId || !readDefaultString(std::u16string(progId) + u"\\CLSID", &text)) return CO_E_CLASSSTRING;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return GuidFromString(text, out) ? S_OK : CO_E_CLASSSTRING;
}

// A library without DllCanUnloadNow stays loaded; erase returns the next element, so no entry is
// skipped.
PLATFORM_API void CoFreeUnusedLibraries() {
    ClassRegistry& r = classes();
    std::lock_guard g(r.lock);
    for (auto it = r.libraries.begin(); it != r.libraries.end();) {
        auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(dlsym(it->handle, "DllCanUnloadNow"));
        if (canUnload && canUnload() == S_OK) {
            dlclose(it->handle);
            it = r.libraries.erase(it);
        } else {
            ++it;
        }
    }
}

// Loads the library at the path as given, with no registry lookup, and keeps it loaded like a
// class server; null when the load or the lookup fails.
PLATFORM_API void* LoadServerExport(const char* path, const char* exportName) {
    if (!path || !exportName) return nullptr;
    std::lock_guard g(classes().lock);
    try {
        void* handle = loadLibrary(path);
        return handle ? dlsym(handle, exportName) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

PLATFORM_API HRESULT CreateClassFactory(HRESULT (*create)(REFIID riid, void** ppv), std::atomic<long>* moduleCount,
                                        IClassFactory** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!create) return E_INVALIDARG;
    // nothrow new turns allocation failure into E_OUTOFMEMORY instead of an exception.
    auto* f = new (std::nothrow) ClassFactory(create, moduleCount);
    if (!f) return E_OUTOFMEMORY;
    *out = f;
    return S_OK;
}

// Without a module counter, only the platform count tracks server locks.
PLATFORM_API HRESULT CreateClassFactory(HRESULT (*create)(REFIID riid, void** ppv), IClassFactory** out) {
    return CreateClassFactory(create, nullptr, out);
}
