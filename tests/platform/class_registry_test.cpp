/*
 * Checks how classes get registered and created. A factory registered in process with
 * CoRegisterClassObject serves CoCreateInstance until it is revoked. A CLSID whose InprocServer32
 * registry value names the test server library is loaded from that library, and
 * CoFreeUnusedLibraries unloads it once nothing from it is held. ProgIDs resolve through their
 * CLSID subkey. The fixture resets the registry before and after each test, and calls
 * CoFreeUnusedLibraries before the base class compares live-object counts in TearDown.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "leak_check.h"
#include "platform/class_registry.h"
#include "platform/registry.h"
#include "test_server.h"

namespace {

// This CLSID is registered only through CoRegisterClassObject and never written to the registry,
// so once it is revoked, creating it falls through to the registry and yields REGDB_E_CLASSNOTREG.
constexpr CLSID CLSID_Local = make_guid("{5B0A9F51-2C63-4E0B-9A51-0D6C3E7A1B03}");

// Creation function handed to CreateClassFactory. Each call makes a fresh Counted object, and
// QueryInterface decides the result, so an interface the object does not support fails here.
HRESULT createCounted(REFIID riid, void** ppv) { return make_com<Counted>()->QueryInterface(riid, ppv); }

class ClassRegistry : public LeakChecked {
protected:
    void SetUp() override {
        LeakChecked::SetUp();
        RegResetForTesting();
    }
    void TearDown() override {
        // Unloads any server library that DllCanUnloadNow allows before the registry is cleared
        // and the base leak check runs.
        CoFreeUnusedLibraries();
        RegResetForTesting();
        LeakChecked::TearDown();
    }
    // Writes the path as the default value of CLSID\{CLSID_TestAnswer}\InprocServer32. Each byte
    // becomes one UTF-16 unit, which is correct for ASCII paths.
    static void registerServer(const char* path) {
        std::string p(path);
        ASSERT_EQ(RegSetStringValue(HKEY_CLASSES_ROOT, u"CLSID\\" + GuidToString(CLSID_TestAnswer) + u"\\InprocServer32",
                                    nullptr, std::u16string(p.begin(), p.end())),
                  ERROR_SUCCESS);
    }
    static bool serverLoaded() {
        // RTLD_NOLOAD returns a handle only if the library is already loaded and never loads it.
        // The dlclose then drops the extra reference this dlopen took, so the probe itself does
        // not keep the library alive.
        void* h = dlopen(TEST_INPROC_SERVER_PATH, RTLD_NOW | RTLD_NOLOAD);
        if (h) dlclose(h);
        return h != nullptr;
    }
};

TEST_F(ClassRegistry, InProcessFactoryUntilRevoked) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CreateClassFactory(&createCounted, factory.put()), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(CLSID_Local, factory.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);

    ComPtr<IDispatch> a, b;
    ASSERT_EQ(CoCreateInstance(CLSID_Local, &a), S_OK);
    ASSERT_EQ(CoCreateInstance(CLSID_Local, &b), S_OK);
    EXPECT_NE(a.get(), b.get()) << "every creation makes a new object";

    // Passing `a` as the outer unknown asks for aggregation; the factory refuses, and the output
    // stays null.
    ComPtr<IUnknown> aggregated;
    EXPECT_EQ(CoCreateInstance(CLSID_Local, a.get(), CLSCTX_INPROC_SERVER, IUnknown::iid, aggregated.put_void()),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(aggregated, nullptr);

    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    // A cookie is valid for one revoke only; using it a second time is rejected.
    EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG);
    ComPtr<IDispatch> c;
    EXPECT_EQ(CoCreateInstance(CLSID_Local, &c), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(c, nullptr);
}

TEST_F(ClassRegistry, ServerLibraryIsLoadedThroughTheRegistryAndFreedWhenUnused) {
    registerServer(TEST_INPROC_SERVER_PATH);
    ComPtr<ITestAnswer> obj;
    ASSERT_EQ(CoCreateInstance(CLSID_TestAnswer, &obj), S_OK);
    std::int32_t answer = 0;
    EXPECT_EQ(obj->Answer(&answer), S_OK);
    EXPECT_EQ(answer, 42);

    // While `obj` lives, DllCanUnloadNow reports objects in use, so nothing is unloaded.
    CoFreeUnusedLibraries();
    EXPECT_TRUE(serverLoaded()) << "an object of the library is alive";

    // A held class factory (or a server lock) keeps the library loaded too: its creation
    // function lives in the library.
    obj = nullptr;
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(CLSID_TestAnswer, CLSCTX_INPROC_SERVER, nullptr, IClassFactory::iid, factory.put_void()),
              S_OK);
    CoFreeUnusedLibraries();
    ASSERT_TRUE(serverLoaded());
    // The factory still works after the free attempt, which shows its code was not unloaded.
    ASSERT_EQ(factory->CreateInstance(nullptr, ITestAnswer::iid, obj.put_void()), S_OK);
    obj = nullptr;
    factory = nullptr;

    // With both the object and the factory released, the server's live count is zero, and this
    // call unloads the library.
    CoFreeUnusedLibraries();
    EXPECT_FALSE(serverLoaded());
}

TEST_F(ClassRegistry, UnknownOrBrokenRegistrationsFail) {
    ComPtr<ITestAnswer> obj;
    EXPECT_EQ(CoCreateInstance(CLSID_TestAnswer, &obj), REGDB_E_CLASSNOTREG);

    // A registered path that cannot be loaded is reported differently from a CLSID with no
    // registration at all.
    registerServer("/nonexistent/libnothing.so");
    EXPECT_EQ(CoCreateInstance(CLSID_TestAnswer, &obj), CO_E_DLLNOTFOUND);
    EXPECT_EQ(obj, nullptr);
}

TEST_F(ClassRegistry, ProgIdLookup) {
    ASSERT_EQ(RegSetStringValue(HKEY_CLASSES_ROOT, u"Test.Answer\\CLSID", nullptr, GuidToString(CLSID_TestAnswer)),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetStringValue(HKEY_CLASSES_ROOT, u"Test.Broken\\CLSID", nullptr, u"not a guid"), ERROR_SUCCESS);
    ASSERT_EQ(RegSetStringValue(HKEY_CLASSES_ROOT, u"Test.NoClsid", u"Other", u"x"), ERROR_SUCCESS);

    CLSID clsid;
    // The ProgID is given in lower case but matches the key Test.Answer, because registry lookups
    // ignore letter case.
    ASSERT_EQ(CLSIDFromProgID(u"test.answer", &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_TestAnswer);
    // Each of these fails the same way: an absent ProgID, a CLSID value that is not a GUID, a key
    // with only a named value and no CLSID subkey, and an empty ProgID.
    for (const char16_t* progId : {u"Test.Unknown", u"Test.Broken", u"Test.NoClsid", u""})
        EXPECT_EQ(CLSIDFromProgID(progId, &clsid), CO_E_CLASSSTRING);
}

TEST_F(ClassRegistry, LoadServerExportFindsExports) {
    // LoadServerExport returns null both for an export the library lacks and for a library that
    // cannot be loaded.
    EXPECT_NE(LoadServerExport(TEST_INPROC_SERVER_PATH, "DllGetClassObject"), nullptr);
    EXPECT_EQ(LoadServerExport(TEST_INPROC_SERVER_PATH, "NoSuchExport"), nullptr);
    EXPECT_EQ(LoadServerExport("/nonexistent/libnothing.so", "DllGetClassObject"), nullptr);
}

}  // namespace
