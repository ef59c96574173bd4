// The library's entry points as an in-process COM server: self-registration, class
// factories, the unload test, and the resource table for the runtime.
#include "core/data_model.h"
#include "core/kernel_information.h"
#include "core/module.h"

#include "platform/class_registry.h"
#include "platform/registry.h"

#include <string>
#include <string_view>

// Exports the entry points with C linkage and default visibility, so the loader finds them by
// their plain names.
#define DM_EXPORT extern "C" __attribute__((visibility("default")))

namespace dm {

namespace {

constexpr GUID LIBID_KVX_ORVEL_TULO = make_guid("{5ADC71FD-304C-4DF8-9AC3-93E5B91CABC0}");
constexpr std::u16string_view TypeLibName = u"KVX_ORVEL_TULO";
constexpr std::u16string_view TypeLibVersion = u"1.0";
// The library's locale 0x409, as the registration names it (hexadecimal).
constexpr std::u16string_view TypeLibLocale = u"409";
// The standard marshaller of automation interfaces.
constexpr GUID CLSID_PSOAInterface = make_guid("{00020424-0000-0000-C000-000000000046}");

// One registered class. clsid and defaultInterface refer to namespace-scope GUIDs, which live for
// the whole program.
struct ServerClass {
    const CLSID& clsid;
    std::u16string_view name;
    std::u16string_view progId;
    const GUID& defaultInterface;
    std::u16string_view defaultInterfaceName;
};

const ServerClass Classes[] = {
    {CLSID_KernelInformation, u"KernelInformation", ProgID_KernelInformation, KernelInformationDispatch::iid,
     u"_KernelInformation"},
    {CLSID_DDDataModel, u"DDDataModel", ProgID_DDDataModel, DDDataModelDispatch::iid, u"_DDDataModel"},
};

// Writes one string value under HKEY_CLASSES_ROOT. Any registry error becomes a ComError carrying
// HRESULT_FROM_WIN32 of it.
void set(std::u16string_view keyPath, const OLECHAR* valueName, std::u16string_view value) {
    const LONG err = RegSetStringValue(HKEY_CLASSES_ROOT, keyPath, valueName, value);
    if (err != ERROR_SUCCESS) throw ComError(HRESULT_FROM_WIN32(err));
}

void removeTree(std::u16string_view keyPath) {
    const std::u16string path(keyPath);
    const LONG err = RegDeleteTreeW(HKEY_CLASSES_ROOT, path.c_str());
    // A key that is already gone counts as removed, so unregistering twice, or after a
    // registration that stopped part way, still succeeds.
    if (err != ERROR_SUCCESS && err != ERROR_FILE_NOT_FOUND) throw ComError(HRESULT_FROM_WIN32(err));
}

// The type library and, with it, the two default interfaces.
void registerTypeLibrary(const std::u16string& libraryPath) {
    const std::u16string libid = GuidToString(LIBID_KVX_ORVEL_TULO);
    // Every type-library key hangs under TypeLib, then the libid, then the version 1.0.
    const std::u16string version = u"TypeLib\\" + libid + u"\\" + std::u16string(TypeLibVersion);
    set(version, nullptr, TypeLibName);
    set(version + u"\\" + std::u16string(TypeLibLocale) + u"\\win32", nullptr, libraryPath);
    set(version + u"\\FLAGS", nullptr, u"0");
    set(version + u"\\HELPDIR", nullptr, LibraryFolder());
    // Each class's default interface is tied to the automation marshaller and back to this type
    // library and version.
    for (const ServerClass& c : Classes) {
        const std::u16string key = u"Interface\\" + GuidToString(c.defaultInterface);
        set(key, nullptr, c.defaultInterfaceName);
        set(key + u"\\ProxyStubClsid32", nullptr, GuidToString(CLSID_PSOAInterface));
        set(key + u"\\TypeLib", nullptr, libid);
        set(key + u"\\TypeLib", u"Version", TypeLibVersion);
    }
}

// The class as an in-process server in this file, its ProgID both ways, and its link to
// the type library.
void registerClass(const ServerClass& c, const std::u16string& libraryPath) {
    const std::u16string clsid = GuidToString(c.clsid);
    const std::u16string key = u"CLSID\\" + clsid;
    set(key, nullptr, c.name);
    set(key + u"\\InprocServer32", nullptr, libraryPath);
    set(key + u"\\InprocServer32", u"ThreadingModel", u"Apartment");
    set(key + u"\\ProgID", nullptr, c.progId);
    set(key + u"\\TypeLib", nullptr, GuidToString(LIBID_KVX_ORVEL_TULO));
    set(c.progId, nullptr, c.name);
    set(std::u16string(c.progId) + u"\\CLSID", nullptr, clsid);
}

}  // namespace

}  // namespace dm

DM_EXPORT HRESULT DllRegisterServer() {
    return com_boundary([] {
        // The type library is registered before the classes. A throwing set stops the sequence,
        // and the keys written before it stay.
        const std::u16string libraryPath = dm::LibraryFilePath();
        dm::registerTypeLibrary(libraryPath);
        for (const dm::ServerClass& c : dm::Classes) dm::registerClass(c, libraryPath);
    });
}

DM_EXPORT HRESULT DllUnregisterServer() {
    return com_boundary([] {
        // For each class, removes its CLSID, ProgID and default-interface trees, then removes the
        // type library's tree, covering every key that registration writes.
        for (const dm::ServerClass& c : dm::Classes) {
            dm::removeTree(u"CLSID\\" + GuidToString(c.clsid));
            dm::removeTree(c.progId);
            dm::removeTree(u"Interface\\" + GuidToString(c.defaultInterface));
        }
        dm::removeTree(u"TypeLib\\" + GuidToString(dm::LIBID_KVX_ORVEL_TULO));
    });
}

DM_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    // A null ppv is refused. *ppv is cleared before anything else, so every later failure returns
    // with it null.
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    HRESULT (*create)(REFIID, void**) = nullptr;
    // Only the two listed classes are served. Any other CLSID returns CLASS_E_CLASSNOTAVAILABLE
    // without creating a factory.
    if (clsid == dm::CLSID_DDDataModel)
        create = &dm::CreateDDDataModel;
    else if (clsid == dm::CLSID_KernelInformation)
        create = &dm::CreateKernelInformation;
    else
        return CLASS_E_CLASSNOTAVAILABLE;
    return com_boundary([&] {
        ComPtr<IClassFactory> factory;
        // The factory gets the class's creator and the module's object set. The local ComPtr drops
        // its reference on return, so the caller holds the one added by QueryInterface.
        check(CreateClassFactory(create, &dm::ServerModule::objects(), factory.put()));
        return factory->QueryInterface(riid, ppv);
    });
}

// S_FALSE keeps the library loaded while ServerModule::canUnload is false.
DM_EXPORT HRESULT DllCanUnloadNow() { return dm::ServerModule::canUnload() ? S_OK : S_FALSE; }

DM_EXPORT const ModuleResources* DllGetModuleResources() { return dm::LibraryResources(); }
