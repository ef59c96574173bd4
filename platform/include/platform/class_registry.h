// The COM class registry: class factories registered in-process, and in-process servers
// found through the registry tree (HKCR\CLSID\{...}\InprocServer32) and loaded with
// dlopen + DllGetClassObject.
#pragma once
#include "platform/com.h"

enum : DWORD {
    CLSCTX_INPROC_SERVER = 0x1,
    CLSCTX_INPROC_HANDLER = 0x2,
    CLSCTX_LOCAL_SERVER = 0x4,
    CLSCTX_REMOTE_SERVER = 0x10,
    CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
    CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
};
enum : DWORD { REGCLS_SINGLEUSE = 0, REGCLS_MULTIPLEUSE = 1 };

// The exports of an in-process server.
using DllGetClassObjectFn = HRESULT (*)(REFCLSID, REFIID, void**);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();

// Looks first at the factories registered in-process, then (for CLSCTX_INPROC_SERVER) at
// the InprocServer32 entry of the registry tree. REGDB_E_CLASSNOTREG when neither knows it.
PLATFORM_API HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID riid, void** ppv);
PLATFORM_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** ppv);
PLATFORM_API HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD context, DWORD flags,
                                           DWORD* cookie);
PLATFORM_API HRESULT CoRevokeClassObject(DWORD cookie);
// HKCR\<ProgID>\CLSID default value. CO_E_CLASSSTRING when the ProgID is unknown.
PLATFORM_API HRESULT CLSIDFromProgID(const OLECHAR* progId, CLSID* out);
// Unloads loaded in-process servers whose DllCanUnloadNow answers S_OK.
PLATFORM_API void CoFreeUnusedLibraries();

// Loads an in-process server library by path (kept loaded until CoFreeUnusedLibraries or
// process end) and returns one of its exports; nullptr when missing.
PLATFORM_API void* LoadServerExport(const char* path, const char* exportName);

template <class T>
HRESULT CoCreateInstance(REFCLSID clsid, ComPtr<T>* out, DWORD context = CLSCTX_INPROC_SERVER) {
    return CoCreateInstance(clsid, nullptr, context, T::iid, out->put_void());
}

// A class factory over a creation function, for classes registered in-process and for
// the DllGetClassObject of a library.
PLATFORM_API HRESULT CreateClassFactory(HRESULT (*create)(REFIID riid, void** ppv), IClassFactory** out);
// The same, for a library's DllGetClassObject: the factory counts itself and every
// server lock in `moduleCount` (the library's live-object counter) while it lives, so
// that the library's DllCanUnloadNow keeps the library loaded while a factory or lock
// is held.
PLATFORM_API HRESULT CreateClassFactory(HRESULT (*create)(REFIID riid, void** ppv), std::atomic<long>* moduleCount,
                                        IClassFactory** out);
