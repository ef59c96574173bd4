// The sensor limits, minimum span, damping, sensor serial number, properties, family,
// simulation, trim support and trim points of the three hysteresis blocks: fixed
// descriptions, the same in every block. The limits, span, damping and serial number
// take their handling before their class; the others their class first.
#include "core/item_functions.h"
#include "core/variable_scheme.h"
#include "device_variables/block_entries.h"

namespace dm {

using namespace hart;

namespace {

// A sensor limit or the minimum span: a read-only device float.
void describeHysteresisLimit(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                             MultiLanguageText label) {
    // Starts the description on the caller's item and chains the label, read-only handling, the
    // device class and a float type. The label is the only input that changes, which lets one
    // helper serve the lower limit, the upper limit and the minimum span in all three blocks.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .handling(Handling::Read)
        .classes({ClassDevice})
        .type(Float{});
}

// Damping is the only helper here that sets Handling::ReadWrite and the only one that attaches a
// unit. Every other variable in this file is read-only or, for the simulation state, has no
// handling set.
void describeHysteresisDamping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                               VariableItemPtr& Obj) {
    // Sets the label, handling, class, type and then unit, in that order. The unit text is one
    // literal joined from two adjacent ones: the default text followed by a segment tagged |ru|.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"[Damping_Value]")
        .handling(Handling::ReadWrite)
        .classes({ClassDevice})
        .type(Float{})
        .unit(u"Seconds" u"|ru|cекунды");  // the Russian word begins with a Latin "c"
}

// Serial number: the only integer type in this file, an Unsigned with size 3, read-only like the
// limits.
void describeHysteresisSerialNumber(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    // Handling is set before the class here, matching the limits and damping rather than the
    // enumerations below.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"[Sensor_Serial_Number]")
        .handling(Handling::Read)
        .classes({ClassDevice})
        .type(Unsigned{.size = 3});
}

// Properties: an enumeration with size 1 and max 8 whose entries come from FamilyStatusEntries.
// The class is set before the handling, as in the other enumerations.
void describeHysteresisProperties(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"[Properties]")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 8, .entries = FamilyStatusEntries});
}

// Device family uses the same enumeration shape with max 250 and the FamilyEntries table.
void describeHysteresisFamily(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj) {
    // Each of the four enumerations in this file has size 1, and they differ only in max and entry
    // table. This one has the largest max of the four.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"[Device_Family]")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 250, .entries = FamilyEntries});
}

// The simulation state leaves the handling as it is.
void describeHysteresisSimulated(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 VariableItemPtr& Obj) {
    // Its max of 1 is the smallest of the four enumerations, with entries from SimulatedEntries.
    // Its label matches the one the collection's SIMULATED entry uses.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"variable_simulated_temp")
        .classes({ClassDevice})
        .type(Enumerated{.size = 1, .max = 1, .entries = SimulatedEntries});
}

// Trim support: an enumeration with max 3 from TrimPointSupportEntries. Its label equals the
// collection's TRIM_POINT_SUPPORT label.
void describeHysteresisTrimPointsSupported(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Trim support")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 3, .entries = TrimPointSupportEntries});
}

// A trim point or trim-point bound: a read-only device float.
void describeHysteresisTrimPoint(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 VariableItemPtr& Obj, MultiLanguageText label) {
    // Makes the same settings as describeHysteresisLimit but sets the class before the handling.
    // Because the two helpers are separate, changing the trim-point description leaves the sensor
    // limits and minimum span untouched.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Float{});
}

}  // namespace

// ---------------------------------------------------------------------------
// hysteresis1
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_hysteresis1Lsl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    // Each VarAttrs_ function below forwards the caller's item, and where needed a fixed label, to
    // one helper and returns that item. The function name alone picks the block and the variable.
    describeHysteresisLimit(Kernel, ComponentModel, Obj, u"[lower_sensor_limit]");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1Usl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    // Uses the same helper as the lower limit; only the label text differs.
    describeHysteresisLimit(Kernel, ComponentModel, Obj, u"[upper_sensor_limit]");
    return Obj;
}

