// The FDT 1.2 DTM interfaces of the FDT type library (FDT100.tlb), the interfaces of the
// entry library KVXHQORSFDT12Main and the runtime interfaces the entry object calls.
//
// Argument forms follow the type libraries: an [in] string is a BSTR the caller owns, an
// [out] string a BSTR* the callee fills (the caller frees it), an [out] boolean a
// VARIANT_BOOL*. The frame's container and communication objects are passed as IUnknown;
// the entry object only queries them.
#pragma once

#include "platform/com.h"
#include "platform/persist.h"
#include "platform/stream.h"

#include <cstdint>

namespace fdt {

// LIBID of the FDT type library FDT100.tlb, version 1.0.
constexpr GUID LIBID_FDT100 = make_guid("{036D1471-387B-11D4-86E1-00E0987270B9}");

// The FDT component categories a DTM class is registered in.
constexpr GUID CATID_FDT_DTM_1 = make_guid("{036D1490-387B-11D4-86E1-00E0987270B9}");
constexpr GUID CATID_FDT_DTM_2 = make_guid("{036D1491-387B-11D4-86E1-00E0987270B9}");
constexpr GUID CATID_FDT_DTM_3 = make_guid("{036D1498-387B-11D4-86E1-00E0987270B9}");

struct IDtm : IDispatch {
    static constexpr GUID iid = make_guid("{036D1481-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT Environment(BSTR systemTag, IUnknown* container, VARIANT_BOOL* result) = 0;
    virtual HRESULT InitNew(BSTR deviceType, VARIANT_BOOL* result) = 0;
    virtual HRESULT Config(BSTR userInformation, VARIANT_BOOL* result) = 0;
    virtual HRESULT SetCommunication(IUnknown* communication, VARIANT_BOOL* result) = 0;
    virtual HRESULT PrepareToRelease(VARIANT_BOOL* result) = 0;
    virtual HRESULT PrepareToReleaseCommunication(VARIANT_BOOL* result) = 0;
    virtual HRESULT ReleaseCommunication(VARIANT_BOOL* result) = 0;
    virtual HRESULT PrepareToDelete(VARIANT_BOOL* result) = 0;
    virtual HRESULT SetLanguage(std::int32_t languageId, VARIANT_BOOL* result) = 0;
    virtual HRESULT GetFunctions(BSTR operationState, BSTR* result) = 0;
    virtual HRESULT InvokeFunctionRequest(BSTR invokeId, BSTR functionCall, VARIANT_BOOL* result) = 0;
    virtual HRESULT PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result) = 0;

protected:
    ~IDtm() = default;
};

struct IDtmActiveXInformation : IDispatch {
    static constexpr GUID iid = make_guid("{036D1480-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT GetActiveXGuid(BSTR functionCall, BSTR* result) = 0;
    virtual HRESULT GetActiveXProgId(BSTR functionCall, BSTR* result) = 0;

protected:
    ~IDtmActiveXInformation() = default;
};

struct IDtmChannel : IDispatch {
    static constexpr GUID iid = make_guid("{036D1489-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT GetChannels(IDispatch** channels) = 0;

protected:
    ~IDtmChannel() = default;
};

struct IDtmDiagnosis : IDispatch {
    static constexpr GUID iid = make_guid("{036D1476-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT Verify(VARIANT_BOOL* result) = 0;
    virtual HRESULT InitCompare(BSTR deviceDataSet, VARIANT_BOOL* result) = 0;
    virtual HRESULT Compare(VARIANT_BOOL* result) = 0;
    virtual HRESULT ReleaseCompare(VARIANT_BOOL* result) = 0;

protected:
    ~IDtmDiagnosis() = default;
};

struct IDtmDocumentation : IDispatch {
    static constexpr GUID iid = make_guid("{036D147C-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT GetDocumentation(BSTR functionCall, BSTR* result) = 0;

protected:
    ~IDtmDocumentation() = default;
};

struct IDtmImportExport : IDispatch {
    static constexpr GUID iid = make_guid("{036D148E-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT Import(IStream* stream, VARIANT_BOOL* result) = 0;
    virtual HRESULT Export(IStream* stream, VARIANT_BOOL* result) = 0;

protected:
    ~IDtmImportExport() = default;
};

struct IDtmInformation : IDispatch {
    static constexpr GUID iid = make_guid("{036D147F-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT GetInformation(BSTR* result) = 0;

protected:
    ~IDtmInformation() = default;
};

struct IDtmOnlineDiagnosis : IDispatch {
    static constexpr GUID iid = make_guid("{036D1477-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT Compare(BSTR* result) = 0;
    virtual HRESULT GetDeviceStatus(BSTR* result) = 0;

protected:
    ~IDtmOnlineDiagnosis() = default;
};

struct IDtmOnlineParameter : IDispatch {
    static constexpr GUID iid = make_guid("{036D1483-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT CancelAction(BSTR invokeId, VARIANT_BOOL* result) = 0;
    virtual HRESULT DownloadRequest(BSTR invokeId, BSTR parameterPath, VARIANT_BOOL* result) = 0;
    virtual HRESULT UploadRequest(BSTR invokeId, BSTR parameterPath, VARIANT_BOOL* result) = 0;

protected:
    ~IDtmOnlineParameter() = default;
};

struct IDtmParameter : IDispatch {
    static constexpr GUID iid = make_guid("{036D147D-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT GetParameters(BSTR parameterPath, BSTR* result) = 0;
    virtual HRESULT SetParameters(BSTR parameterPath, BSTR xmlDocument, VARIANT_BOOL* result) = 0;

protected:
    ~IDtmParameter() = default;
};

struct IFdtEvents : IDispatch {
    static constexpr GUID iid = make_guid("{036D1478-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT OnChildParameterChanged(BSTR systemTag) = 0;
    virtual HRESULT OnParameterChanged(BSTR senderSystemTag, BSTR parameterXml) = 0;
    virtual HRESULT OnLockDataSet(BSTR systemTag, BSTR parameterPath) = 0;
    virtual HRESULT OnUnlockDataSet(BSTR systemTag, BSTR parameterPath, VARIANT_BOOL* result) = 0;

protected:
    ~IFdtEvents() = default;
};

struct IFdtCommunicationEvents : IDispatch {
    static constexpr GUID iid = make_guid("{036D1485-387B-11D4-86E1-00E0987270B9}");
    virtual HRESULT OnAbort(BSTR communicationReference) = 0;
    virtual HRESULT OnConnectResponse(BSTR invokeId, BSTR response) = 0;
    virtual HRESULT OnDisconnectResponse(BSTR invokeId, BSTR response) = 0;
    virtual HRESULT OnTransactionResponse(BSTR invokeId, BSTR response) = 0;

protected:
    ~IFdtCommunicationEvents() = default;
};

// ---------------------------------------------------------------------------
// The entry library's own interfaces (type library KVXHQORSFDT12MAINLib).
// ---------------------------------------------------------------------------
constexpr GUID LIBID_KVXHQORSFDT12MAINLib = make_guid("{5EE00363-6BA8-401A-97E3-C9DDA3FF73A6}");
constexpr GUID CLSID_CFDT12BO = make_guid("{C0432871-BF26-4A6D-B45B-68ED8FE4AFDD}");
constexpr GUID CLSID_CExternalPropertyBag = make_guid("{4D7B8FF5-902D-4FFD-ACCC-3B5D95DE688A}");

// The entry object's property set, reached by DISPID 1 to 5.
struct IFDT12BO : IDispatch {
    static constexpr GUID iid = make_guid("{C2F9FD15-E192-42E0-B808-1E67DDDC95A3}");
    virtual HRESULT get_MajorVersion(std::int32_t* value) = 0;
    virtual HRESULT put_MajorVersion(std::int32_t value) = 0;
    virtual HRESULT get_MinorVersion(std::int32_t* value) = 0;
    virtual HRESULT put_MinorVersion(std::int32_t value) = 0;
    virtual HRESULT get_FDTClassName(BSTR* value) = 0;
    virtual HRESULT put_FDTClassName(BSTR value) = 0;
    virtual HRESULT get_SubDeviceType(BSTR* value) = 0;
    virtual HRESULT put_SubDeviceType(BSTR value) = 0;
    virtual HRESULT get_InternalDtmData(BSTR* value) = 0;
    virtual HRESULT put_InternalDtmData(BSTR value) = 0;

protected:
    ~IFDT12BO() = default;
};

// The byte-array exchange of a business object's (or persistence object's) data.
struct IInternalFDT12Util : IDispatch {
    static constexpr GUID iid = make_guid("{3FD2DA45-193F-4D9C-A582-94E315EA7A92}");
    virtual HRESULT GetPersistentData(VARIANT* Buffer) = 0;     // DISPID 1
    virtual HRESULT SetPersistentData(VARIANT Buffer) = 0;      // DISPID 2
    virtual HRESULT PrepareForcedDestruction() = 0;             // DISPID 3

protected:
    ~IInternalFDT12Util() = default;
};

// The runtime's persistence object as CExternalPropertyBag calls it.
struct IExternalDtmPersistence : IDispatch {
    static constexpr GUID iid = make_guid("{9BEA2211-D3E3-4597-A9BE-866FEA2E770C}");
    virtual HRESULT AddProperty(BSTR propertyName, VARIANT value) = 0;    // DISPID 1
    virtual HRESULT GetProperty(BSTR propertyName, VARIANT* value) = 0;   // DISPID 2

protected:
    ~IExternalDtmPersistence() = default;
};

// The ProgID under which the runtime registers its persistence object.
inline constexpr const char16_t* PersistenceAdapterProgId = u"QORSDTMWrapperAdapterHART.Persistence";

// The frame's container interface through which a DTM announces that it is ready to be
// released. NotifyPreparedToRelease is the nineteenth operation, counting IUnknown's three:
// operations 4 to 18 (the automation operations, which IDispatch does not declare here,
// and the container's others) are declared only to hold their places in the layout the
// frame's container is built to. The entry object never calls them.
struct ContainerReleaseSink : IDispatch {
    static constexpr GUID iid = make_guid("{F15BA42E-BBF1-42ED-8009-7F664A002CFB}");
    virtual HRESULT Operation4() = 0;
    virtual HRESULT Operation5() = 0;
    virtual HRESULT Operation6() = 0;
    virtual HRESULT Operation7() = 0;
    virtual HRESULT Operation8() = 0;
    virtual HRESULT Operation9() = 0;
    virtual HRESULT Operation10() = 0;
    virtual HRESULT Operation11() = 0;
    virtual HRESULT Operation12() = 0;
    virtual HRESULT Operation13() = 0;
    virtual HRESULT Operation14() = 0;
    virtual HRESULT Operation15() = 0;
    virtual HRESULT Operation16() = 0;
    virtual HRESULT Operation17() = 0;
    virtual HRESULT Operation18() = 0;
    virtual HRESULT NotifyPreparedToRelease(BSTR systemTag) = 0;

protected:
    ~ContainerReleaseSink() = default;
};

}  // namespace fdt
