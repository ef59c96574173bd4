// Device variable 0 of the DD library's device-variable template ("Uncorrected flow
// rate"): its measurement, status, trim, simulation, loop and range variables and the
// collection device_variable_0 that names them by the standard member names.
#include "core/collection_scheme.h"
#include "core/device_variable_members.h"
#include "core/item_functions.h"
#include "core/variable_scheme.h"
#include "device_variables/loop_texts.h"

namespace dm {

using namespace hart;

namespace {

// The trim points of device variable 0 and their limits: read-only device floats shown
// with three decimals, differing only in their label.
void describeTrimPoint(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                       MultiLanguageText label) {
    // Every caller gets the same read-only float shown with three decimals; for example, 12.5 is
    // displayed as 12.500. Changing the format here changes every trim point and trim limit of
    // device variable 0.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Float{.attrs = {displayFormat(u".3f")}});
}

}  // namespace

// ---------------------------------------------------------------------------
// Measurement and status
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_Value_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    // The measured value of device variable 0 is dynamic and read-only, and it uses the same
    // three-decimal display as the limits and trim points.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Value")
        .classes({ClassDynamic})
        .handling(Handling::Read)
        .type(Float{.attrs = {displayFormat(u".3f")}});
    return Obj;
}

VariableItemPtr VarAttrs_Units_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    // The entry carries both a short text and a longer description. Although the variable is
    // writable, 19 is its only entry and also its max. The collection uses this item for three
    // unit members.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Digital Units")
        .classes({ClassDevice})
        .handling(Handling::ReadWrite)
        .type(Enumerated{.size = 1, .max = 19, .entries = {Entry{19, u"m3/h", u"Cubic meters per hour"}}});
    return Obj;
}

VariableItemPtr VarAttrs_Family_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    // Unlike the constant tables of the blocks, these entries are taken by code from the named
    // table. Only code 250 is selected, and the max matches it.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Dev fmly")
        .help(standardHelp(u"DEVICE_FAMILY"))
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 250, .entries = tableEntries(u"device_variable_family_codes", {250})});
    return Obj;
}

VariableItemPtr VarAttrs_Classification_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             VariableItemPtr& Obj) {
    // Only code 66 is taken from the classification table, so 66 is both the single entry and the
    // max.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Class")
        .help(standardHelp(u"CLASSIFICATION"))
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 66, .entries = tableEntries(u"device_variable_classification_codes", {66})});
    return Obj;
}

VariableItemPtr VarAttrs_PDQ_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  VariableItemPtr& Obj) {
    // Codes 0 to 3 are taken from the process data status table, and the max of 3 covers all of
    // them.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate PDQ")
        .help(standardHelp(u"DATA_QUALITY"))
        .classes({ClassDynamic})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 3, .entries = tableEntries(u"process_data_status", {0, 1, 2, 3})});
    return Obj;
}

VariableItemPtr VarAttrs_LS_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 VariableItemPtr& Obj) {
    // The limit status takes the same four codes as the data quality, but from the limit_status
    // table.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate LS")
        .help(standardHelp(u"LIMIT_STATUS"))
        .classes({ClassDynamic})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 3, .entries = tableEntries(u"limit_status", {0, 1, 2, 3})});
    return Obj;
}

VariableItemPtr VarAttrs_Status_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    // This is a bit enumeration rather than a value enumeration. Only mask 8 is described, and it
    // is tagged StatusMore. For example, a value of 9 has bit 8 set, which has a text, while bit 1
    // has no entry.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Fmly stat")
        .help(standardHelp(u"DEVICE_FAMILY_STATUS"))
        .classes({ClassDynamic})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1,
                            .max = 8,
                            .bits = {Bit{.mask = 8,
                                         .description = FromTable{u"device_family_status"},
                                         .status = {StatusMore}}}});
    return Obj;
}

// The upper sensor limit is a read-only device float shown with three decimals, described inline
// rather than through describeTrimPoint.
VariableItemPtr VarAttrs_USL_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Upper Sensor Limit")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Float{.attrs = {displayFormat(u".3f")}});
    return Obj;
}

// The lower sensor limit has the same type and handling as the upper one; only the label differs.
VariableItemPtr VarAttrs_LSL_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Lower Sensor Limit")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Float{.attrs = {displayFormat(u".3f")}});
    return Obj;
}

// The minimum span uses the same read-only three-decimal float as the sensor limits.
VariableItemPtr VarAttrs_MinimumSpan_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Minimum Span")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Float{.attrs = {displayFormat(u".3f")}});
    return Obj;
}

