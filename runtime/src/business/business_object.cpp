/*
 * Provides COM components that act out a shared script: a business object answering the DTM
 * interfaces, a persistence adapter keeping named properties, a frame container, and wrappers over
 * streams, storages and property bags. Each instance holds its script through a shared_ptr and
 * appends calls to the script's `calls`. FaultScript counts each entry and, once more than
 * `spared` have been received, makes the listed members throw or return a scripted failure code.
 * registerClass writes the ProgID's CLSID key and registers a ScriptFactory; the class objects
 * revoke and delete both in their destructors. EncodeProperties and DecodeProperties carry
 * properties through a little-endian byte format.
 */
#include "runtime/business/business_object.h"

#include "platform/registry.h"
#include "runtime/trace.h"

#include <cstring>
#include <stdexcept>

namespace rt {

using namespace fdt;

// Orders GUIDs by the bytes of their in-memory representation, which gives a strict weak order for
// sets and maps but not necessarily the order of their text form.
bool GuidLess::operator()(const GUID& a, const GUID& b) const { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }

// Each comparison adds 0 or 1, so the result is the number of recorded calls whose member matches
// exactly.
std::size_t BusinessScript::count(std::string_view member) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c.member == member;
    return n;
}

// Copies the matching calls in the order they were recorded.
std::vector<BusinessCall> BusinessScript::of(std::string_view member) const {
    std::vector<BusinessCall> r;
    for (const auto& c : calls)
        if (c.member == member) r.push_back(c);
    return r;
}

// Every entry is counted, raising or not, so `received` advances on every scripted member. With
// spared = 2 and raising = {"Release"}, the first two entries never raise, and a Release that
// arrives third or later does.
bool FaultScript::counts(std::string_view member) {
    ++received;
    return received > spared && raising.count(std::string(member));
}

// The exception text is the member name, so a catcher can tell which member raised.
void FaultScript::enter(std::string_view member) {
    if (counts(member)) throw std::runtime_error(std::string(member));
}

// Does not count: it is const and reads `received` as the last counted entry left it.
bool FaultScript::raisesAfterWork(std::string_view member) const {
    return received > spared && raisingAfterWork.count(std::string(member));
}

// Within the spared entries everything succeeds; afterwards the first entry in `results` naming
// the member decides, and a member not listed gets S_OK.
HRESULT FaultScript::resultOf(std::string_view member) const {
    if (received <= spared) return S_OK;
    for (const auto& [name, h] : results)
        if (name == member) return h;
    return S_OK;
}

// Counts recorded persistence calls by exact member name, as BusinessScript::count does.
std::size_t PersistenceScript::count(std::string_view member) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c.member == member;
    return n;
}

