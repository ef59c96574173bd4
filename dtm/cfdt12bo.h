// CFDT12BO, the DTM entry object: it finds and creates the runtime's business object (its
// inner object), forwards the FDT calls to it, answers the device-type catalogue itself
// and persists its own settings together with the inner object's data.
#pragma once

#include "fdt_interfaces/fdt.h"
#include "module.h"
#include "outside.h"
#include "platform/com.h"
#include "platform/persist.h"
#include "platform/registry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dtm {

using namespace fdt;

using DISPID = std::int32_t;

class CFDT12BO final
    : public ComObject<DtmModule, IFDT12BO, IDtm, IDtmActiveXInformation, IDtmChannel, IDtmDiagnosis,
                       IDtmDocumentation, IDtmImportExport, IDtmInformation, IDtmOnlineDiagnosis,
                       IDtmOnlineParameter, IDtmParameter, IFdtEvents, IPersistPropertyBag, IPersistStreamInit,
                       IPersistStorage, IFdtCommunicationEvents> {
public:
    CFDT12BO();
    ~CFDT12BO() override;

    // IUnknown: IUnknown and IDispatch give IFDT12BO; everything else follows the inner
    // object (QueryInnerInterface).
    HRESULT OwnQueryInterface(REFIID riid, void** ppv) override;

    // IFDT12BO
    HRESULT get_MajorVersion(std::int32_t* value) override;
    HRESULT put_MajorVersion(std::int32_t value) override;
    HRESULT get_MinorVersion(std::int32_t* value) override;
    HRESULT put_MinorVersion(std::int32_t value) override;
    HRESULT get_FDTClassName(BSTR* value) override;
    HRESULT put_FDTClassName(BSTR value) override;
    HRESULT get_SubDeviceType(BSTR* value) override;
    HRESULT put_SubDeviceType(BSTR value) override;
    HRESULT get_InternalDtmData(BSTR* value) override;
    HRESULT put_InternalDtmData(BSTR value) override;

    // IDtm
    HRESULT Environment(BSTR systemTag, IUnknown* container, VARIANT_BOOL* result) override;
    HRESULT InitNew(BSTR deviceType, VARIANT_BOOL* result) override;
    HRESULT Config(BSTR userInformation, VARIANT_BOOL* result) override;
    HRESULT SetCommunication(IUnknown* communication, VARIANT_BOOL* result) override;
    HRESULT PrepareToRelease(VARIANT_BOOL* result) override;
    HRESULT PrepareToReleaseCommunication(VARIANT_BOOL* result) override;
    HRESULT ReleaseCommunication(VARIANT_BOOL* result) override;
    HRESULT PrepareToDelete(VARIANT_BOOL* result) override;
    HRESULT SetLanguage(std::int32_t languageId, VARIANT_BOOL* result) override;
    HRESULT GetFunctions(BSTR operationState, BSTR* result) override;
    HRESULT InvokeFunctionRequest(BSTR invokeId, BSTR functionCall, VARIANT_BOOL* result) override;
    HRESULT PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result) override;

    // IDtmActiveXInformation
    HRESULT GetActiveXGuid(BSTR functionCall, BSTR* result) override;
    HRESULT GetActiveXProgId(BSTR functionCall, BSTR* result) override;
    // IDtmChannel
    HRESULT GetChannels(IDispatch** channels) override;
    // IDtmDiagnosis
    HRESULT Verify(VARIANT_BOOL* result) override;
    HRESULT InitCompare(BSTR deviceDataSet, VARIANT_BOOL* result) override;
    HRESULT Compare(VARIANT_BOOL* result) override;
    HRESULT ReleaseCompare(VARIANT_BOOL* result) override;
    // IDtmDocumentation
    HRESULT GetDocumentation(BSTR functionCall, BSTR* result) override;
    // IDtmImportExport
    HRESULT Import(IStream* stream, VARIANT_BOOL* result) override;
    HRESULT Export(IStream* stream, VARIANT_BOOL* result) override;
    // IDtmInformation
    HRESULT GetInformation(BSTR* result) override;
    // IDtmOnlineDiagnosis
    HRESULT Compare(BSTR* result) override;
    HRESULT GetDeviceStatus(BSTR* result) override;
    // IDtmOnlineParameter
    HRESULT CancelAction(BSTR invokeId, VARIANT_BOOL* result) override;
    HRESULT DownloadRequest(BSTR invokeId, BSTR parameterPath, VARIANT_BOOL* result) override;
    HRESULT UploadRequest(BSTR invokeId, BSTR parameterPath, VARIANT_BOOL* result) override;
    // IDtmParameter
    HRESULT GetParameters(BSTR parameterPath, BSTR* result) override;
    HRESULT SetParameters(BSTR parameterPath, BSTR xmlDocument, VARIANT_BOOL* result) override;
    // IFdtEvents
    HRESULT OnChildParameterChanged(BSTR systemTag) override;
    HRESULT OnParameterChanged(BSTR senderSystemTag, BSTR parameterXml) override;
    HRESULT OnLockDataSet(BSTR systemTag, BSTR parameterPath) override;
    HRESULT OnUnlockDataSet(BSTR systemTag, BSTR parameterPath, VARIANT_BOOL* result) override;
    // IFdtCommunicationEvents
    HRESULT OnAbort(BSTR communicationReference) override;
    HRESULT OnConnectResponse(BSTR invokeId, BSTR response) override;
    HRESULT OnDisconnectResponse(BSTR invokeId, BSTR response) override;
    HRESULT OnTransactionResponse(BSTR invokeId, BSTR response) override;

    // IPersist (all three persistence interfaces)
    HRESULT GetClassID(CLSID* clsid) override;
    // IPersistPropertyBag and IPersistStreamInit
    HRESULT InitNew() override;
    HRESULT Load(IPropertyBag* bag, IErrorLog* errorLog) override;
    HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAllProperties) override;
    // IPersistStreamInit and IPersistStorage
    HRESULT IsDirty() override;
    HRESULT Load(IStream* stream) override;
    HRESULT Save(IStream* stream, BOOL clearDirty) override;
    HRESULT GetSizeMax(std::uint64_t* size) override;
    HRESULT InitNew(IStorage* storage) override;
    HRESULT Load(IStorage* storage) override;
    HRESULT Save(IStorage* storage, BOOL sameAsLoad) override;
    HRESULT SaveCompleted(IStorage* storage) override;
    HRESULT HandsOffStorage() override;

    // Inner-object lifecycle.
    bool HasInnerDtm() const noexcept { return static_cast<bool>(m_Dtm); }
    // The inner object is available: attached, and not blocked by its Environment answer.
    bool InnerDtmAvailable() const noexcept { return m_Dtm && m_EnvironmentResult != 0; }
    bool EnsureInnerDtm() noexcept;
    bool DynCreateDTMInstance(bool probe) noexcept;
    // A raise from the new inner object (its AddRef or QueryInterface) leaves nothing
    // attached and is passed on.
    void AttachDTMInstance(IDtm* dtm);
    void DetachDTMInstance() noexcept;
    HRESULT QueryInnerInterface(REFIID riid, void** ppv) noexcept;
    // The object's own answer for one of its interfaces (ComObject's rule); E_FAIL when
    // an aggregating outer object raises from the AddRef.
    HRESULT OwnInterface(REFIID riid, void** ppv) noexcept;
    bool CreateDTMInstanceEx(HKEY families, std::u16string_view familyName) noexcept;

    // Business-object lookup.
    bool GetSubDeviceType(BSTR deviceTypeXml);
    void DetermineFDT12Class();

    // Device-type catalogue merge.
    HRESULT MergeDeviceTypeXml(BSTR* result);