// The collection's MINIMUM_TRIM_DIFFERENTIAL member also points at this minimum span variable, but
// its own label here is the span text.
VariableItemPtr VarAttrs_hysteresis1MinSpan(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    describeHysteresisLimit(Kernel, ComponentModel, Obj, u"[Minimum_Span]");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1Damping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // The one writable variable of each block in this file.
    describeHysteresisDamping(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1SerialNumber(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    // Serial number with a fixed label; no argument varies between blocks.
    describeHysteresisSerialNumber(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1Properties(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // Properties and family take no label argument, because their helpers fix the text.
    describeHysteresisProperties(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1Family(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeHysteresisFamily(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1Simulated(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeHysteresisSimulated(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1TrimPointsSupported(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        VariableItemPtr& Obj) {
    // Trim support is forwarded without a label argument, since its helper fixes the text.
    describeHysteresisTrimPointsSupported(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1MinimumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // Six trim functions follow, each passing one label to describeHysteresisTrimPoint: min and
    // max lower trim, min and max upper trim, lower trim and upper trim. These texts match the
    // labels the collection gives the same variables.
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Min lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1MaximumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Max lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1MinimumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Min upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1MaximumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Max upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1LTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    // The lower and upper trim points use the same read-only float description as their bounds.
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis1UTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Upper trim");
    // Returns the item it was given, as every VarAttrs_ function in this file does.
    return Obj;
}

// ---------------------------------------------------------------------------
// hysteresis2
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_hysteresis2Lsl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    // hysteresis2 repeats hysteresis1 function for function, with the same helpers and the same
    // label texts; only the function names differ.
    describeHysteresisLimit(Kernel, ComponentModel, Obj, u"[lower_sensor_limit]");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2Usl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    describeHysteresisLimit(Kernel, ComponentModel, Obj, u"[upper_sensor_limit]");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2MinSpan(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // Minimum span again; the hysteresis2 collection also reaches it as the minimum trim
    // differential.
    describeHysteresisLimit(Kernel, ComponentModel, Obj, u"[Minimum_Span]");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2Damping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // Writable damping for hysteresis2.
    describeHysteresisDamping(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2SerialNumber(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeHysteresisSerialNumber(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2Properties(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisProperties(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2Family(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeHysteresisFamily(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2Simulated(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeHysteresisSimulated(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2TrimPointsSupported(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        VariableItemPtr& Obj) {
    describeHysteresisTrimPointsSupported(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2MinimumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // Trim bounds for hysteresis2, with the same labels as in hysteresis1.
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Min lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2MaximumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Max lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2MinimumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Min upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2MaximumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Max upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2LTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis2UTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Upper trim");
    return Obj;
}

// ---------------------------------------------------------------------------
// hysteresis3
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_hysteresis3Lsl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    // hysteresis3 is the third identical set. A variable added to one block needs a matching
    // function in each of the other two to stay in line with the collections, which list the same
    // members for all three blocks.
    describeHysteresisLimit(Kernel, ComponentModel, Obj, u"[lower_sensor_limit]");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3Usl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    describeHysteresisLimit(Kernel, ComponentModel, Obj, u"[upper_sensor_limit]");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3MinSpan(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // Also reached through hysteresis3's minimum trim differential member.
    describeHysteresisLimit(Kernel, ComponentModel, Obj, u"[Minimum_Span]");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3Damping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // Writable damping for hysteresis3.
    describeHysteresisDamping(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3SerialNumber(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeHysteresisSerialNumber(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3Properties(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisProperties(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3Family(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeHysteresisFamily(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3Simulated(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeHysteresisSimulated(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3TrimPointsSupported(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        VariableItemPtr& Obj) {
    describeHysteresisTrimPointsSupported(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3MinimumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // Trim bounds for hysteresis3, with the same labels as in the other blocks.
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Min lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3MaximumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Max lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3MinimumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Min upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3MaximumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Max upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3LTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_hysteresis3UTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    describeHysteresisTrimPoint(Kernel, ComponentModel, Obj, u"Upper trim");
    // Returns the hysteresis3 upper trim point item that the caller passed in.
    return Obj;
}

}  // namespace dm
