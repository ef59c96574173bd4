// The analog output loop as the universal commands report it: loop current, percent of
// range, transfer function, alarm type and channel flags.
#include "core/device_variable_members.h"
#include "core/item_functions.h"
#include "core/variable_scheme.h"
#include "device_variables/loop_texts.h"

namespace dm {

using namespace hart;

VariableItemPtr VarAttrs_loop_current(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // No handling is set, so the loop current keeps whatever describeVariable starts with; the
    // printf-style 5.3f format shows 4 as 4.000, and the unit text comes from loop_texts.h.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Loop current")
        .help(LoopCurrentHelp)
        .classes({ClassAnalogOutput, ClassDynamic})
        .type(Float{.attrs = {displayFormat(u"5.3f")}})
        .unit(LoopCurrentUnit);
    return Obj;
}

VariableItemPtr VarAttrs_percentRange(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Unlike the loop current, this is classed ClassContained rather than ClassAnalogOutput and is
    // read-only; .3f gives three decimals with no width, so 50 shows as 50.000.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(PercentRangeLabel)
        .help(standardHelp(u"PERCENT_RANGE"))
        .classes({ClassContained, ClassDynamic})
        .handling(Handling::Read)
        .type(Float{.attrs = {displayFormat(u".3f")}})
        .unit(PercentRangeUnit);
    return Obj;
}

VariableItemPtr VarAttrs_transfer_function(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // tableEntries keeps only codes 0 and 1 of transfer_function_code, in line with max 1.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"PV Transfer function")
        .help(standardHelp(u"TRANSFER_FUNCTION"))
        .classes({ClassContained})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 1, .entries = tableEntries(u"transfer_function_code", {0, 1})});
    return Obj;
}

VariableItemPtr VarAttrs_loop_alarm_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    // Codes 0, 1 and 239 are taken from alarm_selection_code, and max is set to 239, the largest
    // listed code; this variable is read/write.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"AO Alrm typ" u"|fr|Type al SA" u"|de|An.ausg.Alarmtyp" u"|kt|.b.AO .e.ara-mutaipu")
        .help(standardHelp(u"ALARM_CODE"))
        .classes({ClassAnalogOutput})
        .handling(Handling::ReadWrite)
        .type(Enumerated{.size = 1, .max = 239, .entries = tableEntries(u"alarm_selection_code", {0, 1, 239})});
    return Obj;
}

VariableItemPtr VarAttrs_loop_flags(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    // One flag bit with mask 1, named from the analog_channel_flags table; the help is an inline
    // English text rather than a standardHelp entry.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Channel flags")
        .help(u"Analog Channel Flags- Defines the characteristics of the Analog Channel.")
        .classes({ClassAnalogOutput})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1, .max = 1, .bits = {Bit{.mask = 1, .description = FromTable{u"analog_channel_flags"}}}});
    return Obj;
}

VariableItemPtr VarAttrs_alarm_select_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // Shares the ALARM_CODE help with loop_alarm_code but lists its own two codes inline, 0 and 1,
    // without 239; its label is English only, while the two entry texts carry French and German.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"PV Alarm type")
        .help(standardHelp(u"ALARM_CODE"))
        .classes({ClassAnalogOutput})
        .handling(Handling::ReadWrite)
        .type(Enumerated{.size = 1,
                         .max = 1,
                         .entries = {Entry{0, u"Hi" u"|fr|Haut" u"|de|Hoch"},
                                     Entry{1, u"Lo" u"|fr|Bas" u"|de|Tief"}}});
    return Obj;
}

}  // namespace dm
