// CExternalPropertyBag: a property bag whose values go into the runtime's persistence
// object, and which passes that object's byte-array interface IInternalFDT12Util through.
// It lets a business object that persists itself only through IPersistPropertyBag take
// part in the byte-array exchange of InternalDtmData.
#pragma once

#include "fdt_interfaces/fdt.h"
#include "module.h"
#include "outside.h"
#include "platform/persist.h"

namespace dtm {

class CExternalPropertyBag final : public ComObject<DtmModule, IPropertyBag, fdt::IInternalFDT12Util> {
public:
    CExternalPropertyBag();
    ~CExternalPropertyBag() override;

    // IPropertyBag
    HRESULT Read(const OLECHAR* name, VARIANT* value, IErrorLog* errorLog) override;
    HRESULT Write(const OLECHAR* name, VARIANT* value) override;

    // IInternalFDT12Util, passed through to the persistence object
    HRESULT GetPersistentData(VARIANT* Buffer) override;
    HRESULT SetPersistentData(VARIANT Buffer) override;
    HRESULT PrepareForcedDestruction() override;

private:
    // The persistence object's byte-array interface; a raise from its QueryInterface is
    // passed on.
    OutsidePtr<fdt::IInternalFDT12Util> PersistenceData() const;
    // Calls that interface; without it E_FAIL, and a raise from it E_FAIL too.
    template <class Call>
    HRESULT WithPersistenceData(Call&& call) const noexcept;

    OutsidePtr<fdt::IExternalDtmPersistence> m_Persistence;
    bool m_bPersistenceReady = false;
};

}  // namespace dtm
