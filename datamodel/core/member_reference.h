// Member references array[index].M1[.M2]: the steps that resolve such a DD expression
// through Kernel while an item is described, shared by commands, arrays, unit relations,
// menus, collections and method bodies.
//
// The steps return what the runtime gives (a null handle or view included) and leave it
// to the caller which results it tests and what it reports; each step only refuses to
// call through a missing object of its own (ComError E_POINTER, never a null dereference).
// `walkMemberPath` applies the reporting rules of the references made while an item is
// described (command data items, unit relations, the device's menus and collections);
// `resolveMemberReference` adds the kind check of command data items and unit relations.
// Method bodies apply rules of their own to the single steps.
#pragma once

#include "core/item_function.h"
#include "core/reference_error.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dm {

using ItemRefPtr = ComPtr<hart::ItemRef>;
using DispatchPtr = ComPtr<IDispatch>;

// ---------------------------------------------------------------------------
// The steps
// ---------------------------------------------------------------------------

// A new ItemRef (name, ReferenceArray) passed to Kernel.GetArray; the result taken as
// ArrayItem. Null when the runtime gives no array.
ArrayItemPtr findArray(const KernelPtr& Kernel, std::u16string_view arrayName);

// ArrayItem.Handle of the array (null when the runtime gives none).
ItemHandlePtr arrayHandle(const ArrayItemPtr& array);

// ItemHandle.Array: the array view used to look elements up (null when none).
DispatchPtr arrayView(const ItemHandlePtr& handle);

// The current value of a variable: a new ItemRef (name, Variable) passed to
// Kernel.GetVariable, the result taken as VariableItem, then VariableItem.Value. The
// value is returned exactly as the runtime gives it. A variable the runtime cannot find
// ends the operation (E_POINTER).
Variant variableValue(const KernelPtr& Kernel, std::u16string_view variableName);

// Kernel.GetArrayElement(view, index): the element's handle, or null when the array has
// no element with that index.
ItemHandlePtr arrayElement(const KernelPtr& Kernel, DispatchPtr view, Variant index);

// ItemHandle.Collection: the collection view of an element or member (null when the item
// is no collection).
DispatchPtr collectionView(const ItemHandlePtr& handle);

// Kernel.GetCollectionMember(view, name as a string VARIANT): the member's handle, or
// null when the collection has no member of that name.
ItemHandlePtr collectionMember(const KernelPtr& Kernel, DispatchPtr view, std::u16string_view memberName);

// ItemHandle.Reference: the runtime's own reference to the item a handle stands for.
ItemRefPtr handleReference(const ItemHandlePtr& handle);

// ItemRef.Kind and ItemRef.Name of a reference.
std::int32_t referenceKind(const ItemRefPtr& ref);
std::u16string referenceName(const ItemRefPtr& ref);

// ---------------------------------------------------------------------------
// A member reference as the DD states it
// ---------------------------------------------------------------------------

// The element index: a constant (passed as a VT_I2 VARIANT) or the current value of a
// variable (passed on as VariableItem.Value gives it).
struct ArrayIndex {
    constexpr ArrayIndex(int constant) : constant(static_cast<std::int16_t>(constant)) {}
    constexpr ArrayIndex(std::u16string_view variable) : variable(variable) {}
    constexpr ArrayIndex(const char16_t* variable) : variable(variable) {}
    bool isVariable() const { return !variable.empty(); }

    std::int16_t constant = 0;
    std::u16string_view variable;
};

// array[index].M1 ... Mn with n from 0 to 2 (n = 0: the element itself).
struct MemberPath {
    constexpr MemberPath(std::u16string_view array, ArrayIndex index, std::initializer_list<std::u16string_view> names)
        : array(array), index(index) {
        for (auto name : names)
            if (count < members.size()) members[count++] = name;
    }

    std::u16string_view array;
    ArrayIndex index;
    std::array<std::u16string_view, 2> members{};
    std::size_t count = 0;
};

// Where the checks of one reference stand: the element check at `element`, the member
// checks and the kind check at `member`. A one-name reference of the commands has both
// at the same place.
struct ReferenceSites {
    DdPosition element;
    DdPosition member;
};
constexpr ReferenceSites at(std::u16string_view path, std::int32_t line, std::int32_t column) {
    return {{path, line, column}, {path, line, column}};
}
constexpr ReferenceSites at(std::u16string_view path, std::int32_t line, std::int32_t elementColumn,
                            std::int32_t memberColumn) {
    return {{path, line, elementColumn}, {path, line, memberColumn}};
}

// The handle of the array's element for `index`: findArray, arrayHandle, (the index
// variable's value), arrayView, arrayElement, in that order of runtime calls. The array,
// its handle and its view are required (a missing one ends the operation, E_POINTER).
ItemHandlePtr lookUpElement(const KernelPtr& Kernel, std::u16string_view arrayName, const ArrayIndex& index);

// Walks the path from its element through each member, one handle carried through all
// steps. Before each member lookup and once at the end the handle is tested: when it is
// null, that check's message ("reference evaluates to Nothing") is reported (the element
// check at sites.element, the member checks at sites.member) and no further lookup is
// made, though each later check reports again. A found element or member must have a
// collection view for the next member (E_POINTER otherwise). Returns the last handle, or
// null after a failed check.
ItemHandlePtr walkMemberPath(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                             const MemberPath& path, const ReferenceSites& sites);

// Whether an item of `kind` passes the kind check that reports `kindReason`: a menu entry
// (MustBeMenuEntry) may name a variable, a menu, an edit display or a method; every other
// check takes a variable only.
bool kindAccepted(ReferenceReason kindReason, std::int32_t kind);

// The reference a data item receives for the path: the walk, then the kind check (the
// item the last handle stands for must pass kindAccepted; otherwise `kindReason` is
// reported at sites.member). Null after any failed check.
ItemRefPtr resolveMemberReference(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  const MemberPath& path, const ReferenceSites& sites,
                                  ReferenceReason kindReason = ReferenceReason::MustBeVariable);

}  // namespace dm
