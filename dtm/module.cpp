// The entry library as an in-process COM server: its four exports, its class objects
// and what it registers (both classes, their ProgIDs, the FDT component categories of a
// DTM and the type library KVXHQORSFDT12MAINLib).
#include "module.h"

#include "fdt_interfaces/fdt.h"
#include "platform/categories.h"
#include "platform/registry.h"
#include "platform/typelib.h"

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <mutex>

// Exports get C linkage, so their names stay unmangled, and default visibility, so a symbol lookup
// by name finds them whatever visibility the rest of the library has.
#define DTM_EXPORT extern "C" __attribute__((visibility("default")))

namespace dtm {

using namespace fdt;

namespace {

// ---------------------------------------------------------------------------
// The library file
// ---------------------------------------------------------------------------

std::filesystem::path libraryFile() {
    // dladdr on a function of this library names the file the loader mapped it from. A failed
    // lookup, or a null or empty name, throws E_FAIL, which LibraryFilePath and LibraryFolder pass
    // on.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&libraryFile), &info) || !info.dli_fname || !*info.dli_fname)
        throw ComError(E_FAIL);
    std::error_code ec;
    // The loader's name may be relative. absolute joins it to the current directory, and
    // lexically_normal drops "." and ".." parts without touching the file system.
    auto path = std::filesystem::absolute(info.dli_fname, ec);
    if (ec) throw ComError(E_FAIL);
    return path.lexically_normal();
}

std::u16string utf16(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // extra counts the continuation bytes announced by the lead byte, and -1 marks a byte that
        // cannot start a sequence. Example: "é" is C3 A9; C3 gives extra 1 and cp 0x03, then (0x03
        // << 6) | 0x29 gives 0xE9.
        const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        char32_t cp = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // The whole sequence must lie inside the text: its last byte, at i + extra, has to be a
        // valid index.
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // A bad sequence yields one U+FFFD and moves on by a single byte, so the byte after the
        // lead is decoded afresh.
        if (!ok || cp > 0x10FFFF) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // Code points above the BMP become a surrogate pair. Example: U+1F600 minus 0x10000 is
        // 0xF600; 0xF600 >> 10 is 0x3D, giving D83D, and 0xF600 & 0x3FF is 0x200, giving DE00.
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Class objects
// ---------------------------------------------------------------------------

class ClassObject final : public ComObject<FactoryModule, IClassFactory> {
public:
    explicit ClassObject(HRESULT (*create)(IUnknown*, REFIID, void**)) : create_(create) {}
    // Creation is handed to one kClasses entry's function with outer and riid unchanged, so
    // aggregation is decided there.
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override { return create_(outer, riid, ppv); }
    // A nonzero argument locks and zero unlocks. The count feeds DllCanUnloadNow, so every lock
    // needs a matching unlock; nothing stops the count going below zero.
    HRESULT LockServer(int lock) override {
        if (lock)
            ++DtmModule::locks();
        else
            --DtmModule::locks();
        return S_OK;
    }

private:
    HRESULT (*create_)(IUnknown*, REFIID, void**);
};

// ---------------------------------------------------------------------------
// What the library registers under HKEY_CLASSES_ROOT
// ---------------------------------------------------------------------------

struct ClassEntry {
    const GUID* clsid;
    // Must spell the same GUID as clsid: the registry keys are built from this text, while the
    // categories are registered under the GUID.
    const char16_t* clsidText;  // as the registry content names it
    const char16_t* description;
    const char16_t* progId;
    const char16_t* versionIndependentProgId;
    // An empty span writes no categories; the second class uses one.
    std::span<const GUID> categories;
    HRESULT (*create)(IUnknown*, REFIID, void**);
};

constexpr std::array<GUID, 3> kDtmCategories{CATID_FDT_DTM_1, CATID_FDT_DTM_2, CATID_FDT_DTM_3};

const std::array<ClassEntry, 2> kClasses{{
    {&CLSID_CFDT12BO, u"{c0432871-bf26-4a6d-b45b-68ed8fe4afdd}", u"CFDT12BO-Klasse", u"KVXHQORSFDT12Main.CFDT12BO.1",
     u"KVXHQORSFDT12Main.CFDT12BO", kDtmCategories, &CreateCFDT12BO},
    {&CLSID_CExternalPropertyBag, u"{4D7B8FF5-902D-4FFD-ACCC-3B5D95DE688A}", u"ExternalPropertyBag Class",
     u"KVXHQORSFDT12Main.ExternalPropertyBag.1", u"KVXHQORSFDT12Main.ExternalPropertyBag", {}, &CreateCExternalPropertyBag},
}};

constexpr std::array<TypeLibInterface, 3> kTypeLibInterfaces{{
    {IInternalFDT12Util::iid, u"IInternalFDT12Util"},
    {IExternalDtmPersistence::iid, u"IExternalDtmPersistence"},
    {IFDT12BO::iid, u"IFDT12BO"},
}};

// The version 1.0, locale 0x409 and SYS_WIN32 here must match the values that DllUnregisterServer
// and LoadRegTypeLib pass.
const TypeLibInfo kTypeLib{u"KVXHQORSFDT12MAINLib",
                           u"KVXHQORSFDT12Main 1.0 Typbibliothek",
                           LIBID_KVXHQORSFDT12MAINLib,
                           1,
                           0,
                           0x409,
                           SYS_WIN32,
                           kTypeLibInterfaces};

// A null name sets the key's default value. A Win32 error is thrown as an HRESULT, so registration
// stops at the first failure and keeps what was already written.
void setString(std::u16string_view key, const OLECHAR* name, std::u16string_view value) {
    const LONG e = RegSetStringValue(HKEY_CLASSES_ROOT, key, name, value);
    if (e != ERROR_SUCCESS) throw ComError(HRESULT_FROM_WIN32(e));
}

// The registry content of one class.
void UpdateRegistry(const ClassEntry& c, std::u16string_view modulePath) {
    for (const char16_t* progId : {c.progId, c.versionIndependentProgId}) {
        setString(progId, nullptr, c.description);
        setString(std::u16string(progId) + u"\\CLSID", nullptr, c.clsidText);
    }
    const std::u16string key = std::u16string(u"CLSID\\") + c.clsidText;
    setString(key, nullptr, c.description);
    setString(key + u"\\ProgID", nullptr, c.progId);
    setString(key + u"\\VersionIndependentProgID", nullptr, c.versionIndependentProgId);
    setString(key + u"\\InprocServer32", nullptr, modulePath);
    // Both the default value and ThreadingModel go under InprocServer32, which points at this
    // library's file.
    setString(key + u"\\InprocServer32", u"ThreadingModel", u"Apartment");
    if (!c.categories.empty()) check(RegisterClassImplCategories(*c.clsid, c.categories));
}

// Removes the class key with all below it and both ProgID keys; failures are ignored.
void RemoveRegistry(const ClassEntry& c) {
    const std::u16string key = std::u16string(u"CLSID\\") + c.clsidText;
    // Results are ignored, so one missing key does not stop the other removals.
    RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, c.progId);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, c.versionIndependentProgId);
}

}  // namespace