private:
    // Forwarding to the inner object's interface `target` (the FDT call pattern).
    template <class I, class Call>
    HRESULT Forward(const OutsidePtr<I>& target, Call&& call) noexcept;
    template <class I, class Call>
    HRESULT ForwardFlag(const char* name, VARIANT_BOOL* result, const OutsidePtr<I>& target, Call&& call) noexcept;
    template <class I, class Call>
    HRESULT ForwardOut(const char* name, void* result, const OutsidePtr<I>& target, Call&& call) noexcept;
    template <class Call>
    HRESULT ForwardEvent(const char* name, Call&& call) noexcept;
    template <class Call>
    HRESULT ForwardCommunicationEvent(const char* name, Call&& call) noexcept;

    // The inner object's data: handing a NibbleText to it, and the one kept while no inner
    // object is available.
    HRESULT HandInternalDtmData(BSTR text) noexcept;
    void HandOverKeptInternalDtmData() noexcept;

    // The property set as reached by DISPID.
    HRESULT GetPropertyByDispid(DISPID id, VARIANT* value) noexcept;
    HRESULT PutPropertyByDispid(DISPID id, const VARIANT& value) noexcept;

    bool m_bDirty = false;
    OutsidePtr<IDtm> m_Dtm;
    OutsidePtr<IDtmActiveXInformation> m_DtmActiveXInformation;
    OutsidePtr<IDtmChannel> m_DtmChannel;
    OutsidePtr<IDtmDiagnosis> m_DtmDiagnosis;
    OutsidePtr<IDtmDocumentation> m_DtmDocumentation;
    OutsidePtr<IDtmImportExport> m_DtmImportExport;
    OutsidePtr<IDtmInformation> m_DtmInformation;
    OutsidePtr<IDtmOnlineDiagnosis> m_DtmOnlineDiagnosis;
    OutsidePtr<IDtmOnlineParameter> m_DtmOnlineParameter;
    OutsidePtr<IDtmParameter> m_DtmParameter;
    OutsidePtr<IInternalFDT12Util> m_InternalFDT12Util;
    OutsidePtr<IFdtEvents> m_FdtEvents;
    OutsidePtr<IFdtCommunicationEvents> m_FdtCommunicationEvents;
    VARIANT_BOOL m_EnvironmentResult = VARIANT_TRUE;
    bool m_bReleased = false;
    OutsidePtr<IUnknown> m_Container;
    BStr m_SystemTag;
    BStr m_FDTClassName;
    BStr m_SubDeviceType;
    std::int32_t m_MajorVersion = 0;
    std::int32_t m_MinorVersion = 0;
    HRESULT m_InitNewFallback = E_UNEXPECTED;
    // InternalDtmData put while no inner object was available (none attached, or the
    // attached one blocked), as it came; handed to the next inner object that becomes
    // available when it holds data, and given back by get_InternalDtmData until then.
    BStr m_KeptInternalDtmData;
};

