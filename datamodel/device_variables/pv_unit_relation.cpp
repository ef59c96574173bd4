// The unit relation of the primary variable: its unit and the variables expressed in it,
// all reached through element 0 of dynamic_variables each time the relation is described.
#include "core/item_functions.h"
#include "core/relation_scheme.h"

namespace dm {

namespace {

// Member `member` of the primary variable's collection, at line `line`, column 27 of the
// device's DD; it must be a variable.
ItemReached primaryVariableMember(std::u16string_view member, std::int32_t line) {
    return {{u"dynamic_variables", 0, {member}}, at(DdSourcePath::Device, line, 27), ReferenceReason::MustBeVariables};
}

}  // namespace

UnitRelationItemPtr UnitSpecifier_pvUnitRelation(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 UnitRelationItemPtr& Obj) {
    describeUnitRelation(Kernel, ComponentModel, Obj)
        .unit(primaryVariableMember(u"DIGITAL_UNITS", 979))
        .members({
            primaryVariableMember(u"DIGITAL_VALUE", 980),
            primaryVariableMember(u"UPPER_SENSOR_LIMIT", 981),
            primaryVariableMember(u"LOWER_SENSOR_LIMIT", 982),
            primaryVariableMember(u"MINIMUM_SPAN", 983),
        });
    return Obj;
}

}  // namespace dm