VariableItemPtr VarAttrs_DampingValue_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // The damping has a multi-language help text with |fr|, |de| and |kt| sections. It is
    // writable, so the type adds an edit format: 8.3f gives a field width of 8 with three
    // decimals, used for editing, while .3f is used for display.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Damping Value")
        .help(u"Damping Value- Damping time constant applied to both the Digital Value representation and "
              u"Analog Value of the respective Analog Output. The units of this variable are always in "
              u"seconds. Pressure- Pressure of the process measured with respect to a reference pressure."
              u"|fr|Amortissement- Constante de temps d'amortissement appliqu?e ? la repr?sentation num?rique "
              u"et ? la valeur analogique de la sortie analogique correspondante. Cette variable est toujours "
              u"exprim?e en secondes. Pression- Pression du proc?d? mesur?e par rapport ? une pression de "
              u"r?f?rence."
              u"|de|D?mpfungswert- D?mpfungszeit, die auf den digitalen Ausgangswert als auch auf den "
              u"entsprechenden analogen Ausgang wirkt. Die Angabe erfolgt immer in Sekunden.Druck- Gemessener "
              u"Proze?druck in Relation zu einem Bezugsdruck."
              u"|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito anarogusyuturyokunikannkeisuru "
              u"anarogutino  ryouhouni sayousimasu. tannihatuneni byoude arawasimasu.")
        .classes({ClassDevice})
        .handling(Handling::ReadWrite)
        .type(Float{.attrs = {displayFormat(u".3f"), editFormat(u"8.3f")}})
        .unit(u"s" u"|kt|.b.s.e.");
    return Obj;
}

// The update period has no label of its own. The raw four-byte count is scaled by 0.00003125, so a
// raw value of 32000 gives 1.0 s and 64000 gives 2.0 s.
VariableItemPtr VarAttrs_UpdatePeriod_int_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Unsigned{.size = 4, .attrs = {scalingFactor(0.00003125)}})
        .unit(u"s");
    return Obj;
}

// The serial number is a read-only Unsigned of size 3. The format 7d prints it as an integer at
// least seven characters wide; for example, 1234 is padded with three leading spaces.
VariableItemPtr VarAttrs_SerialNumber_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Sensor s/n")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Unsigned{.size = 3, .attrs = {displayFormat(u"7d")}});
    return Obj;
}

// ---------------------------------------------------------------------------
// Trim, simulation, loop and range
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_LowerTrimPoint_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             VariableItemPtr& Obj) {
    // The lower trim point is read-only here, like every item that goes through describeTrimPoint.
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Uncorrected Flow Rate Lower trim");
    return Obj;
}

// The upper trim point differs from the lower trim point only in its label.
VariableItemPtr VarAttrs_UpperTrimPoint_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Uncorrected Flow Rate Upper trim");
    return Obj;
}

// Trim-point support for device variable 0.
VariableItemPtr VarAttrs_TrimSupport_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // Only the codes 1, 2 and 3 are taken from the trim point table, so code 0 has no entry even
    // though it lies within the range up to the max of 3.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected Flow Rate Trim support")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 3, .entries = tableEntries(u"trim_point_codes", {1, 2, 3})});
    return Obj;
}

// The minimum lower trim point is also described by describeTrimPoint.
VariableItemPtr VarAttrs_MinimumLTP_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Uncorrected Flow Rate Min lower trim");
    return Obj;
}

// The maximum lower trim point.
VariableItemPtr VarAttrs_MaximumLTP_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Uncorrected Flow Rate Max lower trim");
    return Obj;
}

// The minimum upper trim point.
VariableItemPtr VarAttrs_MinimumUTP_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Uncorrected Flow Rate Min upper trim");
    return Obj;
}

// The maximum upper trim point.
VariableItemPtr VarAttrs_MaximumUTP_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Uncorrected Flow Rate Max upper trim");
    return Obj;
}

// The minimum trim differential has the same read-only float as the trim points, and the
// collection lists it as the last member.
VariableItemPtr VarAttrs_MinimumTrimDiff_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    describeTrimPoint(Kernel, ComponentModel, Obj, u"Uncorrected Flow Rate Min trim diff");
    return Obj;
}

VariableItemPtr VarAttrs_Simulated_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    // The handling is Write, not ReadWrite. The codes 0 and 1 come from the
    // write_device_variable_codes table, and the max is 1. The label has no device-variable
    // prefix, unlike the other items of this variable.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Simulate")
        .help(u"")
        .classes({ClassDevice})
        .handling(Handling::Write)
        .type(Enumerated{.size = 1, .max = 1, .entries = tableEntries(u"write_device_variable_codes", {0, 1})});
    return Obj;
}

VariableItemPtr VarAttrs_loop_current_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // The loop current sets no handling. Its label, help and unit are shared constants, and its
    // classes mark it as both an analog output and dynamic. The format 5.2f shows 12.0 as 12.00.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Loop current")
        .help(LoopCurrentHelp)
        .classes({ClassAnalogOutput, ClassDynamic})
        .type(Float{.attrs = {displayFormat(u"5.2f")}})
        .unit(LoopCurrentUnit);
    return Obj;
}

VariableItemPtr VarAttrs_percentRange_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // The percent range is contained and dynamic, read-only, and shown with three decimals. Its
    // label and unit are shared constants rather than literals.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(PercentRangeLabel)
        .help(standardHelp(u"PERCENT_RANGE"))
        .classes({ClassContained, ClassDynamic})
        .handling(Handling::Read)
        .type(Float{.attrs = {displayFormat(u".3f")}})
        .unit(PercentRangeUnit);
    return Obj;
}