namespace {

// A null BSTR is recorded as the text "null", which keeps it apart from an empty string;
// SysStringLen keeps embedded nulls.
std::u16string text(BSTR s) { return s ? std::u16string(s, SysStringLen(s)) : u"null"; }
// Only whether an object was passed is recorded, never which one.
std::u16string text(IUnknown* p) { return p ? u"object" : u"null"; }
// The decimal digits are ASCII, so widening each char one by one gives the same text in UTF-16.
std::u16string text(std::int32_t v) {
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

// Sets an [out] string; a null out pointer is the caller's fault and answered E_POINTER.
HRESULT give(BSTR* out, std::u16string_view value) {
    if (!out) return E_POINTER;
    *out = SysAllocStringLen(value.data(), static_cast<std::uint32_t>(value.size()));
    // A failed allocation leaves *out null and is reported as E_OUTOFMEMORY.
    return *out ? S_OK : E_OUTOFMEMORY;
}
HRESULT give(VARIANT_BOOL* out, VARIANT_BOOL value) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

// A component that follows its script (a FaultScript or one that extends it): its IUnknown
// members take the script's faults; a class refuses interfaces through OwnQueryInterface.
template <class Script, class... Ifaces>
class ScriptedObject : public ComObject<Module, Ifaces...> {
    using Base = ComObject<Module, Ifaces...>;

public:
    explicit ScriptedObject(std::shared_ptr<Script> script) : script_(std::move(script)) {}

    // Enters the script before the lookup, so a scripted raise happens before any interface is
    // handed out.
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        script_->enter("QueryInterface");
        return Base::QueryInterface(riid, ppv);
    }
    // Raises before the count is taken, so a raising AddRef leaves the reference count unchanged.
    ULONG AddRef() override {
        script_->enter("AddRef");
        return Base::AddRef();
    }
    // Counts before the release but raises only after it, so the reference is always given back
    // even when the caller sees an exception. Base::Release may delete this, so the script is read
    // through a local copy.
    ULONG Release() override {
        const std::shared_ptr<Script> script = script_;  // outlives the object
        const bool raise = script->counts("Release");
        const ULONG refs = Base::Release();
        if (raise) throw std::runtime_error("Release");
        return refs;
    }

protected:
    // Shared with the class object and every other instance made from the same script, so counts
    // and recorded calls accumulate across them.
    const std::shared_ptr<Script> script_;
};

// Gives back one reference to a scripted object, whatever its Release does.
void releaseQuietly(IUnknown* object) noexcept {
    try {
        object->Release();
    } catch (...) {
    }
}

// Every DTM member goes through run, flag, string or none, so each is recorded with its rendered
// arguments and can be made to raise or fail.
class BusinessObject final
    : public ScriptedObject<BusinessScript, IDtm, IDtmActiveXInformation, IDtmChannel, IDtmDiagnosis, IDtmDocumentation,
                       IDtmImportExport, IDtmInformation, IDtmOnlineDiagnosis, IDtmOnlineParameter, IDtmParameter,
                       IFdtEvents, IFdtCommunicationEvents, IInternalFDT12Util, IPersistPropertyBag, IPersistStream,
                       IPersistStreamInit, IPersistStorage, IBusinessObjectProbe> {
public:
    // `created` is incremented per construction, so objects sharing a script are numbered 1, 2, 3
    // in creation order; Instance reports the number.
    explicit BusinessObject(std::shared_ptr<BusinessScript> script)
        : ScriptedObject(std::move(script)), number_(++script_->created) {}

    // The order matters. A raising query throws even when ppv is null. A refused interface answers
    // E_NOINTERFACE only when there is an out pointer. IPersist is handled explicitly before
    // falling back to the base lookup.
    HRESULT OwnQueryInterface(REFIID riid, void** ppv) override {
        if (script_->raisingQueries.count(riid)) throw std::runtime_error("QueryInterface");
        if (ppv && script_->refused.count(riid)) {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        // Several of the inherited persistence interfaces derive from IPersist, so a direct cast
        // would be ambiguous; the path through IPersistPropertyBag picks one.
        if (ppv && riid == IPersist::iid) {
            *ppv = static_cast<IPersist*>(static_cast<IPersistPropertyBag*>(this));
            // This AddRef is the scripted one, so it is counted and may itself raise.
            AddRef();
            return S_OK;
        }
        return ScriptedObject::OwnQueryInterface(riid, ppv);
    }

    // IDtm
    HRESULT Environment(BSTR systemTag, IUnknown* container, VARIANT_BOOL* result) override {
        // The VARIANT_BOOL answered comes from the script, unlike the flag members, which always
        // answer VARIANT_TRUE.
        return run("Environment", {text(systemTag), text(container)}, [&] { return give(result, script_->environmentResult); });
    }
    // Answers VARIANT_TRUE unless the script makes the call raise or fail.
    HRESULT InitNew(BSTR deviceType, VARIANT_BOOL* result) override { return flag("InitNew", {text(deviceType)}, result); }
    HRESULT Config(BSTR userInformation, VARIANT_BOOL* result) override { return flag("Config", {text(userInformation)}, result); }
    HRESULT SetCommunication(IUnknown* communication, VARIANT_BOOL* result) override {
        return flag("SetCommunication", {text(communication)}, result);
    }
    HRESULT PrepareToRelease(VARIANT_BOOL* result) override { return flag("PrepareToRelease", {}, result); }
    HRESULT PrepareToReleaseCommunication(VARIANT_BOOL* result) override {
        return flag("PrepareToReleaseCommunication", {}, result);
    }
    HRESULT ReleaseCommunication(VARIANT_BOOL* result) override { return flag("ReleaseCommunication", {}, result); }
    HRESULT PrepareToDelete(VARIANT_BOOL* result) override { return flag("PrepareToDelete", {}, result); }
    HRESULT SetLanguage(std::int32_t languageId, VARIANT_BOOL* result) override {
        return flag("SetLanguage", {text(languageId)}, result);
    }
    // String members answer an empty XML element named after the member, e.g. "<GetFunctions/>".
    HRESULT GetFunctions(BSTR operationState, BSTR* result) override {
        return string("GetFunctions", {text(operationState)}, result);
    }
    HRESULT InvokeFunctionRequest(BSTR invokeId, BSTR functionCall, VARIANT_BOOL* result) override {
        return flag("InvokeFunctionRequest", {text(invokeId), text(functionCall)}, result);
    }
    HRESULT PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result) override {
        // The VARIANT_BOOL is recorded as an integer, so true appears as "-1".
        return flag("PrivateDialogEnabled", {text(std::int32_t{enabled})}, result);
    }

    // IDtmActiveXInformation
    HRESULT GetActiveXGuid(BSTR functionCall, BSTR* result) override {
        return string("GetActiveXGuid", {text(functionCall)}, result);
    }
    HRESULT GetActiveXProgId(BSTR functionCall, BSTR* result) override {
        return string("GetActiveXProgId", {text(functionCall)}, result);
    }

    // IDtmChannel
    HRESULT GetChannels(IDispatch** channels) override {
        // Reports no channel collection: the out pointer is set to null with S_OK.
        return run("GetChannels", {}, [&] {
            if (!channels) return E_POINTER;
            *channels = nullptr;
            return S_OK;
        });
    }

    // IDtmDiagnosis
    HRESULT Verify(VARIANT_BOOL* result) override { return flag("Verify", {}, result); }
    HRESULT InitCompare(BSTR deviceDataSet, VARIANT_BOOL* result) override {
        return flag("InitCompare", {text(deviceDataSet)}, result);
    }
    HRESULT Compare(VARIANT_BOOL* result) override { return flag("Compare", {}, result); }
    HRESULT ReleaseCompare(VARIANT_BOOL* result) override { return flag("ReleaseCompare", {}, result); }

    // IDtmDocumentation
    HRESULT GetDocumentation(BSTR functionCall, BSTR* result) override {
        return string("GetDocumentation", {text(functionCall)}, result);
    }

    // IDtmImportExport: the object's data follows whatever the stream holds before it.
    HRESULT Import(IStream* stream, VARIANT_BOOL* result) override {
        // Reads in 256-byte chunks until one comes back short. A 600-byte stream gives 256, 256
        // and 88. A 512-byte stream needs a third read returning 0. The script's data is replaced
        // only once the whole stream was read; a failing Read leaves it as it was.
        return run("Import", {text(stream)}, [&]() -> HRESULT {
            if (!stream) return E_POINTER;
            std::vector<std::uint8_t> rest;
            std::uint8_t chunk[256];
            for (;;) {
                ULONG read = 0;
                const HRESULT h = stream->Read(chunk, sizeof chunk, &read);
                if (FAILED(h)) return h;
                rest.insert(rest.end(), chunk, chunk + read);
                if (read < sizeof chunk) break;
            }
            script_->data = std::move(rest);
            return give(result, VARIANT_TRUE);
        });
    }
    HRESULT Export(IStream* stream, VARIANT_BOOL* result) override {
        return run("Export", {text(stream)}, [&]() -> HRESULT {
            if (!stream) return E_POINTER;
            const auto& d = script_->data;
            // The whole data goes out in a single Write without asking how much was written.
            const HRESULT h = stream->Write(d.data(), static_cast<ULONG>(d.size()), nullptr);
            if (FAILED(h)) return h;
            return give(result, VARIANT_TRUE);
        });
    }

    // IDtmInformation
    HRESULT GetInformation(BSTR* result) override {
        // The text is given out first, so a caller can get both the information and a scripted
        // failure code from informationResult.
        return run("GetInformation", {}, [&]() -> HRESULT {
            const HRESULT h = give(result, script_->information);
            return FAILED(h) ? h : script_->informationResult;
        });
    }

    // IDtmOnlineDiagnosis
    HRESULT Compare(BSTR* result) override { return string("OnlineCompare", {}, result); }
    HRESULT GetDeviceStatus(BSTR* result) override { return string("GetDeviceStatus", {}, result); }

    // IDtmOnlineParameter
    HRESULT CancelAction(BSTR invokeId, VARIANT_BOOL* result) override {
        return flag("CancelAction", {text(invokeId)}, result);
    }
    HRESULT DownloadRequest(BSTR invokeId, BSTR parameterPath, VARIANT_BOOL* result) override {
        return flag("DownloadRequest", {text(invokeId), text(parameterPath)}, result);
    }
    HRESULT UploadRequest(BSTR invokeId, BSTR parameterPath, VARIANT_BOOL* result) override {
        return flag("UploadRequest", {text(invokeId), text(parameterPath)}, result);
    }

    // IDtmParameter
    HRESULT GetParameters(BSTR parameterPath, BSTR* result) override {
        return string("GetParameters", {text(parameterPath)}, result);
    }
    HRESULT SetParameters(BSTR parameterPath, BSTR xmlDocument, VARIANT_BOOL* result) override {
        return flag("SetParameters", {text(parameterPath), text(xmlDocument)}, result);
    }

    // IFdtEvents
    HRESULT OnChildParameterChanged(BSTR systemTag) override { return none("OnChildParameterChanged", {text(systemTag)}); }
    HRESULT OnParameterChanged(BSTR senderSystemTag, BSTR parameterXml) override {
        return none("OnParameterChanged", {text(senderSystemTag), text(parameterXml)});
    }
    HRESULT OnLockDataSet(BSTR systemTag, BSTR parameterPath) override {
        return none("OnLockDataSet", {text(systemTag), text(parameterPath)});
    }
    HRESULT OnUnlockDataSet(BSTR systemTag, BSTR parameterPath, VARIANT_BOOL* result) override {
        return flag("OnUnlockDataSet", {text(systemTag), text(parameterPath)}, result);
    }

    // IFdtCommunicationEvents
    HRESULT OnAbort(BSTR communicationReference) override { return none("OnAbort", {text(communicationReference)}); }
    HRESULT OnConnectResponse(BSTR invokeId, BSTR response) override {
        return none("OnConnectResponse", {text(invokeId), text(response)});
    }
    HRESULT OnDisconnectResponse(BSTR invokeId, BSTR response) override {
        return none("OnDisconnectResponse", {text(invokeId), text(response)});
    }
    HRESULT OnTransactionResponse(BSTR invokeId, BSTR response) override {
        return none("OnTransactionResponse", {text(invokeId), text(response)});
    }

    // IInternalFDT12Util
    HRESULT GetPersistentData(VARIANT* Buffer) override {
        return run("GetPersistentData", {}, [&]() -> HRESULT {
            if (!Buffer) return E_POINTER;
            // Clears whatever the caller left in the buffer before the byte array is built into
            // it.
            VariantClear(Buffer);
            return MakeByteArrayVariant(script_->data, Buffer);
        });
    }
    HRESULT SetPersistentData(VARIANT Buffer) override {
        // The buffer is examined before run so that the recorded argument shows the bytes in hex
        // or "not bytes". A non-byte buffer is still recorded and then refused with E_INVALIDARG.
        std::span<const std::uint8_t> bytes;
        const bool isBytes = ByteArrayElements(Buffer, &bytes);
        return run("SetPersistentData", {isBytes ? hexText(bytes) : u"not bytes"}, [&]() -> HRESULT {
            if (!isBytes) return E_INVALIDARG;
            script_->data.assign(bytes.begin(), bytes.end());
            return S_OK;
        });
    }
    HRESULT PrepareForcedDestruction() override { return none("PrepareForcedDestruction", {}); }

    // IPersist, IPersistPropertyBag, IPersistStream
    HRESULT GetClassID(CLSID* clsid) override {
        if (!clsid) return E_POINTER;
        *clsid = GUID_NULL;
        return S_OK;
    }
    // Recorded as "PersistInitNew" to keep it apart from IDtm::InitNew.
    HRESULT InitNew() override { return none("PersistInitNew", {}); }
    // The device data travels as two properties: a revision and the data in hex.
    HRESULT Load(IPropertyBag* bag, IErrorLog*) override {
        return run("PersistLoad", {text(bag)}, [&]() -> HRESULT {
            if (!bag) return E_POINTER;
            // The variants are typed before Read so the bag knows which type is wanted. Only
            // revision 1 as I4 with uppercase hex text is accepted, and any failure leaves the
            // data unchanged.
            Variant revision = Variant::i4(0), hex;
            hex.vt = VT_BSTR;
            HRESULT h = bag->Read(u"Revision", &revision, nullptr);
            if (SUCCEEDED(h)) h = bag->Read(u"DeviceData", &hex, nullptr);
            if (FAILED(h)) return h;
            if (revision.vt != VT_I4 || revision.lVal != 1 || hex.vt != VT_BSTR) return E_FAIL;
            std::vector<std::uint8_t> bytes;
            if (!fromHex(BStr::copy(hex.bstrVal).view(), &bytes)) return E_FAIL;
            script_->data = std::move(bytes);
            return S_OK;
        });
    }
    HRESULT Save(IPropertyBag* bag, BOOL, BOOL) override {
        return run("PersistSave", {text(bag)}, [&]() -> HRESULT {
            if (!bag) return E_POINTER;
            // Revision is always written as 1, which Load requires; DeviceData is skipped when
            // writing Revision failed.
            Variant revision = Variant::i4(1), hex = Variant::str(hexText(script_->data));
            HRESULT h = bag->Write(u"Revision", &revision);
            if (SUCCEEDED(h)) h = bag->Write(u"DeviceData", &hex);
            return h;
        });
    }
    // Never reports unsaved changes; only the property-bag form of persistence carries data, while
    // the stream and storage forms below answer E_NOTIMPL.
    HRESULT IsDirty() override { return S_FALSE; }
    HRESULT Load(IStream*) override { return E_NOTIMPL; }
    HRESULT Save(IStream*, BOOL) override { return E_NOTIMPL; }
    HRESULT GetSizeMax(std::uint64_t*) override { return E_NOTIMPL; }
    HRESULT InitNew(IStorage*) override { return E_NOTIMPL; }
    HRESULT Load(IStorage*) override { return E_NOTIMPL; }
    HRESULT Save(IStorage*, BOOL) override { return E_NOTIMPL; }
    // Storage handoff notifications succeed without doing anything.
    HRESULT SaveCompleted(IStorage*) override { return S_OK; }
    HRESULT HandsOffStorage() override { return S_OK; }

    // IBusinessObjectProbe
    HRESULT Instance(std::int32_t* number) override {
        if (!number) return E_POINTER;
        *number = number_;
        return S_OK;
    }

private:
    // Two uppercase digits per byte, high nibble first: {0x0A, 0xFF} becomes "0AFF".
    static std::u16string hexText(std::span<const std::uint8_t> bytes) {
        static const char16_t digits[] = u"0123456789ABCDEF";
        std::u16string s;
        for (std::uint8_t b : bytes) {
            s.push_back(digits[b >> 4]);
            s.push_back(digits[b & 0xF]);
        }
        return s;
    }
    // Accepts only even-length text of digits and uppercase A–F, so "0aff" is refused. Bytes are
    // appended, so a failed parse can leave a partial result in out; Load discards it.
    static bool fromHex(std::u16string_view s, std::vector<std::uint8_t>* out) {
        if (s.size() % 2) return false;
        auto nibble = [](char16_t c) {
            return c >= u'0' && c <= u'9' ? c - u'0' : c >= u'A' && c <= u'F' ? c - u'A' + 10 : -1;
        };
        for (std::size_t i = 0; i < s.size(); i += 2) {
            const int hi = nibble(s[i]), lo = nibble(s[i + 1]);
            if (hi < 0 || lo < 0) return false;
            out->push_back(static_cast<std::uint8_t>(hi * 16 + lo));
        }
        return true;
    }

    // Records the call, raises when scripted to, else runs the body; a scripted failure
    // code replaces a successful result.
    template <class Body>
    HRESULT run(const char* member, std::vector<std::u16string> args, Body&& body) {
        script_->calls.push_back({member, std::move(args)});
        script_->enter(member);
        const HRESULT h = body();
        const HRESULT scripted = script_->resultOf(member);
        return FAILED(h) ? h : FAILED(scripted) ? scripted : h;
    }
    HRESULT flag(const char* member, std::vector<std::u16string> args, VARIANT_BOOL* result) {
        return run(member, std::move(args), [&] { return give(result, VARIANT_TRUE); });
    }
    HRESULT string(const char* member, std::vector<std::u16string> args, BSTR* result) {
        // The element text is built outside the lambda so that it outlives the call that converts
        // it to UTF-16.
        const std::string s = std::string("<") + member + "/>";
        return run(member, std::move(args), [&] { return give(result, std::u16string(s.begin(), s.end())); });
    }
    HRESULT none(const char* member, std::vector<std::u16string> args) {
        return run(member, std::move(args), [] { return S_OK; });
    }

    std::int32_t number_;
};

// A class factory over a creation function that holds its script `faults`.
template <class Make>
class ScriptFactory final : public ComObject<Module, IClassFactory> {
public:
    ScriptFactory(Make make, std::shared_ptr<FaultScript> faults)
        : make_(std::move(make)), faults_(std::move(faults)) {}
    // The object's IUnknown may be scripted to raise: a raising query creates nothing, and
    // the creation reference is given back whatever its Release does. With
    // `creationPassesRaiseOn` the raise is then passed on to the creator, the out pointer
    // left as the query wrote it.
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        // ppv is cleared first, so every failure below leaves a null out pointer unless the raise
        // is passed on.
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        IUnknown* object = nullptr;
        try {
            // Only allocation failure is turned into an HRESULT; the object comes back holding its
            // single creation reference.
            object = make_().detach();
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        // Stays E_FAIL when the query raises, and that is what the non-passing path returns.
        HRESULT h = E_FAIL;
        try {
            h = object->QueryInterface(riid, ppv);
        } catch (...) {
            releaseQuietly(object);
            if (faults_->creationPassesRaiseOn) throw;
            *ppv = nullptr;
            return h;
        }
        // After this the object lives only through the reference the query put in *ppv; on
        // E_NOINTERFACE this release destroys it.
        releaseQuietly(object);
        return h;
    }
    HRESULT LockServer(int) override { return S_OK; }

private:
    Make make_;
    std::shared_ptr<FaultScript> faults_;
};

// Points the ProgID's CLSID key at the class, then registers a multiple-use in-process factory.
// The returned cookie is needed by unregisterClass. COM keeps its own reference to the factory
// once registered.
template <class Make>
DWORD registerClass(const std::u16string& progId, const CLSID& clsid, std::shared_ptr<FaultScript> faults, Make make) {
    RegSetStringValue(HKEY_CLASSES_ROOT, progId + u"\\CLSID", nullptr, GuidToString(clsid));
    auto factory = ComPtr<IClassFactory>::attach(new ScriptFactory<Make>(std::move(make), std::move(faults)));
    DWORD cookie = 0;
    check(CoRegisterClassObject(clsid, factory.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));
    return cookie;
}

void unregisterClass(const std::u16string& progId, DWORD cookie) {
    // Revoking first stops new instances before the ProgID key is deleted.
    CoRevokeClassObject(cookie);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, progId.c_str());
}

