// The runtime components the DTM entry library calls, scripted for tests and the host:
// the runtime's business object (the DTM's inner object), its persistence object
// ("QORSDTMWrapperAdapterHART.Persistence"), a frame container, and the streams,
// storages and property bags a frame hands in.
#pragma once

#include "fdt_interfaces/fdt.h"
#include "platform/class_registry.h"
#include "platform/com.h"
#include "platform/persist.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// One call received by a scripted component: the member as COM names it and the [in]
// arguments as text (strings as they came, "null" for a null string or object).
struct BusinessCall {
    std::string member;
    std::vector<std::u16string> args;
};

struct GuidLess {
    bool operator()(const GUID& a, const GUID& b) const;
};

// A test-only interface that the entry object does not implement, so that queries for it
// reach the business object's own pointer.
struct IBusinessObjectProbe : IUnknown {
    static constexpr GUID iid = make_guid("{6A0F3C2E-5B1D-4E8A-9C47-2D8E1F0B7A31}");
    // The creation number of the object (1 for the first object of its class).
    virtual HRESULT Instance(std::int32_t* number) = 0;

protected:
    ~IBusinessObjectProbe() = default;
};

// Faults a scripted object injects into the calls it receives, once the first `spared`
// calls (of any member) have passed: members that raise a C++ exception, and members that
// return a failure code. IUnknown's members can raise too ("QueryInterface", "AddRef",
// "Release"): a raising query hands out nothing, a raising AddRef adds no reference, and
// a raising Release gives its reference back first.
struct FaultScript {
    std::set<std::string> raising;
    std::vector<std::pair<std::string, HRESULT>> results;
    std::uint32_t spared = 0;
    std::uint32_t received = 0;
    // For the objects of a registered class: when the query of a new object raises (its
    // QueryInterface, or the AddRef after it wrote the out pointer), the class factory
    // gives back its creation reference and passes the raise on to the creator, instead
    // of answering a failure with the out pointer cleared.
    bool creationPassesRaiseOn = false;
    // Members that raise only after they did their work (a storage's OpenStream and
    // CreateStream): the stream is written to the out pointer, and its reference given
    // back, before the raise.
    std::set<std::string> raisingAfterWork;

    // Counts one call of `member`; true when it is to raise.
    bool counts(std::string_view member);
    // Counts one call of `member` and raises when it is scripted to.
    void enter(std::string_view member);
    // True when the last counted call of `member` is to raise after its work.
    bool raisesAfterWork(std::string_view member) const;
    // The failure code the last counted call of `member` gives; S_OK for none.
    HRESULT resultOf(std::string_view member) const;
};

// What every business object of one registered class does, and what it received. A
// member in `raising` (an FDT member or one of IUnknown's) raises before it does its work;
// a failure code in `results` replaces an FDT member's successful result after its work.
struct BusinessScript : FaultScript {
    // Interfaces the objects refuse (the FDT interfaces, IInternalFDT12Util,
    // IPersistPropertyBag, IPersistStream, IPersistStreamInit, IPersistStorage and
    // IBusinessObjectProbe are offered otherwise; the stream and storage ones do nothing).
    std::set<GUID, GuidLess> refused;
    // Interfaces whose query raises (the query for IDtm at creation included).
    std::set<GUID, GuidLess> raisingQueries;
    // The out value of `Environment`.
    VARIANT_BOOL environmentResult = VARIANT_TRUE;
    // The answer of `GetInformation` and its HRESULT.
    std::u16string information;
    HRESULT informationResult = S_OK;
    // The device data: given by GetPersistentData, saved to a property bag, replaced by
    // SetPersistentData and property-bag Load, appended to by Import.
    std::vector<std::uint8_t> data;
    // Everything received, in order, by all objects of the class.
    std::vector<BusinessCall> calls;
    std::int32_t created = 0;

    std::size_t count(std::string_view member) const;
    // The calls of one member, in order.
    std::vector<BusinessCall> of(std::string_view member) const;
};

// Registers a business-object class under a ProgID (HKCR\<ProgID>\CLSID and an in-process
// class factory) for as long as it lives.
class BusinessObjectClass {
public:
    BusinessObjectClass(std::u16string progId, const CLSID& clsid, std::shared_ptr<BusinessScript> script);
    ~BusinessObjectClass();
    BusinessObjectClass(const BusinessObjectClass&) = delete;
    BusinessObjectClass& operator=(const BusinessObjectClass&) = delete;
    BusinessScript& script() { return *script_; }

private:
    std::u16string progId_;
    std::shared_ptr<BusinessScript> script_;
    DWORD cookie_ = 0;
};

// The runtime's persistence object: properties added by name, and all of them as one
// byte array through IInternalFDT12Util. Its faults apply to IUnknown's members.
struct PersistenceScript : FaultScript {
    bool offersUtil = true;
    std::vector<BusinessCall> calls;
    // The type of the VARIANT each GetProperty call received, before it was filled.
    std::vector<VARTYPE> receivedTypes;
    std::size_t count(std::string_view member) const;
};

// Registers the persistence object under "QORSDTMWrapperAdapterHART.Persistence" for as
// long as it lives.
class PersistenceAdapterClass {
public:
    explicit PersistenceAdapterClass(std::shared_ptr<PersistenceScript> script = std::make_shared<PersistenceScript>());
    ~PersistenceAdapterClass();
    PersistenceAdapterClass(const PersistenceAdapterClass&) = delete;
    PersistenceAdapterClass& operator=(const PersistenceAdapterClass&) = delete;
    PersistenceScript& script() { return *script_; }
    static constexpr GUID clsid = make_guid("{0E7C2B51-8F3A-4C1D-A6E2-5B9D4F0C8A17}");

private:
    std::shared_ptr<PersistenceScript> script_;
    DWORD cookie_ = 0;
};

// The persistent-data format of the persistence object: per property its name, VARTYPE
// and value (VT_I4 or VT_BSTR; other values are kept as their text). Exposed so tests
// can build and read byte arrays.
std::vector<std::uint8_t> EncodeProperties(const std::vector<std::pair<std::u16string, Variant>>& properties);
// False when the bytes are not a well-formed property list.
bool DecodeProperties(std::span<const std::uint8_t> bytes, std::vector<std::pair<std::u16string, Variant>>* out);

// The frame's container as the entry object meets it.
struct ContainerScript : FaultScript {
    bool grantsReleaseSink = true;
    std::vector<BusinessCall> calls;
};
ComPtr<IUnknown> CreateFrameContainer(std::shared_ptr<ContainerScript> script);

// A frame's stream, storage or property bag with the faults of a script, over the one
// given. A failing member returns its code without doing its work; the streams a storage
// opens or creates share its script.
ComPtr<IStream> CreateScriptedStream(ComPtr<IStream> medium, std::shared_ptr<FaultScript> script);
ComPtr<IStorage> CreateScriptedStorage(ComPtr<IStorage> medium, std::shared_ptr<FaultScript> script);
ComPtr<IPropertyBag> CreateScriptedPropertyBag(ComPtr<IPropertyBag> medium, std::shared_ptr<FaultScript> script);

}  // namespace rt
