// The status and identity variables of the three alarm-threshold blocks: process data
// quality, limit status, family status, classification, properties, device family,
// simulation and trim-point support. Their entries are constants; nothing is looked up.
// The blocks differ only in three labels of threshold 3.
#include "core/item_functions.h"
#include "core/variable_scheme.h"
#include "device_variables/block_entries.h"

namespace dm {

using namespace hart;

namespace {

// Shared by the three DataQuality entry points, which differ only in the label they pass:
// "Process_Data_Quality" for thresholds 1 and 2, "PDQ" for threshold 3. The variable is a dynamic,
// read-only, one-byte enumeration with values up to 3, taken from DataQualityEntries.
void describeThresholdDataQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  VariableItemPtr& Obj, MultiLanguageText label) {
    // The builder calls run left to right on the item Obj refers to, so each setter adds to the
    // same description. Obj is passed by reference, and the entry points return it once this
    // helper is done.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDynamic})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 3, .entries = DataQualityEntries});
}

// The limit status, family status and simulation leave the handling as it is.
void describeThresholdLimitStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  VariableItemPtr& Obj) {
    // The label is fixed here, so all three blocks show "Limit_Status_temp". A label per block
    // would need a parameter like the one describeThresholdDataQuality takes. Size 1 with max 3
    // keeps the value to one byte, at most 3, from LimitStatusEntries.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Limit_Status_temp")
        .classes({ClassDynamic})
        .type(Enumerated{.size = 1, .max = 3, .entries = LimitStatusEntries});
}

// One dynamic byte with values up to 8, from FamilyStatusEntries. describeThresholdProperties
// reuses the same entry list, so editing FamilyStatusEntries changes both variables in every
// block.
void describeThresholdFamilyStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Family_Status_temp")
        .classes({ClassDynamic})
        .type(Enumerated{.size = 1, .max = 8, .entries = FamilyStatusEntries});
}

// Unlike the status variables above, this one is device-class and read-only. It is one byte with
// values up to 96, from ClassificationEntries, and its label is the same in every block.
void describeThresholdClassification(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Classification_temp")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 96, .entries = ClassificationEntries});
}

// Takes its label from the caller: "Propertires" in thresholds 1 and 2, "Properties" in threshold
// 3. It shares its type with the family status (one byte, values up to 8, FamilyStatusEntries),
// but it is device-class and read-only where that one is dynamic.
void describeThresholdProperties(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 VariableItemPtr& Obj, MultiLanguageText label) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 8, .entries = FamilyStatusEntries});
}

// A read-only, device-class byte with values up to 250, from FamilyEntries. The label comes from
// the caller: "Device_Family" for thresholds 1 and 2, "Device family" for threshold 3.
void describeThresholdFamily(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                             MultiLanguageText label) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 250, .entries = FamilyEntries});
}

// Max 1 on a one-byte enumeration allows at most the two values 0 and 1, taken from
// SimulatedEntries. It is device-class, unlike the dynamic limit and family status.
void describeThresholdSimulated(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"variable_simulated_temp")
        .classes({ClassDevice})
        .type(Enumerated{.size = 1, .max = 1, .entries = SimulatedEntries});
}

// A read-only, device-class byte with values up to 3, from TrimPointSupportEntries. The label
// "Trim support" is fixed, so every block shows the same text.
void describeThresholdTrimPointsSupported(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Trim support")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 3, .entries = TrimPointSupportEntries});
}

}  // namespace

// ---------------------------------------------------------------------------
// Threshold 1
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_threshold1DataQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // Each threshold-1 entry point forwards to the shared helper and then returns the item it was
    // given, so a caller may use either the argument or the result.
    describeThresholdDataQuality(Kernel, ComponentModel, Obj, u"Process_Data_Quality");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1LimitStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // No label argument is passed, because the helper fixes it; thresholds 1, 2 and 3 therefore
    // describe this variable identically.
    describeThresholdLimitStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold1FamilyStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // Dynamic like the data quality and limit status; the three status variables of this block are
    // the only dynamic ones in this file.
    describeThresholdFamilyStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold1Classification(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    // Classification is identical in all three blocks, so a change to
    // describeThresholdClassification reaches all three at once.
    describeThresholdClassification(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold1Properties(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // The label text passed here, "Propertires", is the same as threshold 2's; threshold 3 passes
    // "Properties".
    describeThresholdProperties(Kernel, ComponentModel, Obj, u"Propertires");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1Family(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // Passes "Device_Family", as threshold 2 does; threshold 3 passes "Device family".
    describeThresholdFamily(Kernel, ComponentModel, Obj, u"Device_Family");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1Simulated(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             VariableItemPtr& Obj) {
    // Simulation support for threshold 1. The same helper serves the other two blocks with no
    // difference.
    describeThresholdSimulated(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold1TrimPointsSupported(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                       VariableItemPtr& Obj) {
    // Trim-point support takes no block-specific input, so its description in this block matches
    // blocks 2 and 3.
    describeThresholdTrimPointsSupported(Kernel, ComponentModel, Obj);
    return Obj;
}

// ---------------------------------------------------------------------------
// Threshold 2
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_threshold2DataQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // Threshold 2 passes the same arguments as threshold 1 in every call, labels included. A
    // difference between blocks 1 and 2 would have to be introduced in these entry points.
    describeThresholdDataQuality(Kernel, ComponentModel, Obj, u"Process_Data_Quality");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2LimitStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // Same as threshold 1: no label is passed, so "Limit_Status_temp" is shown here too.
    describeThresholdLimitStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold2FamilyStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeThresholdFamilyStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold2Classification(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    describeThresholdClassification(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold2Properties(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // Same label text as threshold 1, "Propertires".
    describeThresholdProperties(Kernel, ComponentModel, Obj, u"Propertires");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2Family(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // Same label as threshold 1, "Device_Family".
    describeThresholdFamily(Kernel, ComponentModel, Obj, u"Device_Family");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2Simulated(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             VariableItemPtr& Obj) {
    describeThresholdSimulated(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold2TrimPointsSupported(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                       VariableItemPtr& Obj) {
    // Last threshold-2 entry point. Like the rest of the block, it only forwards to the helper and
    // returns Obj.
    describeThresholdTrimPointsSupported(Kernel, ComponentModel, Obj);
    return Obj;
}

// ---------------------------------------------------------------------------
// Threshold 3
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_threshold3DataQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // The first of threshold 3's three label differences: "PDQ" in place of
    // "Process_Data_Quality". Type, class and handling stay as in the other blocks.
    describeThresholdDataQuality(Kernel, ComponentModel, Obj, u"PDQ");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3LimitStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // Threshold 3 shares this variable unchanged with blocks 1 and 2, because the helper takes no
    // label.
    describeThresholdLimitStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold3FamilyStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeThresholdFamilyStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold3Classification(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    describeThresholdClassification(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold3Properties(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // The second label difference: "Properties" where blocks 1 and 2 pass "Propertires".
    describeThresholdProperties(Kernel, ComponentModel, Obj, u"Properties");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3Family(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // The third label difference: "Device family" where blocks 1 and 2 pass "Device_Family".
    describeThresholdFamily(Kernel, ComponentModel, Obj, u"Device family");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3Simulated(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             VariableItemPtr& Obj) {
    describeThresholdSimulated(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold3TrimPointsSupported(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                       VariableItemPtr& Obj) {
    // Last threshold-3 entry point. Apart from the three labels passed above, every threshold-3
    // variable here matches blocks 1 and 2.
    describeThresholdTrimPointsSupported(Kernel, ComponentModel, Obj);
    return Obj;
}
}  // namespace dm
