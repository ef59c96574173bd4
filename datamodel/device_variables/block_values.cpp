// The value, unit, configuration-unit and update-period variables of the device's two
// measured device variables. The concentration variables are the template of every
// device-variable block; its two unit variables offer the units that availableUnits
// allows.
#include "core/item_functions.h"
#include "core/variable_scheme.h"
#include "device_variables/concentration_unit_filter.h"

namespace dm {

using namespace hart;

namespace {

// This label is shared by both concentration unit variables, so the host shows the unit and the
// configuration unit under the same English and Russian text.
constexpr MultiLanguageText UnitsLabel = u"Units" u"|ru|Единицы измерения";

// The sensor temperature's one unit, degrees Celsius.
Enumerated CelsiusOnly() { return Enumerated{.size = 1, .max = 32, .entries = {Entry{32, u"C"}}}; }

// Describes the update period. Both blocks call this helper, so both get the same fixed label and
// a read-only TimeValue type.
void describeUpdatePeriod(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"update_period_temp")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(TimeValue{});
}

}  // namespace

// ---------------------------------------------------------------------------
// The concentration
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_currentConcentrationValue(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    // The dynamic, read-only measured value. The label has an English text plus sections marked
    // |ru| and |ru zz|, passed to the label as they stand.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Current Concentration" u"|ru|Текущая концентрация" u"|ru zz|Текущая концентрация")
        .classes({ClassDynamic})
        .handling(Handling::Read)
        .type(Float{});
    return Obj;
}

// The concentration unit variable. It is writable, and its type comes from ConcentrationUnits.
VariableItemPtr VarAttrs_currentConcentrationUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    // This chain alone attaches read_168 as a PreRead action, so it is the one difference from the
    // configuration unit variable below.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(UnitsLabel)
        .classes({ClassDevice})
        .handling(Handling::ReadWrite)
        .type(ConcentrationUnits())
        .actions(ActionList::PreRead, u"read_168");
    return Obj;
}

// The concentration update period.
VariableItemPtr VarAttrs_currentConcentrationUpdatePeriod(const KernelPtr& Kernel,
                                                          const ComponentModelPtr& ComponentModel,
                                                          VariableItemPtr& Obj) {
    describeUpdatePeriod(Kernel, ComponentModel, Obj);
    return Obj;
}

// The concentration configuration unit variable. It is typed exactly like the unit variable but
// has no PreRead action.
VariableItemPtr VarAttrs_currentConcentrationConfigUnits(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         VariableItemPtr& Obj) {
    // Each call to ConcentrationUnits builds its own entry list, so the two unit variables hold
    // separate but equal types.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(UnitsLabel)
        .classes({ClassDevice})
        .handling(Handling::ReadWrite)
        .type(ConcentrationUnits());
    return Obj;
}

// ---------------------------------------------------------------------------
// The sensor temperature
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_sensorTemperatureValue(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // The sensor temperature value. Like the concentration value, it is dynamic and read-only, and
    // its label carries only a Russian section.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Sensor temperature" u"|ru|Температура сенсора")
        .classes({ClassDynamic})
        .handling(Handling::Read)
        .type(Float{});
    return Obj;
}

// No label is set here, unlike the concentration unit variable. The only unit offered is the
// Celsius entry.
VariableItemPtr VarAttrs_sensorTemperatureUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // Read-only handling, so only this block's configuration unit variable below is writable.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(CelsiusOnly());
    return Obj;
}

// The sensor temperature update period. It is identical to the concentration one.
VariableItemPtr VarAttrs_sensorTemperatureUpdatePeriod(const KernelPtr& Kernel,
                                                       const ComponentModelPtr& ComponentModel,
                                                       VariableItemPtr& Obj) {
    describeUpdatePeriod(Kernel, ComponentModel, Obj);
    return Obj;
}

// The sensor temperature configuration unit variable.
VariableItemPtr VarAttrs_sensorTemperatureConfigUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                      VariableItemPtr& Obj) {
    // The handling is ReadWrite, but CelsiusOnly names only code 32, so 32 is the only value this
    // enumeration offers for writing.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .handling(Handling::ReadWrite)
        .type(CelsiusOnly());
    return Obj;
}

}  // namespace dm
