// The sensor limits, minimum span, damping, sensor serial number, update period and trim
// points of the three alarm-threshold blocks: fixed descriptions of read-only device
// variables (the damping is also written). Threshold 3 labels its limits, damping and
// serial number in four languages; the other labels are the same in every block.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

namespace {

// The sensor limits, minimum span, damping and serial number put their handling before
// their class; the update period and trim points their class first.

void describeSensorLimit(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                         MultiLanguageText label) {
    // Shared by the lower limit, upper limit and minimum span of every block: a read-only Float
    // classed ClassDevice, with the label as the only part that varies and no unit.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .handling(Handling::Read)
        .classes({ClassDevice})
        .type(Float{});
}

// The only helper here that sets ReadWrite and a unit; the unit text is fixed here, so all three
// damping variables show it whatever label they get.
void describeThresholdDamping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                              MultiLanguageText label) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .handling(Handling::ReadWrite)
        .classes({ClassDevice})
        .type(Float{})
        .unit(u"Seconds" u"|ru|cекунды");  // the Russian word begins with a Latin "c"
}

// Unsigned of size 3, which in HART DD terms counts bytes, so serial numbers run from 0 to
// 16777215; it is the only integer type among these helpers, the rest being Float or TimeValue.
void describeThresholdSerialNumber(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj, MultiLanguageText label) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .handling(Handling::Read)
        .classes({ClassDevice})
        .type(Unsigned{.size = 3});
}

// Identical to describeHysteresisUpdatePeriod in hysteresis_values.cpp; both live in anonymous
// namespaces, so each file keeps its own copy and an edit to one does not reach the other.
void describeThresholdUpdatePeriod(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"update_period_temp")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(TimeValue{});
}

// Same read-only ClassDevice Float as describeSensorLimit, with the class set before the handling;
// all six trim points of each block come through here.
void describeTrimPoint(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                       MultiLanguageText label) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Float{});
}

}  // namespace

// ---------------------------------------------------------------------------
// Threshold 1
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_threshold1UpdatePeriod(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // The update period takes no label argument, because the helper labels every block's period
    // update_period_temp.
    describeThresholdUpdatePeriod(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold1Lsl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Blocks 1 and 2 pass single-language labels that match the texts their collections use for
    // the LOWER_SENSOR_LIMIT member and its neighbours.
    describeSensorLimit(Kernel, ComponentModel, Obj, u"lower_sensor_limit");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1Usl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeSensorLimit(Kernel, ComponentModel, Obj, u"upper_sensor_limit");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1MinSpan(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // The minimum span goes through the sensor-limit helper, so it is a read-only Float like the
    // limits, with no unit.
    describeSensorLimit(Kernel, ComponentModel, Obj, u"Minimum_Span");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1Damping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // Labelled Damping_Value; the Seconds unit and the ReadWrite handling come from the helper.
    describeThresholdDamping(Kernel, ComponentModel, Obj, u"Damping_Value");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1SerialNumber(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // Labelled Sensor_Serial_Number, the same text as the block's SENSOR_SERIAL_NUMBER collection
    // member.
    describeThresholdSerialNumber(Kernel, ComponentModel, Obj, u"Sensor_Serial_Number");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1MinimumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // The trim-point labels are the same plain English texts in all three blocks and match the
    // labels the collections give the matching trim members.
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Min lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1MaximumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Max lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1MinimumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Min upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1MaximumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Max upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1LTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // The lower and upper trim points are read-only here, like the limits before them.
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold1UTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Upper trim");
    return Obj;
}

// ---------------------------------------------------------------------------
// Threshold 2
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_threshold2UpdatePeriod(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // Block 2 repeats block 1 call for call; only the function names change.
    describeThresholdUpdatePeriod(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold2Lsl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Same label as threshold1Lsl, so the two blocks' lower limits carry identical text.
    describeSensorLimit(Kernel, ComponentModel, Obj, u"lower_sensor_limit");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2Usl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeSensorLimit(Kernel, ComponentModel, Obj, u"upper_sensor_limit");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2MinSpan(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeSensorLimit(Kernel, ComponentModel, Obj, u"Minimum_Span");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2Damping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeThresholdDamping(Kernel, ComponentModel, Obj, u"Damping_Value");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2SerialNumber(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeThresholdSerialNumber(Kernel, ComponentModel, Obj, u"Sensor_Serial_Number");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2MinimumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Min lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2MaximumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Max lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2MinimumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Min upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2MaximumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Max upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2LTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold2UTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Upper trim");
    return Obj;
}

// ---------------------------------------------------------------------------
// Threshold 3
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_threshold3UpdatePeriod(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // Update period of block 3, with the same helper and label as the other blocks.
    describeThresholdUpdatePeriod(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_threshold3Lsl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Four-language label joined from adjacent literals; the same string appears as the
    // LOWER_SENSOR_LIMIT label in CollectionAttrs_threshold3_collection, so both must be edited
    // together.
    describeSensorLimit(Kernel, ComponentModel, Obj, u"LSL" u"|fr|MinG" u"|de|Unt.Me?b.grenze" u"|kt|.b.LSL.e.");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3Usl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Upper-limit label built the same way and repeated word for word in the block 3 collection.
    describeSensorLimit(Kernel, ComponentModel, Obj, u"USL" u"|fr|MaxG" u"|de|Ob.Me?b.grenze" u"|kt|.b.USL.e.");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3MinSpan(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // The span label is also joined from four segments; it matches the MINIMUM_SPAN label of the
    // block 3 collection, while the same variable appears there a second time as
    // MINIMUM_TRIM_DIFFERENTIAL under the label Min trim diff.
    describeSensorLimit(Kernel, ComponentModel, Obj,
                        u"Min span" u"|fr|EMR mini" u"|de|Min.Me?spanne" u"|kt|saisyou supann");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3Damping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // Only the label changes for block 3; the handling, type and unit still come from
    // describeThresholdDamping.
    describeThresholdDamping(Kernel, ComponentModel, Obj, u"Damp" u"|fr|Amort" u"|de|D?mpfung" u"|kt|dannpinngu");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3SerialNumber(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // Serial label in four languages; the type stays a three-byte unsigned.
    describeThresholdSerialNumber(Kernel, ComponentModel, Obj,
                                  u"Snsr s/n" u"|fr|N° s?rie capt" u"|de|Sensor Seriennr." u"|kt|sennsa- .b.S/N.e.");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3MinimumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // Block 3 trim points keep the single-language labels of the other blocks.
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Min lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3MaximumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Max lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3MinimumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Min upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3MaximumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Max upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3LTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_threshold3UTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Upper trim point of block 3 and the last variable described here, a read-only Float like its
    // lower twin.
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Upper trim");
    return Obj;
}
}  // namespace dm
