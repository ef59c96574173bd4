// One fuzz target over the entry object's readers of outside input, each driven through
// CFDT12BO against the runtime stand-in as a frame would: loading a property-set stream,
// importing a prefix, taking InternalDtmData, the device-type XML of InitNew with the
// registry lookup, the catalogue merge of the families' answers, and loading a property
// bag and a storage (each saved again). The first byte picks the reader (its low seven
// bits); with its high bit set the next three bytes pick a fault that the caller's medium,
// the business objects, the persistence object or the frame's container inject at a
// chosen call, and the object is given a container first. The rest is the reader's input.
// Every input must also give back every object and string it made.
#include "cfdt12bo.h"
#include "persistence_format.h"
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
#include <utility>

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

    // Forgets what the previous input left in the scripts, so that nothing grows and no
    // fault stays armed.
    void reset() {
        for (rt::BusinessObjectClass* c : {own.get(), bag.get()}) {
            rt::BusinessScript& script = c->script();
            script.calls.clear();
            script.data.clear();
            script.information.clear();
            static_cast<rt::FaultScript&>(script) = rt::FaultScript();
            script.raisingQueries.clear();
        }
        adapter->script().calls.clear();
        adapter->script().receivedTypes.clear();
        static_cast<rt::FaultScript&>(adapter->script()) = rt::FaultScript();
    }

    // Everything an input made is given back.
    void checkNothingLeft() const {
        if (dtm::DtmModule::objects() != 0 || rt::Module::objects() != runtimeObjects || SysLiveStringCount() != 0)
            std::abort();
    }
};

Installation* installation = nullptr;

// The fault of one input, and the caller's objects it may sit in.
struct Faults {
    std::shared_ptr<rt::FaultScript> medium = std::make_shared<rt::FaultScript>();
    std::shared_ptr<rt::ContainerScript> container = std::make_shared<rt::ContainerScript>();

    // Bytes: what misbehaves (and, in its value divided by 3, whether a raise comes late:
    // a class factory passes the raise of a new object's query on with the out pointer
    // already written, a storage raises after it wrote the stream it opened or created),
    // which member (for the runtime, bit 7 picks a raising query of the business objects
    // and bit 6 the persistence object instead of the business objects), and (low bit)
    // raise or fail after that many spared calls (the other bits).
    void arm(std::uint8_t target, std::uint8_t member, std::uint8_t when) {
        static constexpr const char* unknown[] = {"QueryInterface", "AddRef", "Release"};
        static constexpr const char* media[] = {"Read", "Write", "Seek", "Stat", "OpenStream", "CreateStream"};
        static constexpr const char* business[] = {"Environment", "InitNew", "Import", "Export", "GetInformation",
                                                   "GetPersistentData", "SetPersistentData", "PersistInitNew",
                                                   "PersistLoad", "PersistSave", "PrepareForcedDestruction",
                                                   "PrepareToRelease"};
        static constexpr const char* notification[] = {"NotifyPreparedToRelease"};
        static constexpr const GUID* queried[] = {&IDtmInformation::iid, &IDtmImportExport::iid,
                                                  &IInternalFDT12Util::iid, &IPersistPropertyBag::iid,
                                                  &IPersistStreamInit::iid, &IFdtEvents::iid};
        const bool late = (target / 3) & 1;
        const auto pick = [&](rt::FaultScript& script, std::span<const char* const> own) {
            const std::size_t i = member % (std::size(unknown) + own.size());
            const std::string name = i < std::size(unknown) ? unknown[i] : own[i - std::size(unknown)];
            if (when & 1)
                script.raising = {name};
            else
                script.results = {{name, E_FAIL}};
            script.spared = when >> 1;
            script.creationPassesRaiseOn = late;
        };
        switch (target % 3) {
        case 0:
            pick(*medium, media);
            if (late) std::swap(medium->raising, medium->raisingAfterWork);
            break;
        case 1:
            if (member & 0x40) {
                pick(installation->adapter->script(), {});
                break;
            }
            for (rt::BusinessObjectClass* c : {installation->own.get(), installation->bag.get()}) {
                if (member & 0x80)
                    c->script().raisingQueries = {*queried[member % std::size(queried)]};
                else
                    pick(c->script(), business);
            }
            break;
        default: pick(*container, notification); break;
        }
    }

