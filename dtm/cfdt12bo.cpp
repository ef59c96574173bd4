// CFDT12BO: construction, the QueryInterface rule, and the inner object's lifecycle.
#include "cfdt12bo.h"

#include "platform/ansi.h"
#include "platform/class_registry.h"
#include "platform/trace.h"
#include "registry_lookup.h"

#include <cstdio>

namespace dtm {

void TraceMethod(const char* name) noexcept {
    char text[96];
    std::snprintf(text, sizeof text, "***** CFDT12BO::%s\n", name);
    TraceText(text);
}

CFDT12BO::CFDT12BO() { TraceMethod("CFDT12BO"); }

CFDT12BO::~CFDT12BO() {
    TraceMethod("~CFDT12BO");
    DetachDTMInstance();
    m_Container.reset();
}

HRESULT CFDT12BO::OwnQueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (riid == IUnknown::iid || riid == IDispatch::iid) return OwnInterface(riid, ppv);
    return QueryInnerInterface(riid, ppv);
}

// Inside an aggregate the reference an own interface hands out is taken by the outer
// object's AddRef, which may raise: the query then fails and hands out nothing.
HRESULT CFDT12BO::OwnInterface(REFIID riid, void** ppv) noexcept {
    try {
        return ComObject::OwnQueryInterface(riid, ppv);
    } catch (...) {
        *ppv = nullptr;
        return E_FAIL;
    }
}

HRESULT CFDT12BO::QueryInnerInterface(REFIID riid, void** ppv) noexcept {
    *ppv = nullptr;
    const bool available = EnsureInnerDtm();
    OutsidePtr<IUnknown> inner;
    HRESULT innerResult = E_NOINTERFACE;
    if (available) {
        // A raise from the inner object's QueryInterface fails the query; it hands out
        // nothing.
        try {
            innerResult = inner.receive(
                [&](IUnknown** given) { return m_Dtm->QueryInterface(riid, reinterpret_cast<void**>(given)); });
        } catch (...) {
            return E_FAIL;
        }
        if (FAILED(innerResult) || !inner) return E_NOINTERFACE;
    }
    // One of the object's own sixteen interfaces? (the inner object's pointer, if any, is
    // released with `inner`)
    const HRESULT own = OwnInterface(riid, ppv);
    if (own != E_NOINTERFACE) return own;
    if (!available || riid == IPersistStream::iid) return E_NOINTERFACE;
    *ppv = inner.detach();
    return innerResult;
}

bool CFDT12BO::EnsureInnerDtm() noexcept { return DynCreateDTMInstance(false); }

bool CFDT12BO::DynCreateDTMInstance(bool probe) noexcept {
    if (!m_Dtm) {
        if (m_bReleased) return false;
        TraceText("***** **  CFDT12BO::DynCreateDTMInstance\n");
        try {
            DetermineFDT12Class();
            // Only the business object of a registered runtime family is created, and
            // only in-process, whatever ProgID a persisted property set or import named.
            const std::u16string progId(m_FDTClassName.view());
            if (progId.empty() || !IsRuntimeFamilyProgId(progId)) return false;
            CLSID clsid{};
            if (FAILED(CLSIDFromProgID(progId.c_str(), &clsid))) return false;
            OutsidePtr<IDtm> created;
            if (FAILED(CreateOutside(clsid, CLSCTX_INPROC_SERVER, &created)) || !created) return false;
            AttachDTMInstance(created.get());
        } catch (...) {
            // A creation that raised is a failed creation: nothing stays attached.
            return false;
        }
        if (m_Container) {
            bool callEnvironment = true;
            if (m_InternalFDT12Util) {
                TraceText("***** **  CFDT12BO::DynCreateDTMInstance, Environment call\n");
            } else if (probe) {
                callEnvironment = false;
            } else {
                // The results of the new object's InitNew and Environment are ignored, and
                // so are their faults.
                try {
                    if (const auto bag = m_Dtm.query<IPersistPropertyBag>()) bag->InitNew();
                } catch (...) {
                }
            }
            if (callEnvironment) {
                try {
                    const OutsidePtr<IDtm> dtm = m_Dtm;
                    dtm->Environment(m_SystemTag.get(), m_Container.get(), &m_EnvironmentResult);
                } catch (...) {
                }
            }
        }
        if (!probe) HandOverKeptInternalDtmData();
    }
    return InnerDtmAvailable();
}