// The text of a BSTR the caller keeps (empty for the null string).
inline std::u16string_view View(BSTR s) { return s ? std::u16string_view(s, SysStringLen(s)) : std::u16string_view(); }

// Issues "***** CFDT12BO::<name>" with a line feed to the trace sink.
void TraceMethod(const char* name) noexcept;

// ---------------------------------------------------------------------------
// The forwarding pattern
// ---------------------------------------------------------------------------

// Calls the inner object's interface, holding a reference of its own for the call; a
// missing interface or a fault raised by the inner object gives E_FAIL, any other result
// is the inner object's own.
template <class I, class Call>
HRESULT CFDT12BO::Forward(const OutsidePtr<I>& target, Call&& call) noexcept {
    try {
        const OutsidePtr<I> held = target;
        if (!held) return E_FAIL;
        return call(held.get());
    } catch (...) {
        return E_FAIL;
    }
}

// A method with a Boolean out: preset to VARIANT_FALSE, S_OK without an inner object.
template <class I, class Call>
HRESULT CFDT12BO::ForwardFlag(const char* name, VARIANT_BOOL* result, const OutsidePtr<I>& target, Call&& call) noexcept {
    TraceMethod(name);
    if (!result) return E_POINTER;
    *result = VARIANT_FALSE;
    if (!EnsureInnerDtm()) return S_OK;
    return Forward(target, call);
}

// A method whose out value the inner object alone fills.
template <class I, class Call>
HRESULT CFDT12BO::ForwardOut(const char* name, void* result, const OutsidePtr<I>& target, Call&& call) noexcept {
    TraceMethod(name);
    if (!result) return E_POINTER;
    if (!EnsureInnerDtm()) return S_OK;
    return Forward(target, call);
}

template <class Call>
HRESULT CFDT12BO::ForwardEvent(const char* name, Call&& call) noexcept {
    TraceMethod(name);
    if (!EnsureInnerDtm()) return S_OK;
    return Forward(m_FdtEvents, call);
}

// The communication events answer E_NOTIMPL when the inner object lacks them.
template <class Call>
HRESULT CFDT12BO::ForwardCommunicationEvent(const char* name, Call&& call) noexcept {
    TraceMethod(name);
    if (!EnsureInnerDtm()) return S_OK;
    if (!m_FdtCommunicationEvents) return E_NOTIMPL;
    return Forward(m_FdtCommunicationEvents, call);
}

}  // namespace dtm
