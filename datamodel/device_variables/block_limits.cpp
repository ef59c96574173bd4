// The sensor limits, minimum span, damping, sensor serial number and trim values of the
// device's two measured device variables: read-only device variables (the damping is
// also written) whose blocks differ only in five labels.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

namespace {

// A limit, span or trim value of a block: a read-only device float.
void describeLimit(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                   MultiLanguageText label) {
    // The chained calls each set one attribute of Obj: the caller's label, the device class,
    // read-only handling and a plain Float type. No unit, help or display format is set, so every
    // caller of this helper differs from the others only in its label.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Float{});
}

// Describes a block's damping. It is the only helper in this file that gives ReadWrite handling,
// so a block's damping is the one item here that a host may write back. The unit text is fixed
// inside the helper, and the label comes from the block.
void describeDamping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                     MultiLanguageText label) {
    // This follows the same chain as describeLimit, plus the writable handling and the unit. If
    // the limit description gains an attribute, it must also be added here, or damping will drift
    // away from the other floats of the block.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDevice})
        .handling(Handling::ReadWrite)
        .type(Float{})
        .unit(u"Seconds" u"|ru|cекунды");  // the Russian word begins with a Latin "c"
}

// Describes a block's sensor serial number. It is typed as an Unsigned of size 3 rather than a
// Float, unlike every other variable described in this file.
void describeSerialNumber(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                          MultiLanguageText label) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Unsigned{.size = 3});
}

}  // namespace

// ---------------------------------------------------------------------------
// The concentration
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_currentConcentrationLsl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    // Concentration lower sensor limit. The label is one multi-language string: the English text
    // comes first, then sections marked |fr|, |de| and |kt|, which are passed to describeLimit as
    // they stand.
    describeLimit(Kernel, ComponentModel, Obj, u"LSL" u"|fr|MinG" u"|de|Unt.Me?b.grenze" u"|kt|.b.LSL.e.");
    return Obj;
}

// Upper sensor limit. It has the same read-only device float as the lower limit; only the label
// text differs.
VariableItemPtr VarAttrs_currentConcentrationUsl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj, u"USL" u"|fr|MaxG" u"|de|Ob.Me?b.grenze" u"|kt|.b.USL.e.");
    return Obj;
}

// The minimum span also goes through describeLimit, so it is another read-only float with no unit
// of its own.
VariableItemPtr VarAttrs_currentConcentrationMinSpan(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj,
                  u"Min span" u"|fr|EMR mini" u"|de|Min.Me?spanne" u"|kt|saisyou supann");
    return Obj;
}

// Routing this through describeDamping is what makes the concentration damping writable and gives
// it the seconds unit; describeLimit would make it read-only.
VariableItemPtr VarAttrs_currentConcentrationDamping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    describeDamping(Kernel, ComponentModel, Obj, u"Damp" u"|fr|Amort" u"|de|D?mpfung" u"|kt|dannpinngu");
    return Obj;
}

// The label is the only per-block input to describeSerialNumber, so the type and handling here
// match the sensor temperature's serial number exactly.
VariableItemPtr VarAttrs_currentConcentrationSerialNumber(const KernelPtr& Kernel,
                                                          const ComponentModelPtr& ComponentModel,
                                                          VariableItemPtr& Obj) {
    describeSerialNumber(Kernel, ComponentModel, Obj,
                         u"Snsr s/n" u"|fr|N° s?rie capt" u"|de|Sensor Seriennr." u"|kt|sennsa- .b.S/N.e.");
    return Obj;
}

// The trim limits and trim points carry English-only labels. These labels are identical in both
// blocks, so the two blocks' trim items cannot be told apart by their labels alone.
VariableItemPtr VarAttrs_currentConcentrationMinimumLTP(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj, u"Min lower trim");
    return Obj;
}

// Maximum lower trim point. It is a read-only float like the minimum above it.
VariableItemPtr VarAttrs_currentConcentrationMaximumLTP(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj, u"Max lower trim");
    return Obj;
}

// Minimum upper trim point. It has the same description as the lower-trim limits.
VariableItemPtr VarAttrs_currentConcentrationMinimumUTP(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj, u"Min upper trim");
    return Obj;
}

// Maximum upper trim point. This is the last of the four trim limits.
VariableItemPtr VarAttrs_currentConcentrationMaximumUTP(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj, u"Max upper trim");
    return Obj;
}

// The trim points themselves are read-only here as well, described exactly like their limits.
VariableItemPtr VarAttrs_currentConcentrationLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj, u"Lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_currentConcentrationUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj, u"Upper trim");
    return Obj;
}

// ---------------------------------------------------------------------------
// The sensor temperature
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_sensorTemperatureLsl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // The sensor temperature labels are bracketed names with no language sections, passed to the
    // label as they stand. The types and handling match the concentration block item for item.
    describeLimit(Kernel, ComponentModel, Obj, u"[lower_sensor_limit]");
    return Obj;
}

VariableItemPtr VarAttrs_sensorTemperatureUsl(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // The upper sensor limit of the sensor temperature. Only the bracketed label differs from the
    // concentration upper limit.
    describeLimit(Kernel, ComponentModel, Obj, u"[upper_sensor_limit]");
    return Obj;
}

VariableItemPtr VarAttrs_sensorTemperatureMinSpan(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    // The minimum span of the sensor temperature, again a read-only device float.
    describeLimit(Kernel, ComponentModel, Obj, u"[Minimum_Span]");
    return Obj;
}

VariableItemPtr VarAttrs_sensorTemperatureDamping(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    // This damping is writable like the concentration damping, and both share the unit text that
    // is fixed inside describeDamping.
    describeDamping(Kernel, ComponentModel, Obj, u"[Damping_Value]");
    return Obj;
}

VariableItemPtr VarAttrs_sensorTemperatureSerialNumber(const KernelPtr& Kernel,
                                                       const ComponentModelPtr& ComponentModel,
                                                       VariableItemPtr& Obj) {
    // The sensor temperature serial number. It is an Unsigned of size 3, like the concentration
    // block's serial number.
    describeSerialNumber(Kernel, ComponentModel, Obj, u"[Sensor_Serial_Number]");
    return Obj;
}

VariableItemPtr VarAttrs_sensorTemperatureMinimumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    // From here on, the labels equal the concentration block's own. Changing a trim label in one
    // block without changing the other makes the two blocks differ.
    describeLimit(Kernel, ComponentModel, Obj, u"Min lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_sensorTemperatureMaximumLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj, u"Max lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_sensorTemperatureMinimumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj, u"Min upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_sensorTemperatureMaximumUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    describeLimit(Kernel, ComponentModel, Obj, u"Max upper trim");
    return Obj;
}

VariableItemPtr VarAttrs_sensorTemperatureLTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // The sensor temperature lower trim point. It has the same label as the concentration block's
    // lower trim point.
    describeLimit(Kernel, ComponentModel, Obj, u"Lower trim");
    return Obj;
}

VariableItemPtr VarAttrs_sensorTemperatureUTP(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // Upper trim point. This is the last item of the sensor temperature block in this file.
    describeLimit(Kernel, ComponentModel, Obj, u"Upper trim");
    return Obj;
}

}  // namespace dm