VariableItemPtr VarAttrs_upperRange_value_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // The upper range value sets no handling. It is edited with the 8.3f format and displayed with
    // .3f.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"PV URV" u"|fr|VHE VP" u"|de|PV Me?ende" u"|kt|.b.PV URL.e.")
        .help(standardHelp(u"UPPER_RANGE_VALUE"))
        .classes({ClassContained})
        .type(Float{.attrs = {displayFormat(u".3f"), editFormat(u"8.3f")}});
    return Obj;
}

VariableItemPtr VarAttrs_lowerRange_value_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // The lower range value has the same type, formats and class as the upper range value; only
    // the label and help differ.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"PV LRV" u"|fr|VBE VP" u"|de|PV Me?anfang" u"|kt|.b.PV LRV.e.")
        .help(standardHelp(u"LOWER_RANGE_VALUE"))
        .classes({ClassContained})
        .type(Float{.attrs = {displayFormat(u".3f"), editFormat(u"8.3f")}});
    return Obj;
}

VariableItemPtr VarAttrs_alarm_select_code_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // The alarm type lists its two entries inline, 0 and 1, instead of taking them from a table.
    // It is writable, in the analog output class.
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

VariableItemPtr VarAttrs_transfer_function_var0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // The transfer function takes codes 0 and 1 from the transfer function table, and it is
    // read-only despite being contained like the range values.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Xfer fnctn" u"|fr|Fonct tr" u"|de|Uebertr.funkt." u"|kt|dennsou taipu")
        .help(standardHelp(u"TRANSFER_FUNCTION"))
        .classes({ClassContained})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 1, .entries = tableEntries(u"transfer_function_code", {0, 1})});
    return Obj;
}

// ---------------------------------------------------------------------------
// The collection
// ---------------------------------------------------------------------------

CollectionItemPtr CollectionAttrs_device_variable_0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                    CollectionItemPtr& Obj) {
    // Each member pairs a standard member name with the name of the item it points to. These names
    // are plain strings, so the compiler does not check them. Units_var0 serves as the digital,
    // range and trim point units, so a change to that one item affects all three members.
    describeCollection(Kernel, ComponentModel, Obj)
        .label(u"Uncorrected flow rate")
        .members({
            standardMember(u"DIGITAL_VALUE", u"Value_var0"),
            standardMember(u"DIGITAL_UNITS", u"Units_var0"),
            standardMember(u"DATA_QUALITY", u"PDQ_var0"),
            standardMember(u"LIMIT_STATUS", u"LS_var0"),
            standardMember(u"DEVICE_FAMILY_STATUS", u"Status_var0"),
            standardMember(u"CLASSIFICATION", u"Classification_var0"),
            standardMember(u"DEVICE_FAMILY", u"Family_var0"),
            standardMember(u"UPPER_SENSOR_LIMIT", u"USL_var0"),
            standardMember(u"LOWER_SENSOR_LIMIT", u"LSL_var0"),
            standardMember(u"MINIMUM_SPAN", u"MinimumSpan_var0"),
            standardMember(u"DAMPING_VALUE", u"DampingValue_var0"),
            standardMember(u"SIMULATED", u"Simulated_var0"),
            standardMember(u"UPDATE_TIME_PERIOD", u"UpdatePeriod_int_var0"),
            standardMember(u"ANALOG_VALUE", u"loop_current"),
            standardMember(u"PERCENT_RANGE", u"percentRange_var0"),
            standardMember(u"UPPER_RANGE_VALUE", u"upperRange_value_var0"),
            standardMember(u"LOWER_RANGE_VALUE", u"lowerRange_value_var0"),
            standardMember(u"RANGE_UNITS", u"Units_var0"),
            standardMember(u"ALARM_CODE", u"alarm_select_code_var0"),
            standardMember(u"TRANSFER_FUNCTION", u"transfer_function_var0"),
            standardMember(u"SENSOR_SERIAL_NUMBER", u"SerialNumber_var0"),
            standardMember(u"TRIM_POINT_UNITS", u"Units_var0"),
            standardMember(u"LOWER_TRIM_POINT", u"LowerTrimPoint_var0"),
            standardMember(u"UPPER_TRIM_POINT", u"UpperTrimPoint_var0"),
            standardMember(u"TRIM_POINT_SUPPORT", u"TrimSupport_var0"),
            standardMember(u"MINIMUM_LOWER_TRIM_POINT", u"MinimumLTP_var0"),
            standardMember(u"MAXIMUM_LOWER_TRIM_POINT", u"MaximumLTP_var0"),
            standardMember(u"MINIMUM_UPPER_TRIM_POINT", u"MinimumUTP_var0"),
            standardMember(u"MAXIMUM_UPPER_TRIM_POINT", u"MaximumUTP_var0"),
            standardMember(u"MINIMUM_TRIM_DIFFERENTIAL", u"MinimumTrimDiff_var0"),
        });
    // The collection is filled in place, and the same Obj is returned, as the variable functions
    // above also do.
    return Obj;
}

}  // namespace dm
