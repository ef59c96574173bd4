// The value, unit and configuration-unit variables of the three alarm-threshold blocks.
// The values are the only threshold variables that carry device data (commands 166 and
// 167); the unit variables offer the concentration units that availableUnits allows.
#include "core/item_functions.h"
#include "core/variable_scheme.h"
#include "device_variables/concentration_unit_filter.h"

namespace dm {

using namespace hart;

namespace {

// An alarm threshold: a read-write dynamic float, shown with `format` where the block
// gives one of its own.
void describeThresholdValue(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                            MultiLanguageText label, std::vector<ArithmeticAttribute> format) {
    // Called once per block with that block's label and format. Thresholds 1 and 2 pass one
    // displayFormat of ".3f"; threshold 3 passes an empty list, so its Float gets no arithmetic
    // attribute here. The vector is taken by value and moved into the type.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDynamic})
        .handling(Handling::ReadWrite)
        .type(Float{.attrs = std::move(format)});
}

// A unit or configuration unit: no label, the units availableUnits allows.
void describeThresholdUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                            Handling handling) {
    // Handling is the only thing that separates a unit from a configuration unit: Read for Units
    // and ReadWrite for ConfigUnits, in all three blocks. The type comes from
    // ConcentrationUnits().
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .handling(handling)
        .type(ConcentrationUnits());
}

}  // namespace

// ---------------------------------------------------------------------------
// Threshold 1
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_threshold1Value(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    // The label joins two adjacent literals into one string: the English text, then "|ru|" and the
    // Russian text. With ".3f" the value is shown with three decimals, so 12.5 appears as 12.500.
    describeThresholdValue(Kernel, ComponentModel, Obj, u"Threshold 1" u"|ru|Порог 1", {displayFormat(u".3f")});
    return Obj;
}

VariableItemPtr VarAttrs_threshold1Units(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    // The read-only unit of threshold 1. Its writable counterpart is ConfigUnits, which differs
    // only in handling.
    describeThresholdUnits(Kernel, ComponentModel, Obj, Handling::Read);
    return Obj;
}

VariableItemPtr VarAttrs_threshold1ConfigUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // ReadWrite here, so of the unit pair this is the one the user may set.
    describeThresholdUnits(Kernel, ComponentModel, Obj, Handling::ReadWrite);
    return Obj;
}

// ---------------------------------------------------------------------------
// Threshold 2
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_threshold2Value(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    // Same format as threshold 1, ".3f"; only the block number in the label changes.
    describeThresholdValue(Kernel, ComponentModel, Obj, u"Threshold 2" u"|ru|Порог 2", {displayFormat(u".3f")});
    return Obj;
}

VariableItemPtr VarAttrs_threshold2Units(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    // Identical to threshold 1's unit apart from the block it belongs to.
    describeThresholdUnits(Kernel, ComponentModel, Obj, Handling::Read);
    return Obj;
}

VariableItemPtr VarAttrs_threshold2ConfigUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeThresholdUnits(Kernel, ComponentModel, Obj, Handling::ReadWrite);
    return Obj;
}

// ---------------------------------------------------------------------------
// Threshold 3: its value keeps the display format "%G"
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_threshold3Value(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    // An empty attribute list: unlike thresholds 1 and 2, this value gets no displayFormat from
    // this file.
    describeThresholdValue(Kernel, ComponentModel, Obj, u"Threshold 3" u"|ru|Порог 3", {});
    return Obj;
}

VariableItemPtr VarAttrs_threshold3Units(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    describeThresholdUnits(Kernel, ComponentModel, Obj, Handling::Read);
    return Obj;
}

VariableItemPtr VarAttrs_threshold3ConfigUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // Writable configuration unit for threshold 3, built the same way as in blocks 1 and 2.
    describeThresholdUnits(Kernel, ComponentModel, Obj, Handling::ReadWrite);
    return Obj;
}

}  // namespace dm
