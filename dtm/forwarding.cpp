// The FDT methods of CFDT12BO: each is handed on unchanged to the inner object.
#include "cfdt12bo.h"

#include "platform/trace.h"

namespace dtm {

// ---------------------------------------------------------------------------
// IDtm
// ---------------------------------------------------------------------------

HRESULT CFDT12BO::Environment(BSTR systemTag, IUnknown* container, VARIANT_BOOL* result) {
    TraceMethod("Environment");
    if (!result) return E_POINTER;
    return com_boundary([&]() -> HRESULT {
        // The tag and container are stored before the inner object is looked for, so
        // PrepareToRelease can hand the tag to the container even when no inner object ever
        // attaches.
        m_SystemTag = BStr::copy(systemTag);
        m_Container = OutsidePtr<IUnknown>(container);
        // With an inner object, its Environment answer is returned as it stands; without one, the
        // entry object accepts the environment itself and answers VARIANT_TRUE.
        if (EnsureInnerDtm()) {
            *result = VARIANT_FALSE;
            // Unlike Forward, a raise from the inner object gives S_OK here, with result at the
            // preset VARIANT_FALSE unless the inner object wrote it before raising.
            try {
                const OutsidePtr<IDtm> dtm = m_Dtm;
                return dtm->Environment(systemTag, container, result);
            } catch (...) {
                return S_OK;
            }
        }
        *result = VARIANT_TRUE;
        return S_OK;
    });
}

HRESULT CFDT12BO::InitNew(BSTR deviceType, VARIANT_BOOL* result) {
    TraceMethod("InitNew");
    if (!result) return E_POINTER;
    *result = VARIANT_FALSE;
    return com_boundary([&]() -> HRESULT {
        // The device type is checked before any inner object is looked for; a deviceType that
        // GetSubDeviceType rejects ends with S_OK and VARIANT_FALSE.
        if (!GetSubDeviceType(deviceType)) return S_OK;
        // Without an inner object the answer is m_InitNewFallback, initialised to E_UNEXPECTED,
        // instead of the S_OK the other methods give.
        if (!EnsureInnerDtm()) return m_InitNewFallback;
        return Forward(m_Dtm, [&](IDtm* d) { return d->InitNew(deviceType, result); });
    });
}

HRESULT CFDT12BO::Config(BSTR userInformation, VARIANT_BOOL* result) {
    // Through ForwardFlag, Config answers S_OK and VARIANT_FALSE when there is no inner object, so
    // a refusal shows only in the flag.
    return ForwardFlag("Config", result, m_Dtm, [&](IDtm* d) { return d->Config(userInformation, result); });
}

HRESULT CFDT12BO::SetCommunication(IUnknown* communication, VARIANT_BOOL* result) {
    return ForwardFlag("SetCommunication", result, m_Dtm,
                       [&](IDtm* d) { return d->SetCommunication(communication, result); });
}

HRESULT CFDT12BO::PrepareToRelease(VARIANT_BOOL* result) {
    TraceMethod("PrepareToRelease");
    if (!result) return E_POINTER;
    *result = VARIANT_FALSE;
    // m_Dtm is tested directly rather than through EnsureInnerDtm, so nothing is looked up here
    // and an attached inner object is asked whatever its Environment answer was.
    if (m_Dtm) {
        TraceText("***** CFDT12BO::PrepareToRelease, m_Dtm->PrepareToRelease\n");
        const HRESULT h = Forward(m_Dtm, [&](IDtm* d) { return d->PrepareToRelease(result); });
        // The object is marked released whatever the inner object answered, including the E_FAIL
        // that Forward gives for a raise.
        m_bReleased = true;
        return h;
    }
    // With neither an inner object nor a container, the answer is S_OK with VARIANT_FALSE, and
    // m_bReleased stays as it was.
    if (!m_Container) return S_OK;
    // The flag is set before the query so that it holds even when the query raises and E_FAIL is
    // returned.
    m_bReleased = true;
    OutsidePtr<ContainerReleaseSink> sink;
    try {
        sink = m_Container.query<ContainerReleaseSink>();
    } catch (...) {
        return E_FAIL;  // the container is kept until the object goes
    }
    // A container without ContainerReleaseSink is not notified, but it is still dropped and the
    // answer is still VARIANT_TRUE; a raise from the notification is ignored.
    if (sink) {
        try {
            sink->NotifyPreparedToRelease(m_SystemTag.get());
        } catch (...) {
        }
    }
    // Dropping the container makes a second call end at the check above: the first call answers
    // VARIANT_TRUE, the second VARIANT_FALSE.
    m_Container.reset();
    *result = VARIANT_TRUE;
    return S_OK;
}

HRESULT CFDT12BO::PrepareToReleaseCommunication(VARIANT_BOOL* result) {
    return ForwardFlag("PrepareToReleaseCommunication", result, m_Dtm,
                       [&](IDtm* d) { return d->PrepareToReleaseCommunication(result); });
}

HRESULT CFDT12BO::ReleaseCommunication(VARIANT_BOOL* result) {
    return ForwardFlag("ReleaseCommunication", result, m_Dtm, [&](IDtm* d) { return d->ReleaseCommunication(result); });
}

HRESULT CFDT12BO::PrepareToDelete(VARIANT_BOOL* result) {
    TraceMethod("PrepareToDelete");
    if (!result) return E_POINTER;
    *result = VARIANT_FALSE;
    // Unlike PrepareToRelease, this looks the inner object up; when none is available, deletion
    // needs nothing further and is granted at once.
    if (!EnsureInnerDtm()) {
        m_bReleased = true;
        *result = VARIANT_TRUE;
        return S_OK;
    }
    TraceText("***** CFDT12BO::PrepareToDelete, m_Dtm->PrepareToDelete\n");
    const HRESULT h = Forward(m_Dtm, [&](IDtm* d) { return d->PrepareToDelete(result); });
    // The object is marked released even when the inner object refuses or Forward gives E_FAIL.
    m_bReleased = true;
    return h;
}

HRESULT CFDT12BO::SetLanguage(std::int32_t languageId, VARIANT_BOOL* result) {
    return ForwardFlag("SetLanguage", result, m_Dtm, [&](IDtm* d) { return d->SetLanguage(languageId, result); });
}

HRESULT CFDT12BO::GetFunctions(BSTR operationState, BSTR* result) {
    TraceMethod("GetFunctions");
    if (!result) return E_POINTER;
    *result = nullptr;
    if (!EnsureInnerDtm()) return S_OK;
    return Forward(m_Dtm, [&](IDtm* d) { return d->GetFunctions(operationState, result); });
}

HRESULT CFDT12BO::InvokeFunctionRequest(BSTR invokeId, BSTR functionCall, VARIANT_BOOL* result) {
    return ForwardFlag("InvokeFunctionRequest", result, m_Dtm,
                       [&](IDtm* d) { return d->InvokeFunctionRequest(invokeId, functionCall, result); });
}

HRESULT CFDT12BO::PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result) {
    return ForwardFlag("PrivateDialogEnabled", result, m_Dtm,
                       [&](IDtm* d) { return d->PrivateDialogEnabled(enabled, result); });
}

