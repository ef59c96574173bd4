/*
 * Implements the runtime steps of a member reference and the walks built from them. lookUpElement
 * chains the array steps, walkMemberPath carries one handle through the collection members, and
 * resolveMemberReference adds a kind check on the item the walk reaches.
 */
#include "core/member_reference.h"

#include "core/runtime_calls.h"

namespace dm {

ArrayItemPtr findArray(const KernelPtr& Kernel, std::u16string_view arrayName) {
    auto ref = makeItemRef(arrayName, hart::ItemKindReferenceArray);
    DispatchPtr found;
    check(required(Kernel)->GetArray(ref.addr(), found.put()));
    // The result is not required, so a missing array returns null to the caller instead of
    // throwing.
    return as<hart::ArrayItem>(found);
}

ItemHandlePtr arrayHandle(const ArrayItemPtr& array) {
    ItemHandlePtr handle;
    check(required(array)->get_Handle(handle.put()));
    return handle;
}

DispatchPtr arrayView(const ItemHandlePtr& handle) {
    DispatchPtr view;
    check(required(handle)->get_Array(view.put()));
    return view;
}

Variant variableValue(const KernelPtr& Kernel, std::u16string_view variableName) {
    auto ref = makeItemRef(variableName, hart::ItemKindVariable);
    DispatchPtr found;
    check(required(Kernel)->GetVariable(ref.addr(), found.put()));
    auto variable = as<hart::VariableItem>(found);
    Variant value;
    check(required(variable)->get_Value(value.put()));
    return value;
}

// The view and index are taken by value because GetArrayElement receives their addresses; the
// caller's own objects are never handed out by address.
ItemHandlePtr arrayElement(const KernelPtr& Kernel, DispatchPtr view, Variant index) {
    ItemHandlePtr element;
    check(required(Kernel)->GetArrayElement(view.addr(), &index, element.put()));
    return element;
}

DispatchPtr collectionView(const ItemHandlePtr& handle) {
    DispatchPtr view;
    check(required(handle)->get_Collection(view.put()));
    return view;
}

ItemHandlePtr collectionMember(const KernelPtr& Kernel, DispatchPtr view, std::u16string_view memberName) {
    Variant name = Variant::str(memberName);
    ItemHandlePtr member;
    check(required(Kernel)->GetCollectionMember(view.addr(), &name, member.put()));
    return member;
}

ItemRefPtr handleReference(const ItemHandlePtr& handle) {
    ItemRefPtr ref;
    check(required(handle)->get_Reference(ref.put()));
    return ref;
}

std::int32_t referenceKind(const ItemRefPtr& ref) {
    std::int32_t kind = 0;
    check(required(ref)->get_Kind(&kind));
    return kind;
}

std::u16string referenceName(const ItemRefPtr& ref) {
    BStr name;
    check(required(ref)->get_Name(name.put()));
    // The name is returned as an owned string, so it stays valid after the BStr is freed here.
    return name.str();
}

ItemHandlePtr lookUpElement(const KernelPtr& Kernel, std::u16string_view arrayName, const ArrayIndex& index) {
    auto handle = required(arrayHandle(required(findArray(Kernel, arrayName))));
    // An index variable is read only after the array and its handle are found, so its value at
    // that moment picks the element. Example: ArrayIndex(u"idx") passes idx's Value as given;
    // ArrayIndex(3) passes VT_I2 3.
    Variant value = index.isVariable() ? variableValue(Kernel, index.variable) : Variant::i2(index.constant);
    return arrayElement(Kernel, required(arrayView(handle)), std::move(value));
}

ItemHandlePtr walkMemberPath(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                             const MemberPath& path, const ReferenceSites& sites) {
    auto handle = lookUpElement(Kernel, path.array, path.index);
    // After the handle turns null, each later iteration only reports. Example: a two-member path
    // whose element is missing reports three times, at sites.element for k 0, at sites.member for
    // k 1, and at sites.member after the loop.
    for (std::size_t k = 0; k < path.count; ++k) {
        if (!handle) {
            reportReferenceError(ComponentModel, k == 0 ? sites.element : sites.member, ReferenceReason::Nothing);
            continue;
        }
        // The handle is replaced by the member's, so a member that is not found makes the next
        // check report.
        handle = collectionMember(Kernel, required(collectionView(handle)), path.members[k]);
    }
    // With no members (count 0) the final test is the element check, hence sites.element there.
    if (!handle)
        reportReferenceError(ComponentModel, path.count == 0 ? sites.element : sites.member, ReferenceReason::Nothing);
    return handle;
}

bool kindAccepted(ReferenceReason kindReason, std::int32_t kind) {
    if (kindReason == ReferenceReason::MustBeMenuEntry)
        return kind == hart::ItemKindVariable || kind == hart::ItemKindMenu || kind == hart::ItemKindEditDisplay ||
               kind == hart::ItemKindMethod;
    return kind == hart::ItemKindVariable;
}

ItemRefPtr resolveMemberReference(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  const MemberPath& path, const ReferenceSites& sites,
                                  ReferenceReason kindReason) {
    auto handle = walkMemberPath(Kernel, ComponentModel, path, sites);
    // A failed walk has already reported, so nothing more is reported here.
    if (!handle) return nullptr;
    // A found handle must give a reference; a null reference throws E_POINTER rather than
    // reporting.
    auto ref = required(handleReference(handle));
    // Example: a path ending at a menu is reported with MustBeVariable under the default reason,
    // but passes with MustBeMenuEntry.
    if (!kindAccepted(kindReason, referenceKind(ref))) {
        reportReferenceError(ComponentModel, sites.member, kindReason);
        return nullptr;
    }
    return ref;
}

}  // namespace dm