std::u16string LibraryFilePath() { return utf16(libraryFile()); }

std::u16string LibraryFolder() { return utf16(libraryFile().parent_path()); }

}  // namespace dtm

using namespace dtm;

DTM_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // ppv is cleared before the lookup, so every failure leaves it null.
    return com_boundary([&]() -> HRESULT {
        // Each class object is created on the first request and kept until the module stops.
        static std::mutex lock;
        static std::array<ComPtr<IClassFactory>, kClasses.size()> classObjects;
        for (std::size_t i = 0; i < kClasses.size(); ++i) {
            if (!(*kClasses[i].clsid == clsid)) continue;
            std::lock_guard guard(lock);
            if (!classObjects[i]) classObjects[i] = ComPtr<IClassFactory>::attach(new ClassObject(kClasses[i].create));
            // An interface the class object does not offer fails here, and the cached object
            // stays.
            return classObjects[i]->QueryInterface(riid, ppv);
        }
        return CLASS_E_CLASSNOTAVAILABLE;
    });
}

// S_OK only when no live objects and no server locks remain.
DTM_EXPORT HRESULT DllCanUnloadNow() { return DtmModule::canUnload() ? S_OK : S_FALSE; }

DTM_EXPORT HRESULT DllRegisterServer() {
    return com_boundary([] {
        const std::u16string path = LibraryFilePath();
        // Every class is registered before the type library, and a throw skips everything after
        // it.
        for (const ClassEntry& c : kClasses) UpdateRegistry(c, path);
        check(RegisterTypeLib(kTypeLib, path, LibraryFolder()));
    });
}

DTM_EXPORT HRESULT DllUnregisterServer() {
    return com_boundary([] {
        for (const ClassEntry& c : kClasses) RemoveRegistry(c);
        // The type library's result is ignored as well.
        UnRegisterTypeLib(LIBID_KVXHQORSFDT12MAINLib, 1, 0, 0x409, SYS_WIN32);
    });
}
