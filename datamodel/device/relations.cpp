// The device's four unit relations: the concentration unit for the concentration block,
// the three threshold blocks, the three hysteresis values and the service values; the
// sensor temperature's units for the temperature block. Every unit variable and member is
// named as a variable and resolved by the runtime when it uses the relation.
#include "core/item_functions.h"
#include "core/relation_scheme.h"

namespace dm {

// This relation ties 38 members to currentConcentrationUnits. It covers nine limit values each
// (Lsl, Usl, MinSpan, the minimum and maximum of LTP and UTP, then LTP and UTP) for the current
// concentration and for thresholds 1, 2 and 3. It also covers measuredUpperValue and
// valuedUpperValue.
UnitRelationItemPtr UnitSpecifier_concentrationConfigUnitsR(const KernelPtr& Kernel,
                                                            const ComponentModelPtr& ComponentModel,
                                                            UnitRelationItemPtr& Obj) {
    // A variable left out of this list is not tied to currentConcentrationUnits by this relation,
    // even if a sibling with the same prefix is.
    describeUnitRelation(Kernel, ComponentModel, Obj)
        .unit(variableNamed(u"currentConcentrationUnits"))
        .members({
            variableNamed(u"currentConcentrationLsl"),
            variableNamed(u"currentConcentrationUsl"),
            variableNamed(u"currentConcentrationMinSpan"),
            variableNamed(u"currentConcentrationMinimumLTP"),
            variableNamed(u"currentConcentrationMaximumLTP"),
            variableNamed(u"currentConcentrationMinimumUTP"),
            variableNamed(u"currentConcentrationMaximumUTP"),
            variableNamed(u"currentConcentrationLTP"),
            variableNamed(u"currentConcentrationUTP"),
            variableNamed(u"threshold1Lsl"),
            variableNamed(u"threshold1Usl"),
            variableNamed(u"threshold1MinSpan"),
            variableNamed(u"threshold1MinimumLTP"),
            variableNamed(u"threshold1MaximumLTP"),
            variableNamed(u"threshold1MinimumUTP"),
            variableNamed(u"threshold1MaximumUTP"),
            variableNamed(u"threshold1LTP"),
            variableNamed(u"threshold1UTP"),
            variableNamed(u"threshold2Lsl"),
            variableNamed(u"threshold2Usl"),
            variableNamed(u"threshold2MinSpan"),
            variableNamed(u"threshold2MinimumLTP"),
            variableNamed(u"threshold2MaximumLTP"),
            variableNamed(u"threshold2MinimumUTP"),
            variableNamed(u"threshold2MaximumUTP"),
            variableNamed(u"threshold2LTP"),
            variableNamed(u"threshold2UTP"),
            variableNamed(u"threshold3Lsl"),
            variableNamed(u"threshold3Usl"),
            variableNamed(u"threshold3MinSpan"),
            variableNamed(u"threshold3MinimumLTP"),
            variableNamed(u"threshold3MaximumLTP"),
            variableNamed(u"threshold3MinimumUTP"),
            variableNamed(u"threshold3MaximumUTP"),
            variableNamed(u"threshold3LTP"),
            variableNamed(u"threshold3UTP"),
            variableNamed(u"measuredUpperValue"),
            variableNamed(u"valuedUpperValue"),
        });
    return Obj;
}

// This relation uses the same unit variable as concentrationConfigUnitsR, so one change of
// currentConcentrationUnits reaches both lists. Its ten members are the measured value, the three
// thresholds, the three hysteresis values, deadZoneV, point20mAV and upperValueV.
UnitRelationItemPtr UnitSpecifier_concentrationDigitalUnitsR(const KernelPtr& Kernel,
                                                             const ComponentModelPtr& ComponentModel,
                                                             UnitRelationItemPtr& Obj) {
    // The threshold and hysteresis members are the values written by command 166 and read by 167;
    // that block's thresholdLevel is not a member. upperValueV sits here, while measuredUpperValue
    // and valuedUpperValue sit in concentrationConfigUnitsR. Because both relations share one unit
    // variable, the split does not change which unit applies.
    describeUnitRelation(Kernel, ComponentModel, Obj)
        .unit(variableNamed(u"currentConcentrationUnits"))
        .members({
            variableNamed(u"currentConcentrationValue"),
            variableNamed(u"threshold1Value"),
            variableNamed(u"threshold2Value"),
            variableNamed(u"threshold3Value"),
            variableNamed(u"hysteresis1Value"),
            variableNamed(u"hysteresis2Value"),
            variableNamed(u"hysteresis3Value"),
            variableNamed(u"deadZoneV"),
            variableNamed(u"point20mAV"),
            variableNamed(u"upperValueV"),
        });
    return Obj;
}

// Its single member, sensorTemperatureValue, follows sensorTemperatureUnits, which is not the unit
// variable of sensorTemperatureConfigUnitsR. The value and its limits are therefore tied to
// separate unit choices.
UnitRelationItemPtr UnitSpecifier_sensorTemperatureUnitsR(const KernelPtr& Kernel,
                                                          const ComponentModelPtr& ComponentModel,
                                                          UnitRelationItemPtr& Obj) {
    describeUnitRelation(Kernel, ComponentModel, Obj)
        .unit(variableNamed(u"sensorTemperatureUnits"))
        .members({
            variableNamed(u"sensorTemperatureValue"),
        });
    return Obj;
}

// This relation holds nine temperature limits with the same suffixes as the concentration limits
// in concentrationConfigUnitsR, all tied to sensorTemperatureConfigUnits.
UnitRelationItemPtr UnitSpecifier_sensorTemperatureConfigUnitsR(const KernelPtr& Kernel,
                                                                const ComponentModelPtr& ComponentModel,
                                                                UnitRelationItemPtr& Obj) {
    // sensorTemperatureValue itself is not listed here, because it belongs to
    // sensorTemperatureUnitsR.
    describeUnitRelation(Kernel, ComponentModel, Obj)
        .unit(variableNamed(u"sensorTemperatureConfigUnits"))
        .members({
            variableNamed(u"sensorTemperatureLsl"),
            variableNamed(u"sensorTemperatureUsl"),
            variableNamed(u"sensorTemperatureMinSpan"),
            variableNamed(u"sensorTemperatureMinimumLTP"),
            variableNamed(u"sensorTemperatureMaximumLTP"),
            variableNamed(u"sensorTemperatureMinimumUTP"),
            variableNamed(u"sensorTemperatureMaximumUTP"),
            variableNamed(u"sensorTemperatureLTP"),
            variableNamed(u"sensorTemperatureUTP"),
        });
    return Obj;
}

}  // namespace dm
