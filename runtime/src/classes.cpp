/*
 * Registers each runtime object type as an in-process COM class so clients can create it by CLSID,
 * and maps a CLSID back to its table name. kClasses pairs each CLSID with a name and a create<T>
 * instance. RegisterRuntimeClasses builds one class factory per row and registers it. The cookies
 * it returns must later go to RevokeRuntimeClasses to withdraw those registrations.
 */
#include "runtime/classes.h"

#include "platform/class_registry.h"
#include "runtime/commands.h"
#include "runtime/method_context.h"
#include "runtime/structure.h"

namespace rt {

namespace {
// Creates one object of runtime class T for the class registry; a planned creation
// failure answers instead.
template <class T>
HRESULT create(REFIID riid, void** ppv) {
    // A null out pointer is rejected first, and *ppv is cleared so that every later failure,
    // planned ones included, leaves the caller holding null.
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    return com_boundary([&]() -> HRESULT {
        auto obj = make_com<T>();
        // The object is built before the fault plan is asked, because the plan is keyed by its
        // kind; a planned failure drops the new object and returns that HRESULT without querying
        // any interface.
        HRESULT planned = faults().onCreation(obj->kind());
        if (FAILED(planned)) return planned;
        // An unsupported riid yields QueryInterface's own error, not S_OK.
        return obj->QueryInterface(riid, ppv);
    });
}

// One registry row: the CLSID clients create by, the name RuntimeClassName reports, and the
// creator the class factory calls.
struct RuntimeClass {
    const CLSID* clsid;
    const char* name;
    HRESULT (*create)(REFIID, void**);
};

const RuntimeClass kClasses[] = {
    {&hart::CLSID_ItemRef, "ItemRef", create<ItemRefObject>},
    {&hart::CLSID_ItemRefList, "ItemRefList", create<ItemRefListObject>},
    {&hart::CLSID_VariableItem, "VariableItem", create<VariableItemObject>},
    {&hart::CLSID_CommandItem, "CommandItem", create<CommandItemObject>},
    {&hart::CLSID_MenuItem, "MenuItem", create<MenuItemObject>},
    {&hart::CLSID_MethodItem, "MethodItem", create<MethodItemObject>},
    {&hart::CLSID_UnitRelationItem, "UnitRelationItem", create<UnitRelationItemObject>},
    {&hart::CLSID_ArrayItem, "ArrayItem", create<ArrayItemObject>},
    {&hart::CLSID_CollectionItem, "CollectionItem", create<CollectionItemObject>},
    {&hart::CLSID_VariableType, "VariableType", create<VariableTypeObject>},
    {&hart::CLSID_EnumValue, "EnumValue", create<EnumValueObject>},
    {&hart::CLSID_BitEnumValue, "BitEnumValue", create<BitEnumValueObject>},
    {&hart::CLSID_StatusClassSet, "StatusClassSet", create<StatusClassSetObject>},
    {&hart::CLSID_OutputClassList, "OutputClassList", create<OutputClassListObject>},
    {&hart::CLSID_OutputClass, "OutputClass", create<OutputClassObject>},
    {&hart::CLSID_IndexValueList, "IndexValueList", create<IndexValueListObject>},
    {&hart::CLSID_Transaction, "Transaction", create<TransactionObject>},
    {&hart::CLSID_DataItemList, "DataItemList", create<DataItemListObject>},
    {&hart::CLSID_DataItem, "DataItem", create<DataItemObject>},
    {&hart::CLSID_ResponseCodeList, "ResponseCodeList", create<ResponseCodeListObject>},
    {&hart::CLSID_ResponseCode, "ResponseCode", create<ResponseCodeObject>},
    {&hart::CLSID_ArrayElementList, "ArrayElementList", create<ArrayElementListObject>},
    {&hart::CLSID_ArrayElement, "ArrayElement", create<ArrayElementObject>},
    {&hart::CLSID_CollectionMemberList, "CollectionMemberList", create<CollectionMemberListObject>},
    {&hart::CLSID_CollectionMember, "CollectionMember", create<CollectionMemberObject>},
    {&hart::CLSID_MenuEntryList, "MenuEntryList", create<MenuEntryListObject>},
    {&hart::CLSID_MenuEntry, "MenuEntry", create<MenuEntryObject>},
    {&hart::CLSID_UnitRelationMemberList, "UnitRelationMemberList", create<UnitRelationMemberListObject>},
    {&hart::CLSID_MethodLocalBuffer, "MethodLocalBuffer", create<MethodLocalBufferObject>},
};
}  // namespace

std::vector<DWORD> RegisterRuntimeClasses() {
    std::vector<DWORD> cookies;
    for (const auto& c : kClasses) {
        ComPtr<IClassFactory> factory;
        DWORD cookie = 0;
        // REGCLS_MULTIPLEUSE keeps each registered factory serving every later creation for its
        // CLSID, not only the first.
        if (FAILED(CreateClassFactory(c.create, factory.put())) ||
            FAILED(CoRegisterClassObject(*c.clsid, factory.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie))) {
            // Rows registered so far are revoked before throwing, so a failed call leaves no
            // registration behind; the failing row's cookie was never pushed.
            RevokeRuntimeClasses(cookies);
            throw ComError(E_FAIL);
        }
        cookies.push_back(cookie);
    }
    return cookies;
}

void RevokeRuntimeClasses(const std::vector<DWORD>& cookies) {
    for (DWORD cookie : cookies) CoRevokeClassObject(cookie);
}

// A linear search: CLSID_MenuItem gives "MenuItem", and a CLSID absent from kClasses gives an
// empty string.
std::string RuntimeClassName(REFCLSID clsid) {
    for (const auto& c : kClasses)
        if (*c.clsid == clsid) return c.name;
    return {};
}

}  // namespace rt
