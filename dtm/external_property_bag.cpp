/*
 * Turns IPropertyBag reads and writes into property calls on the runtime's persistence object,
 * which the constructor creates once from PersistenceAdapterProgId. m_bPersistenceReady is set
 * only when that creation succeeds, and every method checks it, so a bag without its object
 * answers E_FAIL throughout. The byte-array methods ask the persistence object for
 * IInternalFDT12Util anew on each call.
 */
#include "external_property_bag.h"

#include "platform/class_registry.h"

namespace dtm {

using namespace fdt;

// A persistence object that cannot be created, whether its creation fails or raises,
// leaves a bag whose every method answers E_FAIL.
CExternalPropertyBag::CExternalPropertyBag() {
    CLSID clsid{};
    // An unregistered ProgId ends construction here with the flag still false.
    if (FAILED(CLSIDFromProgID(PersistenceAdapterProgId, &clsid))) return;
    try {
        // A success that leaves m_Persistence null counts as a failure too.
        if (FAILED(CreateOutside(clsid, CLSCTX_ALL, &m_Persistence)) || !m_Persistence) return;
    } catch (...) {
        return;
    }
    m_bPersistenceReady = true;
}

CExternalPropertyBag::~CExternalPropertyBag() {
    m_Persistence.reset();
    m_bPersistenceReady = false;
}

HRESULT CExternalPropertyBag::Write(const OLECHAR* name, VARIANT* value) {
    if (!m_bPersistenceReady) return E_FAIL;
    return com_boundary([&]() -> HRESULT {
        // A null name is passed on as a default BStr, and a null value gives E_FAIL rather than
        // E_POINTER.
        const BStr propertyName = name ? BStr(name) : BStr();
        if (!value) return E_FAIL;
        return m_Persistence->AddProperty(propertyName.get(), *value);
    });
}

HRESULT CExternalPropertyBag::Read(const OLECHAR* name, VARIANT* value, IErrorLog*) {
    if (!m_bPersistenceReady) return E_FAIL;
    return com_boundary([&]() -> HRESULT {
        const BStr propertyName = name ? BStr(name) : BStr();
        if (!value) return E_FAIL;
        return m_Persistence->GetProperty(propertyName.get(), value);
    });
}

OutsidePtr<IInternalFDT12Util> CExternalPropertyBag::PersistenceData() const {
    if (!m_bPersistenceReady) return nullptr;
    // The interface is not cached: a persistence object without it gives null here, which
    // WithPersistenceData turns into E_FAIL.
    return m_Persistence.query<IInternalFDT12Util>();
}

template <class Call>
HRESULT CExternalPropertyBag::WithPersistenceData(Call&& call) const noexcept {
    return com_boundary([&]() -> HRESULT {
        const auto data = PersistenceData();
        return data ? call(data.get()) : E_FAIL;
    });
}

HRESULT CExternalPropertyBag::GetPersistentData(VARIANT* Buffer) {
    return WithPersistenceData([&](IInternalFDT12Util* data) { return data->GetPersistentData(Buffer); });
}

HRESULT CExternalPropertyBag::SetPersistentData(VARIANT Buffer) {
    return WithPersistenceData([&](IInternalFDT12Util* data) { return data->SetPersistentData(Buffer); });
}

HRESULT CExternalPropertyBag::PrepareForcedDestruction() {
    return WithPersistenceData([](IInternalFDT12Util* data) { return data->PrepareForcedDestruction(); });
}

HRESULT CreateCExternalPropertyBag(IUnknown* outer, REFIID riid, void** ppv) {
    return CreateComObject<CExternalPropertyBag>(outer, riid, ppv);
}

}  // namespace dtm