void CFDT12BO::AttachDTMInstance(IDtm* dtm) {
    TraceMethod("AttachDTMInstance");
    if (m_Dtm) DetachDTMInstance();
    try {
        m_Dtm = OutsidePtr<IDtm>(dtm);
        if (!m_Dtm) return;
        m_DtmActiveXInformation = m_Dtm.query<IDtmActiveXInformation>();
        m_DtmChannel = m_Dtm.query<IDtmChannel>();
        m_DtmDiagnosis = m_Dtm.query<IDtmDiagnosis>();
        m_DtmDocumentation = m_Dtm.query<IDtmDocumentation>();
        m_DtmImportExport = m_Dtm.query<IDtmImportExport>();
        m_DtmInformation = m_Dtm.query<IDtmInformation>();
        m_DtmOnlineDiagnosis = m_Dtm.query<IDtmOnlineDiagnosis>();
        m_DtmOnlineParameter = m_Dtm.query<IDtmOnlineParameter>();
        m_DtmParameter = m_Dtm.query<IDtmParameter>();
        m_InternalFDT12Util = m_Dtm.query<IInternalFDT12Util>();
        m_FdtEvents = m_Dtm.query<IFdtEvents>();
        m_FdtCommunicationEvents = m_Dtm.query<IFdtCommunicationEvents>();
    } catch (...) {
        DetachDTMInstance();
        throw;
    }
}

// Each member is taken out before it is released; a release that raises is ignored and
// the next member is handled.
void CFDT12BO::DetachDTMInstance() noexcept {
    TraceMethod("DetachDTMInstance");
    m_Dtm.reset();
    m_DtmActiveXInformation.reset();
    m_DtmChannel.reset();
    m_DtmDiagnosis.reset();
    m_DtmDocumentation.reset();
    m_DtmImportExport.reset();
    m_DtmInformation.reset();
    m_DtmOnlineDiagnosis.reset();
    m_DtmOnlineParameter.reset();
    m_DtmParameter.reset();
    m_InternalFDT12Util.reset();
    m_FdtEvents.reset();
    m_FdtCommunicationEvents.reset();
}

// ---------------------------------------------------------------------------
// Business-object lookup
// ---------------------------------------------------------------------------

bool CFDT12BO::GetSubDeviceType(BSTR deviceTypeXml) {
    struct TraceAtEnd {
        ~TraceAtEnd() { TraceMethod("GetSubDeviceType"); }
    } trace;
    const std::string text = ToAnsi(View(deviceTypeXml));
    const auto name = text.find("subDeviceType");
    if (name == std::string::npos) return false;
    const auto equals = text.find('=', name);
    if (equals == std::string::npos) return false;
    const auto quote = text.find_first_of("'\"", equals);
    if (quote == std::string::npos) return false;
    const auto end = text.find(text[quote], quote + 1);
    if (end == std::string::npos) return false;
    m_SubDeviceType = BStr(FromAnsi(std::string_view(text).substr(quote + 1, end - quote - 1)));
    return true;
}

void CFDT12BO::DetermineFDT12Class() {
    if (m_SubDeviceType.view().empty()) return;
    TraceMethod("DetermineFDT12Class");
    const std::string subDeviceType = ToAnsi(m_SubDeviceType.view());
    const std::string key = subDeviceType.substr(0, subDeviceType.find("(Id: Device."));

    const RegKeyHolder families = OpenDtmFamiliesKey();
    if (!families) return;
    const RegKeyHolder chosen = FindLookupFamily(families.get(), [&](HKEY family) { return SubKeyExists(family, key); });
    if (chosen) m_FDTClassName = BStr(ReadFamilyProgId(chosen.get()));
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

HRESULT CreateCFDT12BO(IUnknown* outer, REFIID riid, void** ppv) { return CreateComObject<CFDT12BO>(outer, riid, ppv); }

}  // namespace dtm
