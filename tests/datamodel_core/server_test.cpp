// The real data-model library as the runtime meets it: registered from the build tree,
// created through the class registry by CLSID and ProgID, its resources, and unloading.
#include "core_fixture.h"

#include "core/kernel_information.h"

#include "platform/class_registry.h"
#include "platform/registry.h"

#include <cstring>
#include <filesystem>

namespace coretest {
namespace {

// Path of the built library, fixed at compile time; every export below is looked up in it.
const char* const LibraryPath = ORVEL_DATAMODEL_LIBRARY;

// Casts the export's address to the given function type. SetUp asserts that all five exports are
// non-null.
template <class Fn>
Fn libraryExport(const char* name) {
    return reinterpret_cast<Fn>(LoadServerExport(LibraryPath, name));
}

// Reads a string value under HKEY_CLASSES_ROOT, the default value when value is null. It returns
// "<missing>" when the key cannot be opened and "<no value>" when the read fails, so every outcome
// compares as a string.
std::u16string registryText(std::u16string_view key, const OLECHAR* value = nullptr) {
    HKEY k = nullptr;
    const std::u16string path(key);
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return u"<missing>";
    // bytes passes the buffer size in bytes, 1024, as RegQueryValueExW expects, and the
    // zero-filled buffer is read up to its first null.
    char16_t buffer[512] = {};
    DWORD bytes = sizeof buffer;
    DWORD type = 0;
    const LONG err = RegQueryValueExW(k, value, nullptr, &type, reinterpret_cast<std::uint8_t*>(buffer), &bytes);
    RegCloseKey(k);
    return err == ERROR_SUCCESS ? std::u16string(buffer) : u"<no value>";
}

class ServerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The registry is reset before registering and again after each test, so each test sees
        // only this library's registration.
        RegResetForTesting();
        registerServer = libraryExport<DllRegisterServerFn>("DllRegisterServer");
        unregisterServer = libraryExport<DllUnregisterServerFn>("DllUnregisterServer");
        canUnloadNow = libraryExport<DllCanUnloadNowFn>("DllCanUnloadNow");
        getClassObject = libraryExport<DllGetClassObjectFn>("DllGetClassObject");
        resources = libraryExport<DllGetModuleResourcesFn>("DllGetModuleResources");
        ASSERT_TRUE(registerServer && unregisterServer && canUnloadNow && getClassObject && resources);
        // Every test starts with the server registered; the registration test unregisters it
        // itself.
        ASSERT_EQ(S_OK, registerServer());
    }
    void TearDown() override {
        // Every object, factory and lock must be released by now, otherwise DllCanUnloadNow
        // answers S_FALSE and this check fails.
        EXPECT_EQ(S_OK, canUnloadNow()) << "the library still holds objects";
        RegResetForTesting();
        CoreTest::TearDown();
    }
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllGetModuleResourcesFn resources = nullptr;
};

TEST_F(ServerTest, RegistrationWritesClassesProgIdsAndTypeLibrary) {
    // The expected InprocServer32 and win32 type-library paths are the absolute, normalised
    // library path in UTF-16.
    const std::u16string path = rt::u16(std::filesystem::absolute(LibraryPath).lexically_normal().string());
    const std::u16string dd = u"CLSID\\{E99EC749-2D93-480C-B46F-B1719EFE1D23}";
    EXPECT_EQ(u"DDDataModel", registryText(dd));
    EXPECT_EQ(path, registryText(dd + u"\\InprocServer32"));
    EXPECT_EQ(u"Apartment", registryText(dd + u"\\InprocServer32", u"ThreadingModel"));
    EXPECT_EQ(u"KVX_ORVEL_TULO.DDDataModel", registryText(dd + u"\\ProgID"));
    EXPECT_EQ(u"{5ADC71FD-304C-4DF8-9AC3-93E5B91CABC0}", registryText(dd + u"\\TypeLib"));
    EXPECT_EQ(u"{EA439E6F-D108-4C4E-AB4C-9B984BB9F638}", registryText(u"KVX_ORVEL_TULO.KernelInformation\\CLSID"));
    EXPECT_EQ(u"KVX_ORVEL_TULO", registryText(u"TypeLib\\{5ADC71FD-304C-4DF8-9AC3-93E5B91CABC0}\\1.0"));
    EXPECT_EQ(path, registryText(u"TypeLib\\{5ADC71FD-304C-4DF8-9AC3-93E5B91CABC0}\\1.0\\409\\win32"));
    EXPECT_EQ(u"_DDDataModel", registryText(u"Interface\\{0DA3E029-33EA-4B23-B054-4D624EC32A6C}"));

    // After unregistering, the class key, the ProgID key and the type-library key are gone.
    ASSERT_EQ(S_OK, unregisterServer());
    EXPECT_EQ(u"<missing>", registryText(dd));
    EXPECT_EQ(u"<missing>", registryText(u"KVX_ORVEL_TULO.DDDataModel"));
    EXPECT_EQ(u"<missing>", registryText(u"TypeLib\\{5ADC71FD-304C-4DF8-9AC3-93E5B91CABC0}"));
    // A second unregister on an already cleared registry still returns S_OK.
    EXPECT_EQ(S_OK, unregisterServer()) << "unregistering twice is harmless";
}