// ---------------------------------------------------------------------------
// The other FDT interfaces
// ---------------------------------------------------------------------------

HRESULT CFDT12BO::GetActiveXGuid(BSTR functionCall, BSTR* result) {
    // ForwardOut leaves *result untouched when no inner object is available, so the caller's own
    // value comes back with S_OK.
    return ForwardOut("GetActiveXGuid", result, m_DtmActiveXInformation,
                      [&](IDtmActiveXInformation* i) { return i->GetActiveXGuid(functionCall, result); });
}

HRESULT CFDT12BO::GetActiveXProgId(BSTR functionCall, BSTR* result) {
    return ForwardOut("GetActiveXProgId", result, m_DtmActiveXInformation,
                      [&](IDtmActiveXInformation* i) { return i->GetActiveXProgId(functionCall, result); });
}

// channels is an IDispatch out; it too is left as the caller set it when the inner object is
// missing.
HRESULT CFDT12BO::GetChannels(IDispatch** channels) {
    return ForwardOut("GetChannels", channels, m_DtmChannel, [&](IDtmChannel* i) { return i->GetChannels(channels); });
}

HRESULT CFDT12BO::Verify(VARIANT_BOOL* result) {
    return ForwardFlag("Verify", result, m_DtmDiagnosis, [&](IDtmDiagnosis* i) { return i->Verify(result); });
}

HRESULT CFDT12BO::InitCompare(BSTR deviceDataSet, VARIANT_BOOL* result) {
    return ForwardFlag("InitCompare", result, m_DtmDiagnosis,
                       [&](IDtmDiagnosis* i) { return i->InitCompare(deviceDataSet, result); });
}

// This Compare belongs to IDtmDiagnosis and answers a flag; the overload taking a BSTR out goes to
// IDtmOnlineDiagnosis.
HRESULT CFDT12BO::Compare(VARIANT_BOOL* result) {
    return ForwardFlag("Compare", result, m_DtmDiagnosis, [&](IDtmDiagnosis* i) { return i->Compare(result); });
}

HRESULT CFDT12BO::ReleaseCompare(VARIANT_BOOL* result) {
    return ForwardFlag("ReleaseCompare", result, m_DtmDiagnosis,
                       [&](IDtmDiagnosis* i) { return i->ReleaseCompare(result); });
}

HRESULT CFDT12BO::GetDocumentation(BSTR functionCall, BSTR* result) {
    return ForwardOut("GetDocumentation", result, m_DtmDocumentation,
                      [&](IDtmDocumentation* i) { return i->GetDocumentation(functionCall, result); });
}