    // Stops every fault, before the input's own references are given back.
    void disarm() {
        *medium = rt::FaultScript();
        static_cast<rt::FaultScript&>(*container) = rt::FaultScript();
        installation->reset();
    }
};

Faults* faults = nullptr;

// The input's own references to the objects that may misbehave are given back as the
// entry object gives back its own: a Release that raises is ignored.
template <class I>
dtm::OutsidePtr<I> held(ComPtr<I> object) {
    return dtm::OutsidePtr<I>::attach(object.detach());
}

dtm::OutsidePtr<IStream> streamOf(std::span<const std::uint8_t> bytes) {
    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnBytes(bytes, stream.put()))) std::abort();
    return held(rt::CreateScriptedStream(stream, faults->medium));
}

dtm::OutsidePtr<IStream> emptyStream() { return streamOf({}); }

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

// A property bag with the five properties taken from the zero-separated parts of the
// input; the first byte's bits leave properties out.
void loadPropertyBag(dtm::CFDT12BO& object, std::span<const std::uint8_t> input) {
    const auto persist = as<IPersistPropertyBag>(object);
    if (!persist || input.empty()) return;
    ComPtr<IPropertyBag> memory;
    if (FAILED(CreateMemoryPropertyBag(memory.put()))) std::abort();
    const std::uint8_t present = input[0];
    input = input.subspan(1);
    for (std::size_t i = 0; i < dtm::PropertySet.size(); ++i) {
        std::size_t end = 0;
        while (end < input.size() && input[end] != 0) ++end;
        const auto part = input.first(end);
        input = input.subspan(std::min(end + 1, input.size()));
        if (!(present & (1u << i))) continue;
        Variant value = Variant::str(i == 4 ? wideUnitsOf(part) : unitsOf(part));
        memory->Write(dtm::PropertySet[i].name, &value);
    }
    const auto bag = held(rt::CreateScriptedPropertyBag(memory, faults->medium));
    if (FAILED(persist->Load(bag.get(), nullptr))) return;
    ComPtr<IPropertyBag> saved;
    if (FAILED(CreateMemoryPropertyBag(saved.put()))) std::abort();
    persist->Save(held(rt::CreateScriptedPropertyBag(saved, faults->medium)).get(), 1, 1);
}

// A storage whose stream "Contents" holds the input.
void loadStorage(dtm::CFDT12BO& object, std::span<const std::uint8_t> input) {
    const auto persist = as<IPersistStorage>(object);
    if (!persist) return;
    ComPtr<IStorage> memory;
    ComPtr<IStream> contents;
    if (FAILED(CreateMemoryStorage(memory.put())) ||
        FAILED(memory->CreateStream(u"Contents", STGM_CREATE | STGM_READWRITE, 0, 0, contents.put())) ||
        FAILED(contents->Write(input.data(), static_cast<ULONG>(input.size()), nullptr)))
        std::abort();
    contents = nullptr;
    const auto storage = held(rt::CreateScriptedStorage(memory, faults->medium));
    if (FAILED(persist->Load(storage.get()))) return;
    persist->Save(storage.get(), 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    installation = new Installation();
    faults = new Faults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool faulty = data[0] & 0x80;
    if (faulty && size < 4) return 0;
    const std::span<const std::uint8_t> input(data + (faulty ? 4 : 1), size - (faulty ? 4 : 1));
    installation->reset();
    if (faulty) faults->arm(data[1], data[2], data[3]);
    {
        const auto object = make_com<dtm::CFDT12BO>();
        if (faulty) {
            VARIANT_BOOL out = VARIANT_FALSE;
            object->Environment(BStr(u"tag").get(), held(rt::CreateFrameContainer(faults->container)).get(), &out);
        }
        switch ((data[0] & 0x7F) % 7) {
        case 0: loadPropertyStream(*object, input); break;
        case 1: importPrefix(*object, input); break;
        case 2: takeInternalDtmData(*object, input); break;
        case 3: initNew(*object, input); break;
        case 4: mergeCatalogues(*object, input); break;
        case 5: loadPropertyBag(*object, input); break;
        default: loadStorage(*object, input); break;
        }
        if (faulty) {
            VARIANT_BOOL out = VARIANT_FALSE;
            object->PrepareToRelease(&out);
        }
    }
    faults->disarm();
    installation->checkNothingLeft();
    return 0;
}