TEST_F(ServerTest, CreatesBothClassesByClsidAndProgIdAndAnswersUnloadNow) {
    ComPtr<hart::IDDDataModel> model;
    ASSERT_EQ(S_OK, CoCreateInstance(dm::CLSID_DDDataModel, &model));
    ComPtr<dm::DDDataModelDispatch> byDefault;
    EXPECT_EQ(S_OK, model.as(&byDefault));
    // A live object keeps the library loaded, so DllCanUnloadNow answers S_FALSE.
    EXPECT_EQ(S_FALSE, canUnloadNow());

    CLSID clsid{};
    // The ProgID resolves to the KernelInformation CLSID, so creation by either name reaches the
    // same class.
    ASSERT_EQ(S_OK, CLSIDFromProgID(u"KVX_ORVEL_TULO.KernelInformation", &clsid));
    EXPECT_EQ(dm::CLSID_KernelInformation, clsid);
    ComPtr<hart::IKernelInformation> info;
    ASSERT_EQ(S_OK, CoCreateInstance(clsid, &info));
    BStr folder, name;
    ASSERT_EQ(S_OK, info->get_ServerPath(folder.put()));
    // ServerPath is the library's folder, while ServerName is a fixed file name that does not
    // depend on the build path.
    EXPECT_EQ(rt::u16(std::filesystem::absolute(LibraryPath).lexically_normal().parent_path().string()), folder.str());
    ASSERT_EQ(S_OK, info->get_ServerName(name.put()));
    EXPECT_EQ(u"KVX_ORVEL_TULO.dll", name.str());

    // A new, independent object per creation.
    ComPtr<hart::IDDDataModel> second;
    ASSERT_EQ(S_OK, CoCreateInstance(dm::CLSID_DDDataModel, &second));
    EXPECT_FALSE(SameObject(model.get(), second.get()));

    // Every interface is released, including the extra default-interface reference, before
    // unloading can be allowed.
    model = nullptr;
    byDefault = nullptr;
    second = nullptr;
    info = nullptr;
    EXPECT_EQ(S_OK, canUnloadNow());

    // A factory and a server lock keep the library.
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(S_OK, getClassObject(dm::CLSID_DDDataModel, IClassFactory::iid, factory.put_void()));
    // LockServer(1) keeps the library with no objects alive. LockServer(0) undoes it, and the
    // factory must be released too before the answer is S_OK.
    ASSERT_EQ(S_OK, factory->LockServer(1));
    EXPECT_EQ(S_FALSE, canUnloadNow());
    ASSERT_EQ(S_OK, factory->LockServer(0));
    factory = nullptr;
    EXPECT_EQ(S_OK, canUnloadNow());

    // Only the library's own classes are served; a runtime class id gets
    // CLASS_E_CLASSNOTAVAILABLE.
    EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, getClassObject(hart::CLSID_ItemRef, IClassFactory::iid, factory.put_void()));
    EXPECT_EQ(E_POINTER, getClassObject(dm::CLSID_DDDataModel, IClassFactory::iid, nullptr));
}

TEST_F(ServerTest, ResourcesForTheRuntime) {
    const ModuleResources* r = resources();
    ASSERT_NE(nullptr, r);
    const std::pair<const char16_t*, GUID> iids[] = {{u"_IID_DDDATAMODEL", dm::DDDataModelDispatch::iid},
                                                     {u"_IID_KERNELINFORMATION", dm::KernelInformationDispatch::iid}};
    for (const auto& [type, iid] : iids) {
        // Raw resource id 1 under each interface type name.
        const RawResource* raw = FindRawResource(r, type, 1);
        ASSERT_NE(nullptr, raw);
        // 20 bytes: a 4-byte little-endian length of 16, followed by the 16-byte GUID.
        ASSERT_EQ(20u, raw->size);
        // Assembled low byte first, so the bytes 10 00 00 00 read as 16.
        EXPECT_EQ(16u, raw->data[0] | raw->data[1] << 8 | raw->data[2] << 16 | raw->data[3] << 24);
        // GUID memory layout: the first three fields little-endian, then the eight bytes.
        const auto* g = raw->data + 4;
        EXPECT_EQ(iid.Data1, std::uint32_t(g[0] | g[1] << 8 | g[2] << 16 | std::uint32_t(g[3]) << 24));
        EXPECT_EQ(iid.Data2, std::uint16_t(g[4] | g[5] << 8));
        EXPECT_EQ(iid.Data3, std::uint16_t(g[6] | g[7] << 8));
        EXPECT_EQ(0, std::memcmp(iid.Data4, g + 8, 8));
    }
    EXPECT_EQ(std::u16string_view(u"QORHART"), FindStringResource(r, 1000));
    const IconGroup* maker = FindIconGroup(r, 100);
    const IconGroup* device = FindIconGroup(r, 101);
    ASSERT_TRUE(maker && device);
    // The manufacturer group has one image and the device group two, 32 and then 16 pixels wide,
    // matching the 32-pixel width that get_DeviceIcon reports.
    ASSERT_EQ(1u, maker->imageCount);
    ASSERT_EQ(2u, device->imageCount);
    EXPECT_EQ(32, device->images[0].width);
    EXPECT_EQ(16, device->images[1].width);
    for (const IconGroup* group : {maker, device})
        for (std::size_t i = 0; i < group->imageCount; ++i) {
            const IconImage& image = group->images[i];
            EXPECT_EQ(4, image.bitsPerPixel);
            // At 4 bits per pixel each value is a palette index, so it must be below 16. The
            // ASSERT ends the test at the first bad pixel.
            for (int p = 0; p < image.width * image.height; ++p) ASSERT_LT(image.pixels[p], 16);
        }
    ASSERT_NE(nullptr, r->version);
    // The product version equals GetLocalVersion's text without its leading space; the file
    // version is written as 1.04.0188.
    EXPECT_EQ(std::u16string_view(u"1.4.188.0"), r->version->productVersionText);
    EXPECT_EQ(std::u16string_view(u"1.04.0188"), r->version->fileVersionText);
}

}  // namespace
}  // namespace coretest
