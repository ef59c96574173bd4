/*
 * Setters and getters through which a data model fills in the structure of menus, collections,
 * reference arrays, unit relations and methods. Each method runs its body inside call, and most
 * store their argument in a field through shared helpers: text for strings, putRef for item
 * references, give for returning a list, and append or list.add for growing lists. The kernel
 * later reads the stored array elements and collection members to resolve them to registered
 * handles.
 */
#include "runtime/structure.h"

#include "attributes.h"

#include <limits>

namespace rt {

// ---------------------------------------------------------------------------
// Menus
// ---------------------------------------------------------------------------
HRESULT MenuEntryObject::putref_Item(hart::ItemRef* Ref) {
    return call("putref_Item", [&] { putRef(item, Ref); }, Ref);
}
HRESULT MenuEntryObject::put_Qualifier(std::int32_t* Index, VARIANT_BOOL Value) {
    return call("put_Qualifier", [&] { return putFlag(qualifiers, Index, Value, 2); }, Index, Bool{Value});
}
HRESULT MenuEntryListObject::Add(hart::MenuEntry** Entry, std::int32_t* Before, std::int32_t* After) {
    return call("Add", [&] { return list.add(Entry, Before, After); }, Entry, Before, After);
}
HRESULT MenuItemObject::put_Label(BSTR Label) {
    return call("put_Label", [&] { label = text(Label); }, Label);
}
HRESULT MenuItemObject::get_Entries(hart::MenuEntryList** out) {
    return call("get_Entries", [&] { return give(entries, out); });
}
HRESULT MenuItemObject::putref_Entries(hart::MenuEntryList* List) {
    // The list is replaced outright, not merged with existing entries.
    return call("putref_Entries", [&] { entries = ComPtr<hart::MenuEntryList>(List); }, List);
}

// ---------------------------------------------------------------------------
// Collections
// ---------------------------------------------------------------------------
HRESULT CollectionMemberObject::put_Name(BSTR Name) {
    // This name is what GetCollectionMember compares against, exactly.
    return call("put_Name", [&] { name = text(Name); }, Name);
}
HRESULT CollectionMemberObject::putref_Item(hart::ItemRef* Ref) {
    // The referenced name and kind decide which registered handle a kernel lookup returns for this
    // member.
    return call("putref_Item", [&] { putRef(item, Ref); }, Ref);
}
HRESULT CollectionMemberObject::put_Description(BSTR Description) {
    return call("put_Description", [&] { descriptionText = text(Description); }, Description);
}
HRESULT CollectionMemberObject::put_Help(BSTR Help) {
    return call("put_Help", [&] { help = text(Help); }, Help);
}
HRESULT CollectionMemberListObject::Add(hart::CollectionMember** Member) {
    return call("Add", [&] { return append(entries, Member); }, Member);
}
HRESULT CollectionItemObject::put_Label(BSTR Label) {
    return call("put_Label", [&] { label = text(Label); }, Label);
}
HRESULT CollectionItemObject::get_Members(hart::CollectionMemberList** out) {
    return call("get_Members", [&] { return give(members, out); });
}
HRESULT CollectionItemObject::putref_Members(hart::CollectionMemberList* List) {
    // Replacing the list changes which members GetCollectionMember sees from then on.
    return call("putref_Members", [&] { members = ComPtr<hart::CollectionMemberList>(List); }, List);
}

// ---------------------------------------------------------------------------
// Reference arrays
// ---------------------------------------------------------------------------
HRESULT ArrayElementObject::get_Index(std::int16_t* out) {
    return call("get_Index", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        // An element never given an index reads as 0; 40000 fails with DISP_E_OVERFLOW, while
        // -32768 reads back unchanged.
        const std::int32_t v = index.value_or(0);
        // Put as 32 bits, read as 16: a value outside the 16-bit range cannot be read.
        if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
            return DISP_E_OVERFLOW;
        *out = static_cast<std::int16_t>(v);
        return S_OK;
    });
}
HRESULT ArrayElementObject::put_Index(std::int32_t Index) {
    // Any 32-bit value is stored; only get_Index narrows it.
    return call("put_Index", [&] { index = Index; }, Index);
}
HRESULT ArrayElementObject::putref_Item(hart::ItemRef* Ref) {
    // As for collection members, the reference's name and kind pick the handle GetArrayElement
    // returns.
    return call("putref_Item", [&] { putRef(item, Ref); }, Ref);
}
HRESULT ArrayElementObject::put_Description(BSTR Description) {
    return call("put_Description", [&] { descriptionText = text(Description); }, Description);
}
HRESULT ArrayElementObject::put_Help(BSTR Help) {
    return call("put_Help", [&] { help = text(Help); }, Help);
}
HRESULT ArrayElementListObject::Add(hart::ArrayElement** Element, std::int32_t* Before, std::int32_t* After) {
    // Before and After choose the insertion point through list.add, as for menu entries and item
    // references.
    return call("Add", [&] { return list.add(Element, Before, After); }, Element, Before, After);
}
HRESULT ArrayElementListObject::get_Count(std::int32_t* out) {
    return call("get_Count", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        *out = static_cast<std::int32_t>(list.entries.size());
        return S_OK;
    });
}
HRESULT ArrayElementListObject::get_Item(std::int32_t Position, hart::ArrayElement** out) {
    // Position is a place in the list, unlike the element's own Index that the kernel matches.
    return call("get_Item", [&] { return list.item(Position, out); }, Position);
}
HRESULT ArrayItemObject::put_Help(BSTR Help) {
    return call("put_Help", [&] { help = text(Help); }, Help);
}
HRESULT ArrayItemObject::get_Elements(hart::ArrayElementList** out) {
    return call("get_Elements", [&] { return give(elements, out); });
}
HRESULT ArrayItemObject::putref_Elements(hart::ArrayElementList* List) {
    // Replacing the list changes which elements GetArrayElement sees from then on.
    return call("putref_Elements", [&] { elements = ComPtr<hart::ArrayElementList>(List); }, List);
}

// ---------------------------------------------------------------------------
// Unit relations
// ---------------------------------------------------------------------------
HRESULT UnitRelationMemberListObject::Add(hart::ItemRef** Ref) {
    // Unit relation members are plain item references, appended in call order.
    return call("Add", [&] { return append(entries, Ref); }, Ref);
}
HRESULT UnitRelationItemObject::putref_UnitVariable(hart::ItemRef* Ref) {
    // The unit variable is held as a reference, not a handle, so it is resolved by name and kind
    // whenever used.
    return call("putref_UnitVariable", [&] { putRef(unitVariable, Ref); }, Ref);
}
HRESULT UnitRelationItemObject::get_Members(hart::UnitRelationMemberList** out) {
    return call("get_Members", [&] { return give(members, out); });
}
HRESULT UnitRelationItemObject::putref_Members(hart::UnitRelationMemberList* List) {
    return call("putref_Members", [&] { members = ComPtr<hart::UnitRelationMemberList>(List); }, List);
}

// ---------------------------------------------------------------------------
// Methods
// ---------------------------------------------------------------------------
HRESULT MethodItemObject::put_Label(BSTR Label) {
    return call("put_Label", [&] { label = text(Label); }, Label);
}
HRESULT MethodItemObject::put_Help(BSTR Help) {
    return call("put_Help", [&] { help = text(Help); }, Help);
}
HRESULT MethodItemObject::put_Validity(VARIANT_BOOL Valid) {
    // Any nonzero VARIANT_BOOL counts as valid, not only VARIANT_TRUE.
    return call("put_Validity", [&] { validity = Valid != VARIANT_FALSE; }, Bool{Valid});
}

}  // namespace rt
