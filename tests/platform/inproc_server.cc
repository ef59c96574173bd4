// A tiny in-process server: one class, the four exports, a live-object counter.
#include "platform/class_registry.h"
#include "test_server.h"

namespace {

// Live-object counter shared by every AnswerObject and by the factory; DllCanUnloadNow reads it.
struct ServerModule {
    static std::atomic<long>& objects() {
        static std::atomic<long> n{0};
        return n;
    }
};

struct AnswerObject : ComObject<ServerModule, ITestAnswer> {
    HRESULT Answer(std::int32_t* out) override {
        if (!out) return E_POINTER;
        *out = 42;
        return S_OK;
    }
};

HRESULT createAnswer(REFIID riid, void** ppv) {
    auto obj = make_com<AnswerObject>();
    return obj->QueryInterface(riid, ppv);
}

}  // namespace

// Clears the output first, so each failure path leaves it null. Only CLSID_TestAnswer is served,
// and the factory is given the module counter.
extern "C" PLATFORM_API HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (!(clsid == CLSID_TestAnswer)) return CLASS_E_CLASSNOTAVAILABLE;
    ComPtr<IClassFactory> factory;
    HRESULT h = CreateClassFactory(&createAnswer, &ServerModule::objects(), factory.put());
    if (FAILED(h)) return h;
    return factory->QueryInterface(riid, ppv);
}

// The library may be unloaded only when the counter is zero.
extern "C" PLATFORM_API HRESULT DllCanUnloadNow() { return ServerModule::objects() == 0 ? S_OK : S_FALSE; }
