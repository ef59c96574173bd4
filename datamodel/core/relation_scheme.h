// The unit-relation scheme: the variable that holds a unit and the variables expressed
// in it.
//
//     describeUnitRelation(Kernel, ComponentModel, Obj)
//         .unit(pvMember(u"DIGITAL_UNITS", 979))
//         .members({pvMember(u"DIGITAL_VALUE", 980), ...});
//
// A unit target that names nothing leaves UnitRelationItem.UnitVariable unput (the
// relation keeps the unit variable it held); a member that names nothing is left out of
// the list. A new member list is put on every description, also when the unit failed.
// A failing runtime call throws ComError and ends the description at that step.
#pragma once

#include "core/collection_scheme.h"

#include <initializer_list>

namespace dm {

class UnitRelationDescription {
public:
    UnitRelationDescription(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                            UnitRelationItemPtr& Obj)
        : kernel_(Kernel), model_(ComponentModel), obj_(Obj) {}

    // UnitRelationItem.UnitVariable := the target's reference, when it gives one.
    UnitRelationDescription& unit(const Target& unit);
    // A new UnitRelationMemberList put as UnitRelationItem.Members, then, in order, each
    // target's reference appended (UnitRelationMemberList.Add on the list fetched anew).
    UnitRelationDescription& members(std::initializer_list<Target> members);

private:
    const KernelPtr& kernel_;
    const ComponentModelPtr& model_;
    UnitRelationItemPtr& obj_;
};

inline UnitRelationDescription describeUnitRelation(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                    UnitRelationItemPtr& Obj) {
    return UnitRelationDescription(Kernel, ComponentModel, Obj);
}

}  // namespace dm