HRESULT CFDT12BO::Compare(BSTR* result) {
    return ForwardOut("Compare", result, m_DtmOnlineDiagnosis, [&](IDtmOnlineDiagnosis* i) { return i->Compare(result); });
}

HRESULT CFDT12BO::GetDeviceStatus(BSTR* result) {
    return ForwardOut("GetDeviceStatus", result, m_DtmOnlineDiagnosis,
                      [&](IDtmOnlineDiagnosis* i) { return i->GetDeviceStatus(result); });
}

HRESULT CFDT12BO::CancelAction(BSTR invokeId, VARIANT_BOOL* result) {
    return ForwardFlag("CancelAction", result, m_DtmOnlineParameter,
                       [&](IDtmOnlineParameter* i) { return i->CancelAction(invokeId, result); });
}

HRESULT CFDT12BO::DownloadRequest(BSTR invokeId, BSTR parameterPath, VARIANT_BOOL* result) {
    return ForwardFlag("DownloadRequest", result, m_DtmOnlineParameter,
                       [&](IDtmOnlineParameter* i) { return i->DownloadRequest(invokeId, parameterPath, result); });
}

HRESULT CFDT12BO::UploadRequest(BSTR invokeId, BSTR parameterPath, VARIANT_BOOL* result) {
    return ForwardFlag("UploadRequest", result, m_DtmOnlineParameter,
                       [&](IDtmOnlineParameter* i) { return i->UploadRequest(invokeId, parameterPath, result); });
}

// GetParameters uses ForwardOut and SetParameters uses ForwardFlag, so only the setter's out value
// is preset.
HRESULT CFDT12BO::GetParameters(BSTR parameterPath, BSTR* result) {
    return ForwardOut("GetParameters", result, m_DtmParameter,
                      [&](IDtmParameter* i) { return i->GetParameters(parameterPath, result); });
}

HRESULT CFDT12BO::SetParameters(BSTR parameterPath, BSTR xmlDocument, VARIANT_BOOL* result) {
    return ForwardFlag("SetParameters", result, m_DtmParameter,
                       [&](IDtmParameter* i) { return i->SetParameters(parameterPath, xmlDocument, result); });
}

HRESULT CFDT12BO::OnChildParameterChanged(BSTR systemTag) {
    // The one-way events return S_OK without an inner object, and E_FAIL when it lacks IFdtEvents
    // or raises.
    return ForwardEvent("OnChildParameterChanged", [&](IFdtEvents* i) { return i->OnChildParameterChanged(systemTag); });
}

HRESULT CFDT12BO::OnParameterChanged(BSTR senderSystemTag, BSTR parameterXml) {
    return ForwardEvent("OnParameterChanged",
                        [&](IFdtEvents* i) { return i->OnParameterChanged(senderSystemTag, parameterXml); });
}

HRESULT CFDT12BO::OnLockDataSet(BSTR systemTag, BSTR parameterPath) {
    return ForwardEvent("OnLockDataSet", [&](IFdtEvents* i) { return i->OnLockDataSet(systemTag, parameterPath); });
}

HRESULT CFDT12BO::OnUnlockDataSet(BSTR systemTag, BSTR parameterPath, VARIANT_BOOL* result) {
    // OnUnlockDataSet carries a Boolean out, so it takes ForwardFlag with m_FdtEvents instead of
    // ForwardEvent.
    return ForwardFlag("OnUnlockDataSet", result, m_FdtEvents,
                       [&](IFdtEvents* i) { return i->OnUnlockDataSet(systemTag, parameterPath, result); });
}

HRESULT CFDT12BO::OnAbort(BSTR communicationReference) {
    // A missing IFdtCommunicationEvents gives E_NOTIMPL here, where Forward alone would give
    // E_FAIL; a raise still gives E_FAIL.
    return ForwardCommunicationEvent("OnAbort",
                                     [&](IFdtCommunicationEvents* i) { return i->OnAbort(communicationReference); });
}

HRESULT CFDT12BO::OnConnectResponse(BSTR invokeId, BSTR response) {
    return ForwardCommunicationEvent(
        "OnConnectResponse", [&](IFdtCommunicationEvents* i) { return i->OnConnectResponse(invokeId, response); });
}

HRESULT CFDT12BO::OnDisconnectResponse(BSTR invokeId, BSTR response) {
    return ForwardCommunicationEvent(
        "OnDisconnectResponse", [&](IFdtCommunicationEvents* i) { return i->OnDisconnectResponse(invokeId, response); });
}

HRESULT CFDT12BO::OnTransactionResponse(BSTR invokeId, BSTR response) {
    return ForwardCommunicationEvent(
        "OnTransactionResponse", [&](IFdtCommunicationEvents* i) { return i->OnTransactionResponse(invokeId, response); });
}

}  // namespace dtm
