// One fuzz target over the entry object's readers of outside input, each driven through
// CFDT12BO against the runtime stand-in as a frame would: loading a property-set stream,
// importing a prefix, taking InternalDtmData, the device-type XML of InitNew with the
// registry lookup, and the catalogue merge of the families' answers. The first byte picks
// the reader; the rest is its input. Every input must also give back every object and
// string it made.
#include "cfdt12bo.h"
#include "platform/class_registry.h"
#include "platform/registry.h"
#include "platform/stream.h"
#include "runtime/business/business_object.h"
#include "runtime/trace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);
extern "C" HRESULT DllRegisterServer();

namespace {

using namespace fdt;

// The installed runtime: family "QORS" serves "Tulo" with a business object that
// exchanges its data as bytes; family "Bag" serves "Bag" with one that persists itself
// only through a property bag, so its data passes the persistence object's decoder.
struct Installation {
    std::unique_ptr<rt::BusinessObjectClass> own, bag;
    std::unique_ptr<rt::PersistenceAdapterClass> adapter;
    DWORD bagCookie = 0;
    long runtimeObjects = 0;

    Installation() {
        RegResetForTesting();
        if (FAILED(DllRegisterServer())) std::abort();
        ComPtr<IClassFactory> factory;
        if (FAILED(DllGetClassObject(CLSID_CExternalPropertyBag, IClassFactory::iid, factory.put_void())) ||
            FAILED(CoRegisterClassObject(CLSID_CExternalPropertyBag, factory.get(), CLSCTX_INPROC_SERVER,
                                         REGCLS_MULTIPLEUSE, &bagCookie)))
            std::abort();
        family(u"QORS", {}, u"QORS.BO", u"Tulo");
        family(u"Bag", u"QORS", u"Bag.BO", u"Bag");
        own = std::make_unique<rt::BusinessObjectClass>(u"QORS.BO", make_guid("{7B3E0001-1C2D-4E5F-8A9B-0C1D2E3F4A5B}"),
                                                        std::make_shared<rt::BusinessScript>());
        bag = std::make_unique<rt::BusinessObjectClass>(u"Bag.BO", make_guid("{7B3E0002-1C2D-4E5F-8A9B-0C1D2E3F4A5B}"),
                                                        std::make_shared<rt::BusinessScript>());
        bag->script().refused = {IInternalFDT12Util::iid};
        adapter = std::make_unique<rt::PersistenceAdapterClass>();
        runtimeObjects = rt::Module::objects();
    }

    static void family(const std::u16string& name, std::u16string_view marker, std::u16string_view progId,
                       const std::u16string& subDeviceType) {
        const std::u16string key = u"SOFTWARE\\Kalvix\\HART\\DTMs\\" + name;
        if (!marker.empty()) RegSetStringValue(HKEY_LOCAL_MACHINE, key, u"Family", marker);
        RegSetStringValue(HKEY_LOCAL_MACHINE, key, u"ProgId", progId);
        RegSetStringValue(HKEY_LOCAL_MACHINE, key + u"\\" + subDeviceType, nullptr, u"");
    }

    // Forgets what the previous input left in the scripts, so that nothing grows.
    void reset() {
        for (rt::BusinessObjectClass* c : {own.get(), bag.get()}) {
            c->script().calls.clear();
            c->script().data.clear();
            c->script().information.clear();
        }
        adapter->script().calls.clear();
        adapter->script().receivedTypes.clear();
    }

    // Everything an input made is given back.
    void checkNothingLeft() const {
        if (dtm::DtmModule::objects() != 0 || rt::Module::objects() != runtimeObjects || SysLiveStringCount() != 0)
            std::abort();
    }
};

Installation* installation = nullptr;

ComPtr<IStream> streamOf(std::span<const std::uint8_t> bytes) {
    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnBytes(bytes, stream.put()))) std::abort();
    return stream;
}

ComPtr<IStream> emptyStream() { return streamOf({}); }

// Bytes as text, one unit per byte (the XML and catalogue texts), or per two bytes.
std::u16string unitsOf(std::span<const std::uint8_t> bytes) { return std::u16string(bytes.begin(), bytes.end()); }
std::u16string wideUnitsOf(std::span<const std::uint8_t> bytes) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return text;
}

template <class I>
ComPtr<I> as(dtm::CFDT12BO& object) {
    ComPtr<I> i;
    object.QueryInterface(I::iid, i.put_void());
    return i;
}

void loadPropertyStream(dtm::CFDT12BO& object, std::span<const std::uint8_t> input) {
    const auto persist = as<IPersistStreamInit>(object);
    if (!persist || FAILED(persist->Load(streamOf(input).get()))) return;
    persist->Save(emptyStream().get(), 1);
}

void importPrefix(dtm::CFDT12BO& object, std::span<const std::uint8_t> input) {
    VARIANT_BOOL out = VARIANT_FALSE;
    if (FAILED(object.Import(streamOf(input).get(), &out))) return;
    object.Export(emptyStream().get(), &out);
}

// The first byte picks the family whose business object takes the NibbleText.
void takeInternalDtmData(dtm::CFDT12BO& object, std::span<const std::uint8_t> input) {
    if (input.empty()) return;
    object.put_SubDeviceType(BStr(input[0] % 2 ? u"Bag" : u"Tulo").get());
    object.put_InternalDtmData(BStr(wideUnitsOf(input.subspan(1))).get());
    BStr back;
    object.get_InternalDtmData(back.put());
}

void initNew(dtm::CFDT12BO& object, std::span<const std::uint8_t> input) {
    VARIANT_BOOL out = VARIANT_FALSE;
    object.InitNew(BStr(unitsOf(input)).get(), &out);
}

// The two families answer the texts before and after the first zero byte.
void mergeCatalogues(dtm::CFDT12BO& object, std::span<const std::uint8_t> input) {
    std::size_t split = 0;
    while (split < input.size() && input[split] != 0) ++split;
    installation->own->script().information = unitsOf(input.first(split));
    installation->bag->script().information = unitsOf(input.subspan(std::min(split + 1, input.size())));
    BStr catalogue;
    object.GetInformation(catalogue.put());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    installation = new Installation();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    installation->reset();
    {
        const auto object = make_com<dtm::CFDT12BO>();
        switch (data[0] % 5) {
        case 0: loadPropertyStream(*object, input); break;
        case 1: importPrefix(*object, input); break;
        case 2: takeInternalDtmData(*object, input); break;
        case 3: initNew(*object, input); break;
        default: mergeCatalogues(*object, input); break;
        }
    }
    installation->checkNothingLeft();
    return 0;
}
