/*
 * Implements the two UnitRelationDescription steps. Both write straight to the UnitRelationItem in
 * obj_, which, like the kernel and model, is held by reference, so the caller's objects must
 * outlive the chain.
 */
#include "core/relation_scheme.h"

#include "core/runtime_calls.h"

namespace dm {

UnitRelationDescription& UnitRelationDescription::unit(const Target& unit) {
    if (auto ref = targetReference(kernel_, model_, unit)) check(required(obj_)->putref_UnitVariable(ref.get()));
    return *this;
}

UnitRelationDescription& UnitRelationDescription::members(std::initializer_list<Target> members) {
    {
        auto list = create<hart::UnitRelationMemberList>(hart::CLSID_UnitRelationMemberList);
        check(required(obj_)->putref_Members(list.get()));
    }
    for (const auto& m : members) {
        auto ref = targetReference(kernel_, model_, m);
        if (!ref) continue;
        // Each append goes to the Members read back from the item, not to the list created above.
        ComPtr<hart::UnitRelationMemberList> list;
        check(obj_->get_Members(list.put()));
        check(required(list)->Add(ref.addr()));
    }
    return *this;
}

}  // namespace dm