// ---------------------------------------------------------------------------
// The persistence object
// ---------------------------------------------------------------------------
class PersistenceAdapter final : public ScriptedObject<PersistenceScript, IExternalDtmPersistence, IInternalFDT12Util> {
public:
    explicit PersistenceAdapter(std::shared_ptr<PersistenceScript> script) : ScriptedObject(std::move(script)) {}

    HRESULT OwnQueryInterface(REFIID riid, void** ppv) override {
        // With offersUtil off the adapter hides its persistent-data interface, so callers must get
        // by without it.
        if (ppv && riid == IInternalFDT12Util::iid && !script_->offersUtil) {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        return ScriptedObject::OwnQueryInterface(riid, ppv);
    }

    // The call is recorded before the name is checked, so refused calls appear too. VariantCopyInd
    // stores BYREF values by value. A name already present keeps its place and gets the new value:
    // adding A, B, then A again leaves A, B.
    HRESULT AddProperty(BSTR propertyName, VARIANT value) override {
        script_->calls.push_back({"AddProperty", {text(propertyName), renderValue(value)}});
        if (!propertyName) return E_INVALIDARG;
        try {
            Variant copy;
            const HRESULT h = VariantCopyInd(&copy, &value);
            if (FAILED(h)) return h;
            const std::u16string name(propertyName, SysStringLen(propertyName));
            for (auto& [n, v] : properties_)
                if (n == name) {
                    v = std::move(copy);
                    return S_OK;
                }
            properties_.emplace_back(name, std::move(copy));
            return S_OK;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }

    // The type the caller passed in is recorded before the name check. An unknown name answers
    // E_INVALIDARG and leaves the value untouched; a known one is cleared and then copied into.
    HRESULT GetProperty(BSTR propertyName, VARIANT* value) override {
        script_->calls.push_back({"GetProperty", {text(propertyName)}});
        if (!value) return E_POINTER;
        script_->receivedTypes.push_back(value->vt);
        if (!propertyName) return E_INVALIDARG;
        const std::u16string name(propertyName, SysStringLen(propertyName));
        for (const auto& [n, v] : properties_)
            if (n == name) {
                VariantClear(value);
                return VariantCopy(value, &v);
            }
        return E_INVALIDARG;
    }

    HRESULT GetPersistentData(VARIANT* Buffer) override {
        script_->calls.push_back({"GetPersistentData", {}});
        if (!Buffer) return E_POINTER;
        try {
            VariantClear(Buffer);
            // Encodes every property, so I4 values stay I4 and anything else comes back as text.
            return MakeByteArrayVariant(EncodeProperties(properties_), Buffer);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }
    HRESULT SetPersistentData(VARIANT Buffer) override {
        script_->calls.push_back({"SetPersistentData", {}});
        std::span<const std::uint8_t> bytes;
        // Decoding goes into a temporary, so a buffer that is not bytes or does not decode fully
        // leaves the old properties in place.
        if (!ByteArrayElements(Buffer, &bytes)) return E_INVALIDARG;
        std::vector<std::pair<std::u16string, Variant>> decoded;
        if (!DecodeProperties(bytes, &decoded)) return E_FAIL;
        properties_ = std::move(decoded);
        return S_OK;
    }
    HRESULT PrepareForcedDestruction() override {
        script_->calls.push_back({"PrepareForcedDestruction", {}});
        return S_OK;
    }

private:
    // Only I4 and BSTR are shown with their contents; any other type is shown by its numeric
    // VARTYPE.
    static std::u16string renderValue(const VARIANT& v) {
        if (v.vt == VT_I4) return u"I4:" + text(v.lVal);
        if (v.vt == VT_BSTR) return u"BSTR:" + text(v.bstrVal);
        return u"VT:" + text(std::int32_t{v.vt});
    }

    std::vector<std::pair<std::u16string, Variant>> properties_;
};

// ---------------------------------------------------------------------------
// The frame container
// ---------------------------------------------------------------------------
class FrameContainer final : public ScriptedObject<ContainerScript, ContainerReleaseSink> {
public:
    explicit FrameContainer(std::shared_ptr<ContainerScript> script) : ScriptedObject(std::move(script)) {}
    HRESULT OwnQueryInterface(REFIID riid, void** ppv) override {
        // With grantsReleaseSink off the container refuses its only scripted interface.
        if (ppv && riid == ContainerReleaseSink::iid && !script_->grantsReleaseSink) {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        return ScriptedObject::OwnQueryInterface(riid, ppv);
    }
    // The operations that only hold their places in the layout.
    HRESULT Operation4() override { return E_NOTIMPL; }
    HRESULT Operation5() override { return E_NOTIMPL; }
    HRESULT Operation6() override { return E_NOTIMPL; }
    HRESULT Operation7() override { return E_NOTIMPL; }
    HRESULT Operation8() override { return E_NOTIMPL; }
    HRESULT Operation9() override { return E_NOTIMPL; }
    HRESULT Operation10() override { return E_NOTIMPL; }
    HRESULT Operation11() override { return E_NOTIMPL; }
    HRESULT Operation12() override { return E_NOTIMPL; }
    HRESULT Operation13() override { return E_NOTIMPL; }
    HRESULT Operation14() override { return E_NOTIMPL; }
    HRESULT Operation15() override { return E_NOTIMPL; }
    HRESULT Operation16() override { return E_NOTIMPL; }
    HRESULT Operation17() override { return E_NOTIMPL; }
    HRESULT Operation18() override { return E_NOTIMPL; }
    // Recorded, may raise, and otherwise answers the scripted result, which is S_OK when none is
    // listed.
    HRESULT NotifyPreparedToRelease(BSTR systemTag) override {
        script_->calls.push_back({"NotifyPreparedToRelease", {text(systemTag)}});
        script_->enter("NotifyPreparedToRelease");
        return script_->resultOf("NotifyPreparedToRelease");
    }
};

// ---------------------------------------------------------------------------
// The frame's media
// ---------------------------------------------------------------------------

// A medium of interface I over the one given.
template <class I>
class ScriptedMedium : public ScriptedObject<FaultScript, I> {
public:
    ScriptedMedium(ComPtr<I> medium, std::shared_ptr<FaultScript> script)
        : ScriptedObject<FaultScript, I>(std::move(script)), medium_(std::move(medium)) {}

protected:
    // A call of a member: counted, raised or failed as scripted, else done by `body` (the
    // medium underneath).
    template <class Body>
    HRESULT scripted(std::string_view member, Body&& body) {
        this->script_->enter(member);
        const HRESULT failure = this->script_->resultOf(member);
        return FAILED(failure) ? failure : body();
    }

    ComPtr<I> medium_;
};

class ScriptedStream final : public ScriptedMedium<IStream> {
public:
    using ScriptedMedium::ScriptedMedium;
    HRESULT Read(void* data, ULONG count, ULONG* read) override {
        // The count is zeroed first so that a scripted failure or raise never leaves the caller's
        // value unset.
        if (read) *read = 0;
        return scripted("Read", [&] { return medium_->Read(data, count, read); });
    }
    HRESULT Write(const void* data, ULONG count, ULONG* written) override {
        if (written) *written = 0;
        return scripted("Write", [&] { return medium_->Write(data, count, written); });
    }
    // No out value is reset here; on a scripted failure newPosition keeps what the caller had.
    HRESULT Seek(std::int64_t move, DWORD origin, std::uint64_t* newPosition) override {
        return scripted("Seek", [&] { return medium_->Seek(move, origin, newPosition); });
    }
    HRESULT SetSize(std::uint64_t size) override {
        return scripted("SetSize", [&] { return medium_->SetSize(size); });
    }
    HRESULT Stat(STATSTG* stat, DWORD flags) override {
        return scripted("Stat", [&] { return medium_->Stat(stat, flags); });
    }
};

// Streams it creates or opens are wrapped with the same script, so their calls keep counting in
// the same sequence.
class ScriptedStorage final : public ScriptedMedium<IStorage> {
public:
    using ScriptedMedium::ScriptedMedium;
    HRESULT CreateStream(const OLECHAR* name, DWORD mode, DWORD reserved1, DWORD reserved2, IStream** out) override {
        return scripted("CreateStream", [&] {
            return wrap("CreateStream", medium_->CreateStream(name, mode, reserved1, reserved2, out), out);
        });
    }
    HRESULT OpenStream(const OLECHAR* name, void* reserved1, DWORD mode, DWORD reserved2, IStream** out) override {
        return scripted("OpenStream", [&] {
            return wrap("OpenStream", medium_->OpenStream(name, reserved1, mode, reserved2, out), out);
        });
    }

private:
    // The stream handed out follows the storage's script. A member scripted to raise after
    // its work leaves the stream in the out pointer but gives its reference back first.
    HRESULT wrap(std::string_view member, HRESULT h, IStream** out) {
        // Failures and an empty out pointer pass through unwrapped.
        if (FAILED(h) || !out || !*out) return h;
        *out = CreateScriptedStream(ComPtr<IStream>::attach(*out), script_).detach();
        // raisesAfterWork does not count, so this check does not move the script's sequence.
        if (script_->raisesAfterWork(member)) {
            releaseQuietly(*out);
            throw std::runtime_error(std::string(member));
        }
        return h;
    }
};

class ScriptedPropertyBag final : public ScriptedMedium<IPropertyBag> {
public:
    using ScriptedMedium::ScriptedMedium;
    // Reads and writes reach the bag underneath unless the script makes them raise or fail.
    HRESULT Read(const OLECHAR* name, VARIANT* value, IErrorLog* errorLog) override {
        return scripted("Read", [&] { return medium_->Read(name, value, errorLog); });
    }
    HRESULT Write(const OLECHAR* name, VARIANT* value) override {
        return scripted("Write", [&] { return medium_->Write(name, value); });
    }
};

// Little-endian writers and a bounded reader for the persistent-data format.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Least significant byte first: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putText(std::vector<std::uint8_t>& out, std::u16string_view s) {
    // A 32-bit count of UTF-16 units, then each unit low byte first: "AB" becomes 02 00 00 00 41
    // 00 42 00.
    put32(out, static_cast<std::uint32_t>(s.size()));
    for (char16_t c : s) {
        out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
}

// `at` only advances after a bounds check, so `bytes.size() - at` never wraps and every read stays
// inside the span.
struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    bool u32(std::uint32_t* v) {
        if (bytes.size() - at < 4) return false;
        *v = 0;
        for (int i = 0; i < 4; ++i) *v |= std::uint32_t(bytes[at + i]) << (8 * i);
        at += 4;
        return true;
    }
    bool u16(std::uint16_t* v) {
        if (bytes.size() - at < 2) return false;
        *v = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
        at += 2;
        return true;
    }
    bool text(std::u16string* s) {
        std::uint32_t n = 0;
        // Dividing what remains avoids overflowing 2 * n: with 5 bytes left, at most 2 units fit,
        // so a count of 3 is refused.
        if (!u32(&n) || (bytes.size() - at) / 2 < n) return false;
        s->resize(n);
        for (std::uint32_t i = 0; i < n; ++i) (*s)[i] = static_cast<char16_t>(bytes[at + 2 * i] | (bytes[at + 2 * i + 1] << 8));
        at += 2 * std::size_t(n);
        return true;
    }
};

}  // namespace

// The layout is the property count, then for each property its name, a 2-byte VARTYPE, and the
// value as 4 bytes (I4) or as text (BSTR).
std::vector<std::uint8_t> EncodeProperties(const std::vector<std::pair<std::u16string, Variant>>& properties) {
    std::vector<std::uint8_t> out;
    put32(out, static_cast<std::uint32_t>(properties.size()));
    for (const auto& [name, value] : properties) {
        putText(out, name);
        if (value.vt == VT_I4) {
            // VT_I4 and VT_BSTR are both below 256, so the high byte of the type is always 0.
            out.push_back(VT_I4);
            out.push_back(0);
            put32(out, static_cast<std::uint32_t>(value.lVal));
            continue;
        }
        Variant asText;
        // A value that cannot be converted to text is stored as empty text rather than failing the
        // encoding.
        if (FAILED(VariantChangeType(&asText, &value, 0, VT_BSTR))) asText = Variant::str(u"");
        out.push_back(VT_BSTR);
        out.push_back(0);
        putText(out, BStr::copy(asText.bstrVal).view());
    }
    return out;
}

// Fails on short data, on an unknown type, or on bytes left over at the end; out is assigned only
// when everything decoded.
bool DecodeProperties(std::span<const std::uint8_t> bytes, std::vector<std::pair<std::u16string, Variant>>* out) {
    Reader r{bytes};
    std::uint32_t count = 0;
    if (!r.u32(&count)) return false;
    std::vector<std::pair<std::u16string, Variant>> result;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::u16string name;
        std::uint16_t vt = 0;
        if (!r.text(&name) || !r.u16(&vt)) return false;
        if (vt == VT_I4) {
            std::uint32_t v = 0;
            if (!r.u32(&v)) return false;
            result.emplace_back(std::move(name), Variant::i4(static_cast<std::int32_t>(v)));
        } else if (vt == VT_BSTR) {
            std::u16string value;
            if (!r.text(&value)) return false;
            result.emplace_back(std::move(name), Variant::str(value));
        } else {
            return false;
        }
    }
    if (r.at != bytes.size()) return false;
    *out = std::move(result);
    return true;
}

// Registration happens in the constructor, so the ProgID is usable for the object's whole
// lifetime. Every instance the factory makes shares this script.
BusinessObjectClass::BusinessObjectClass(std::u16string progId, const CLSID& clsid, std::shared_ptr<BusinessScript> script)
    : progId_(std::move(progId)), script_(std::move(script)) {
    cookie_ = registerClass(progId_, clsid, script_, [s = script_] { return ComPtr<IDtm>::attach(new BusinessObject(s)); });
}
BusinessObjectClass::~BusinessObjectClass() { unregisterClass(progId_, cookie_); }

PersistenceAdapterClass::PersistenceAdapterClass(std::shared_ptr<PersistenceScript> script) : script_(std::move(script)) {
    // Registered under the fixed adapter ProgID; each adapter created shares the script.
    cookie_ = registerClass(PersistenceAdapterProgId, clsid, script_, [s = script_] {
        return ComPtr<IExternalDtmPersistence>::attach(new PersistenceAdapter(s));
    });
}
PersistenceAdapterClass::~PersistenceAdapterClass() { unregisterClass(PersistenceAdapterProgId, cookie_); }

ComPtr<IUnknown> CreateFrameContainer(std::shared_ptr<ContainerScript> script) {
    // The container is handed out through its ContainerReleaseSink interface, and the caller holds
    // the only reference.
    return ComPtr<IUnknown>::attach(static_cast<ContainerReleaseSink*>(new FrameContainer(std::move(script))));
}

// Each Create function attaches the single creation reference, so the returned ComPtr is the sole
// owner.
ComPtr<IStream> CreateScriptedStream(ComPtr<IStream> medium, std::shared_ptr<FaultScript> script) {
    return ComPtr<IStream>::attach(new ScriptedStream(std::move(medium), std::move(script)));
}

ComPtr<IStorage> CreateScriptedStorage(ComPtr<IStorage> medium, std::shared_ptr<FaultScript> script) {
    return ComPtr<IStorage>::attach(new ScriptedStorage(std::move(medium), std::move(script)));
}

ComPtr<IPropertyBag> CreateScriptedPropertyBag(ComPtr<IPropertyBag> medium, std::shared_ptr<FaultScript> script) {
    return ComPtr<IPropertyBag>::attach(new ScriptedPropertyBag(std::move(medium), std::move(script)));
}

}  // namespace rt
