// The value, unit, update-period, configuration-unit, status and classification variables
// of the three hysteresis blocks. The blocks differ only in their names and in the label of
// the value variable; the unit variables offer the units that availableUnits allows.
#include "core/item_functions.h"
#include "core/variable_scheme.h"
#include "device_variables/block_entries.h"
#include "device_variables/concentration_unit_filter.h"

namespace dm {

using namespace hart;

namespace {

// The hysteresis of an alarm threshold, read and written by the threshold commands.
void describeHysteresisValue(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                             MultiLanguageText label) {
    // Only the label varies between the three value variables; the ClassDynamic class, the
    // read/write handling and the plain Float{} type with no display format are fixed here, so one
    // edit reaches all three blocks at once.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDynamic})
        .handling(Handling::ReadWrite)
        .type(Float{});
}

// The unit and configuration unit variables carry no label.
void describeHysteresisUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj) {
    // Read-only and classed ClassDevice; ConcentrationUnits() is called again for each unit
    // variable described, so all three blocks take their unit choices from the same rules.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(ConcentrationUnits());
}

// Differs from describeHysteresisUnits only in its ReadWrite handling, so this is the block's
// writable unit variable while the plain unit stays read-only.
void describeHysteresisConfigUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj) {
    // Keep this type in step with describeHysteresisUnits; both call ConcentrationUnits(), so the
    // unit and the configuration unit offer the same choices.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .handling(Handling::ReadWrite)
        .type(ConcentrationUnits());
}

// Matches describeThresholdUpdatePeriod in threshold_limits.cpp call for call; each file keeps its
// own copy in an anonymous namespace, so an edit to one does not reach the other.
void describeHysteresisUpdatePeriod(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    // The label is the literal text update_period_temp, used as is, and the TimeValue type is
    // given no further attributes.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"update_period_temp")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(TimeValue{});
}

// Read-only ClassDynamic enumeration with size 1 and max 3; its code names come from
// DataQualityEntries, which all three blocks share.
void describeHysteresisDataQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj) {
    // The label keeps its square brackets as written; the threshold collections use
    // Process_Data_Quality without brackets for their own data quality members.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"[Process_Data_Quality]")
        .classes({ClassDynamic})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 3, .entries = DataQualityEntries});
}

// The limit status and family status leave the handling as it is.
void describeHysteresisLimitStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj) {
    // Same size and max as the data quality, but its code names come from LimitStatusEntries.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Limit_Status_temp")
        .classes({ClassDynamic})
        .type(Enumerated{.size = 1, .max = 3, .entries = LimitStatusEntries});
}

// Family status sets max 8, wider than the two max-3 enumerations above, and like the limit status
// it sets no handling.
void describeHysteresisFamilyStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    // Its code names come from FamilyStatusEntries, shared by the three blocks.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Family_Status_temp")
        .classes({ClassDynamic})
        .type(Enumerated{.size = 1, .max = 8, .entries = FamilyStatusEntries});
}

// The only enumeration here classed ClassDevice rather than ClassDynamic; its max of 96 is the
// largest of the four enumerations in this file.
void describeHysteresisClassification(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Read-only, unlike the limit and family status, which keep the default handling.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Classification_temp")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 96, .entries = ClassificationEntries});
}

}  // namespace

// ---------------------------------------------------------------------------
// hysteresis1
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_hysteresis1Value(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // Adjacent u literals join at compile time into one string: the English text first, then the
    // Russian text after the |ru| marker.
    describeHysteresisValue(Kernel, ComponentModel, Obj, u"Hysteresis 1" u"|ru|Гистерезис 1");
    // The helper returns nothing; the caller gets back the same Obj it passed in, now carrying the
    // description.
    return Obj;
}

// Each hysteresis1 wrapper below only forwards to its shared helper and adds nothing of its own,
// so a change meant for one block alone has to go into the wrapper, not the helper.
VariableItemPtr VarAttrs_hysteresis1Units(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeHysteresisUnits(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1UpdatePeriod(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeHysteresisUpdatePeriod(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1ConfigUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeHysteresisConfigUnits(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1DataQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeHysteresisDataQuality(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1LimitStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeHysteresisLimitStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1FamilyStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeHysteresisFamilyStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1Classification(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeHysteresisClassification(Kernel, ComponentModel, Obj);
    return Obj;
}

// ---------------------------------------------------------------------------
// hysteresis2
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_hysteresis2Value(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // The label is the only thing that tells the second block's value variable from the first and
    // the third.
    describeHysteresisValue(Kernel, ComponentModel, Obj, u"Hysteresis 2" u"|ru|Гистерезис 2");
    return Obj;
}

// The unit, update period, configuration unit and status wrappers of this block match
// hysteresis1's exactly, label strings included.
VariableItemPtr VarAttrs_hysteresis2Units(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeHysteresisUnits(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2UpdatePeriod(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeHysteresisUpdatePeriod(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2ConfigUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeHysteresisConfigUnits(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2DataQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeHysteresisDataQuality(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2LimitStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeHysteresisLimitStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2FamilyStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeHysteresisFamilyStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2Classification(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeHysteresisClassification(Kernel, ComponentModel, Obj);
    return Obj;
}

// ---------------------------------------------------------------------------
// hysteresis3
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_hysteresis3Value(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // Third block, same pattern as the first two; only the trailing digit of both label texts
    // changes.
    describeHysteresisValue(Kernel, ComponentModel, Obj, u"Hysteresis 3" u"|ru|Гистерезис 3");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3Units(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // Every block shares describeHysteresisUnits, so all three unit variables are read-only with
    // the same unit choices.
    describeHysteresisUnits(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3UpdatePeriod(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeHysteresisUpdatePeriod(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3ConfigUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeHysteresisConfigUnits(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3DataQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeHysteresisDataQuality(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3LimitStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeHysteresisLimitStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3FamilyStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeHysteresisFamilyStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3Classification(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    // Read-only with max 96, like the classification of the other two blocks.
    describeHysteresisClassification(Kernel, ComponentModel, Obj);
    return Obj;
}

}  // namespace dm
