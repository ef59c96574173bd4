// A clean registry with the entry library's type library registered, its
// CExternalPropertyBag class reachable in-process, runtime families installed on demand,
// and a count of every live object and string that each test must give back.
#pragma once

#include "cfdt12bo.h"
#include "external_property_bag.h"
#include "module.h"
#include "platform/class_registry.h"
#include "platform/registry.h"
#include "platform/stream.h"
#include "runtime/business/business_object.h"
#include "runtime/trace.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);
extern "C" HRESULT DllCanUnloadNow();
extern "C" HRESULT DllRegisterServer();
extern "C" HRESULT DllUnregisterServer();

namespace dtm_test {

using namespace fdt;

inline std::u16string str(BSTR s) { return s ? std::u16string(s, SysStringLen(s)) : std::u16string(); }

// An outer object that aggregates one object of the library: it holds the object's
// non-delegating IUnknown and hands out the object's interfaces as its own. Its AddRef
// and Release follow `faults` (a raising Release gives its reference back first).
struct Aggregate final : IUnknown {
    ComPtr<IUnknown> inner;
    ULONG refs = 1;
    rt::FaultScript faults;
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        if (riid == IUnknown::iid) {
            *ppv = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        return inner->QueryInterface(riid, ppv);
    }
    ULONG AddRef() override {
        faults.enter("AddRef");
        return ++refs;
    }
    ULONG Release() override {  // lives on the test's stack
        const bool raise = faults.counts("Release");
        --refs;
        if (raise) throw std::runtime_error("Release");
        return refs;
    }
};

class DtmTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegResetForTesting();
        ASSERT_EQ(DllRegisterServer(), S_OK);
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(DllGetClassObject(CLSID_CExternalPropertyBag, IClassFactory::iid, factory.put_void()), S_OK);
        ASSERT_EQ(CoRegisterClassObject(CLSID_CExternalPropertyBag, factory.get(), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &bagCookie_),
                  S_OK);
        baseline_ = counts();
    }

    void TearDown() override {
        classes_.clear();
        adapter_.reset();
        EXPECT_EQ(counts(), baseline_) << "objects or strings left alive (dtm, runtime, storage, strings)";
        CoRevokeClassObject(bagCookie_);
    }

    static std::vector<long> counts() {
        return {static_cast<long>(dtm::DtmModule::objects()), static_cast<long>(rt::Module::objects()),
                static_cast<long>(StorageModule::objects()), SysLiveStringCount()};
    }

    // A runtime family under HKLM\SOFTWARE\Kalvix\HART\DTMs with the given string values
    // and sub device type subkeys.
    static void installFamily(const std::u16string& name, const std::map<std::u16string, std::u16string>& values,
                              const std::vector<std::u16string>& subDeviceTypes = {}) {
        const std::u16string key = u"SOFTWARE\\Kalvix\\HART\\DTMs\\" + name;
        HKEY h = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(h);
        for (const auto& [valueName, value] : values)
            ASSERT_EQ(RegSetStringValue(HKEY_LOCAL_MACHINE, key, valueName.c_str(), value), ERROR_SUCCESS);
        for (const auto& sub : subDeviceTypes) {
            const std::u16string path = key + u"\\" + sub;
            ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr),
                      ERROR_SUCCESS);
            RegCloseKey(h);
        }
    }

    // A business-object class registered under `progId`.
    rt::BusinessScript& addBusinessClass(const std::u16string& progId) {
        GUID clsid = make_guid("{7B3E0000-1C2D-4E5F-8A9B-0C1D2E3F4A5B}");
        clsid.Data1 += static_cast<std::uint32_t>(classes_.size() + 1);
        classes_.emplace_back(std::make_unique<rt::BusinessObjectClass>(progId, clsid, std::make_shared<rt::BusinessScript>()));
        return classes_.back()->script();
    }

    // The usual installation: family QORS serving "Tulo" with business object "QORS.BO".
    rt::BusinessScript& installRuntime() {
        installFamily(u"QORS", {{u"ProgId", u"QORS.BO"}}, {u"Tulo"});
        return addBusinessClass(u"QORS.BO");
    }

    rt::PersistenceScript& installAdapter() {
        adapter_ = std::make_unique<rt::PersistenceAdapterClass>();
        return adapter_->script();
    }

    static ComPtr<IFDT12BO> makeDtm() {
        ComPtr<IFDT12BO> dtm;
        EXPECT_EQ(dtm::CreateCFDT12BO(nullptr, IFDT12BO::iid, dtm.put_void()), S_OK);
        return dtm;
    }

    template <class I>
    static ComPtr<I> as(const ComPtr<IFDT12BO>& dtm) {
        ComPtr<I> i;
        EXPECT_EQ(dtm->QueryInterface(I::iid, i.put_void()), S_OK);
        return i;
    }

    // InitNew with device-type XML naming the sub device type.
    static HRESULT initNew(const ComPtr<IFDT12BO>& dtm, std::u16string_view subDeviceType, VARIANT_BOOL* out = nullptr) {
        VARIANT_BOOL ignored = 0;
        const BStr xml(u"<fdt:DtmDeviceType subDeviceType=\"" + std::u16string(subDeviceType) + u"\"/>");
        ComPtr<IDtm> idtm;
        if (FAILED(dtm->QueryInterface(IDtm::iid, idtm.put_void()))) return E_NOINTERFACE;
        return idtm->InitNew(xml.get(), out ? out : &ignored);
    }

    static std::u16string fdtClassName(const ComPtr<IFDT12BO>& dtm) {
        BStr name;
        EXPECT_EQ(dtm->get_FDTClassName(name.put()), S_OK);
        return name.str();
    }

    static std::vector<std::uint8_t> bytesOf(IStream* stream) {
        std::vector<std::uint8_t> bytes;
        EXPECT_EQ(ReadStreamBytes(stream, &bytes), S_OK);
        return bytes;
    }

private:
    std::vector<long> baseline_;
    DWORD bagCookie_ = 0;
    std::list<std::unique_ptr<rt::BusinessObjectClass>> classes_;
    std::unique_ptr<rt::PersistenceAdapterClass> adapter_;
};

}  // namespace dtm_test
