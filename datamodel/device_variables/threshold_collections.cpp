// The collections of the three alarm-threshold blocks: each gathers 22 of its block's
// variables under the standard device-variable member names (the units and the minimum
// span twice each, the update period not at all). Each member names its variable by
// name; nothing is looked up.
#include "core/collection_scheme.h"
#include "core/device_variable_members.h"
#include "core/item_functions.h"

namespace dm {

// Each standardMember pairs a standard member name with a variable named by text and a label;
// SIMULATED and PROPERTIES are written out in braces with variableNamed and a fourth text, which
// for PROPERTIES is empty in this block.
CollectionItemPtr CollectionAttrs_threshold1_collection(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        CollectionItemPtr& Obj) {
    // threshold1Units backs both DIGITAL_UNITS and TRIM_POINT_UNITS, and threshold1MinSpan backs
    // both MINIMUM_SPAN and MINIMUM_TRIM_DIFFERENTIAL under different labels, so renaming either
    // variable means editing two lines here; the sensor limit, damping, serial number and
    // trim-point labels repeat the texts threshold_limits.cpp gives those variables and must be
    // kept in step by hand. DIGITAL_VALUE is the only standardMember given an empty label.
    describeCollection(Kernel, ComponentModel, Obj)
        .members({
            standardMember(u"DIGITAL_VALUE", u"threshold1Value", u""),
            standardMember(u"DIGITAL_UNITS", u"threshold1Units", u"Units_temp"),
            standardMember(u"DATA_QUALITY", u"threshold1DataQuality", u"Process_Data_Quality"),
            standardMember(u"LIMIT_STATUS", u"threshold1LimitStatus", u"Limit_Status_temp"),
            standardMember(u"DEVICE_FAMILY_STATUS", u"threshold1FamilyStatus", u"Family_Status_temp"),
            standardMember(u"CLASSIFICATION", u"threshold1Classification", u"Classification_temp"),
            standardMember(u"LOWER_SENSOR_LIMIT", u"threshold1Lsl", u"lower_sensor_limit"),
            standardMember(u"UPPER_SENSOR_LIMIT", u"threshold1Usl", u"upper_sensor_limit"),
            standardMember(u"MINIMUM_SPAN", u"threshold1MinSpan", u"Minimum_Span"),
            standardMember(u"DAMPING_VALUE", u"threshold1Damping", u"Damping_Value"),
            standardMember(u"CONFIG_UNITS", u"threshold1ConfigUnits", u"Units_temp"),
            standardMember(u"SENSOR_SERIAL_NUMBER", u"threshold1SerialNumber", u"Sensor_Serial_Number"),
            {u"SIMULATED", variableNamed(u"threshold1Simulated"), u"variable_simulated_temp",
             u"variable_simulated_help_temp"},
            {u"PROPERTIES", variableNamed(u"threshold1Properties"), u"Properties", u""},
            standardMember(u"DEVICE_FAMILY", u"threshold1Family", u"Device_Family"),
            standardMember(u"TRIM_POINT_SUPPORT", u"threshold1TrimPointsSupported", u"Trim support"),
            standardMember(u"TRIM_POINT_UNITS", u"threshold1Units",
                           u"Trim unit" u"|fr|Unit? ajustage" u"|de|Abgleicheinheit" u"|kt|torimu tanni"),
            standardMember(u"MINIMUM_LOWER_TRIM_POINT", u"threshold1MinimumLTP", u"Min lower trim"),
            standardMember(u"MAXIMUM_LOWER_TRIM_POINT", u"threshold1MaximumLTP", u"Max lower trim"),
            standardMember(u"MINIMUM_UPPER_TRIM_POINT", u"threshold1MinimumUTP", u"Min upper trim"),
            standardMember(u"MAXIMUM_UPPER_TRIM_POINT", u"threshold1MaximumUTP", u"Max upper trim"),
            standardMember(u"MINIMUM_TRIM_DIFFERENTIAL", u"threshold1MinSpan", u"Min trim diff"),
            standardMember(u"LOWER_TRIM_POINT", u"threshold1LTP", u"Lower trim"),
            standardMember(u"UPPER_TRIM_POINT", u"threshold1UTP", u"Upper trim"),
        });
    // Returns the same Obj it was handed, after describeCollection has filled in its 24 members.
    return Obj;
}

// Block 2 mirrors block 1 member for member, with threshold2 in every variable name; the labels
// are identical, including the empty DIGITAL_VALUE label and the empty PROPERTIES text.
CollectionItemPtr CollectionAttrs_threshold2_collection(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        CollectionItemPtr& Obj) {
    // DIGITAL_UNITS and CONFIG_UNITS point at different variables, threshold2Units and
    // threshold2ConfigUnits, yet both carry the label Units_temp.
    describeCollection(Kernel, ComponentModel, Obj)
        .members({
            standardMember(u"DIGITAL_VALUE", u"threshold2Value", u""),
            standardMember(u"DIGITAL_UNITS", u"threshold2Units", u"Units_temp"),
            standardMember(u"DATA_QUALITY", u"threshold2DataQuality", u"Process_Data_Quality"),
            standardMember(u"LIMIT_STATUS", u"threshold2LimitStatus", u"Limit_Status_temp"),
            standardMember(u"DEVICE_FAMILY_STATUS", u"threshold2FamilyStatus", u"Family_Status_temp"),
            standardMember(u"CLASSIFICATION", u"threshold2Classification", u"Classification_temp"),
            standardMember(u"LOWER_SENSOR_LIMIT", u"threshold2Lsl", u"lower_sensor_limit"),
            standardMember(u"UPPER_SENSOR_LIMIT", u"threshold2Usl", u"upper_sensor_limit"),
            standardMember(u"MINIMUM_SPAN", u"threshold2MinSpan", u"Minimum_Span"),
            standardMember(u"DAMPING_VALUE", u"threshold2Damping", u"Damping_Value"),
            standardMember(u"CONFIG_UNITS", u"threshold2ConfigUnits", u"Units_temp"),
            standardMember(u"SENSOR_SERIAL_NUMBER", u"threshold2SerialNumber", u"Sensor_Serial_Number"),
            {u"SIMULATED", variableNamed(u"threshold2Simulated"), u"variable_simulated_temp",
             u"variable_simulated_help_temp"},
            {u"PROPERTIES", variableNamed(u"threshold2Properties"), u"Properties", u""},
            standardMember(u"DEVICE_FAMILY", u"threshold2Family", u"Device_Family"),
            standardMember(u"TRIM_POINT_SUPPORT", u"threshold2TrimPointsSupported", u"Trim support"),
            standardMember(u"TRIM_POINT_UNITS", u"threshold2Units",
                           u"Trim unit" u"|fr|Unit? ajustage" u"|de|Abgleicheinheit" u"|kt|torimu tanni"),
            standardMember(u"MINIMUM_LOWER_TRIM_POINT", u"threshold2MinimumLTP", u"Min lower trim"),
            standardMember(u"MAXIMUM_LOWER_TRIM_POINT", u"threshold2MaximumLTP", u"Max lower trim"),
            standardMember(u"MINIMUM_UPPER_TRIM_POINT", u"threshold2MinimumUTP", u"Min upper trim"),
            standardMember(u"MAXIMUM_UPPER_TRIM_POINT", u"threshold2MaximumUTP", u"Max upper trim"),
            standardMember(u"MINIMUM_TRIM_DIFFERENTIAL", u"threshold2MinSpan", u"Min trim diff"),
            standardMember(u"LOWER_TRIM_POINT", u"threshold2LTP", u"Lower trim"),
            standardMember(u"UPPER_TRIM_POINT", u"threshold2UTP", u"Upper trim"),
        });
    // Returns Obj after its members are set, as in block 1.
    return Obj;
}

// Block 3 differs from the first two only in texts: DATA_QUALITY reads PDQ, DEVICE_FAMILY reads
// Device family, PROPERTIES carries variable_properties_help, and the limit, span, damping and
// serial labels are the four-language strings threshold_limits.cpp gives threshold3's variables.
CollectionItemPtr CollectionAttrs_threshold3_collection(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        CollectionItemPtr& Obj) {
    // The variable names follow the pattern of blocks 1 and 2 with the digit changed; a member
    // added to one collection has to be added to the other two to keep the three parallel.
    describeCollection(Kernel, ComponentModel, Obj)
        .members({
            standardMember(u"DIGITAL_VALUE", u"threshold3Value", u""),
            standardMember(u"DIGITAL_UNITS", u"threshold3Units", u"Units_temp"),
            standardMember(u"DATA_QUALITY", u"threshold3DataQuality", u"PDQ"),
            standardMember(u"LIMIT_STATUS", u"threshold3LimitStatus", u"Limit_Status_temp"),
            standardMember(u"DEVICE_FAMILY_STATUS", u"threshold3FamilyStatus", u"Family_Status_temp"),
            standardMember(u"CLASSIFICATION", u"threshold3Classification", u"Classification_temp"),
            standardMember(u"LOWER_SENSOR_LIMIT", u"threshold3Lsl",
                           u"LSL" u"|fr|MinG" u"|de|Unt.Me?b.grenze" u"|kt|.b.LSL.e."),
            standardMember(u"UPPER_SENSOR_LIMIT", u"threshold3Usl",
                           u"USL" u"|fr|MaxG" u"|de|Ob.Me?b.grenze" u"|kt|.b.USL.e."),
            standardMember(u"MINIMUM_SPAN", u"threshold3MinSpan",
                           u"Min span" u"|fr|EMR mini" u"|de|Min.Me?spanne" u"|kt|saisyou supann"),
            standardMember(u"DAMPING_VALUE", u"threshold3Damping",
                           u"Damp" u"|fr|Amort" u"|de|D?mpfung" u"|kt|dannpinngu"),
            standardMember(u"CONFIG_UNITS", u"threshold3ConfigUnits", u"Units_temp"),
            standardMember(u"SENSOR_SERIAL_NUMBER", u"threshold3SerialNumber",
                           u"Snsr s/n" u"|fr|N° s?rie capt" u"|de|Sensor Seriennr." u"|kt|sennsa- .b.S/N.e."),
            {u"SIMULATED", variableNamed(u"threshold3Simulated"), u"variable_simulated_temp",
             u"variable_simulated_help_temp"},
            {u"PROPERTIES", variableNamed(u"threshold3Properties"), u"Properties", u"variable_properties_help"},
            standardMember(u"DEVICE_FAMILY", u"threshold3Family", u"Device family"),
            standardMember(u"TRIM_POINT_SUPPORT", u"threshold3TrimPointsSupported", u"Trim support"),
            standardMember(u"TRIM_POINT_UNITS", u"threshold3Units",
                           u"Trim unit" u"|fr|Unit? ajustage" u"|de|Abgleicheinheit" u"|kt|torimu tanni"),
            standardMember(u"MINIMUM_LOWER_TRIM_POINT", u"threshold3MinimumLTP", u"Min lower trim"),
            standardMember(u"MAXIMUM_LOWER_TRIM_POINT", u"threshold3MaximumLTP", u"Max lower trim"),
            standardMember(u"MINIMUM_UPPER_TRIM_POINT", u"threshold3MinimumUTP", u"Min upper trim"),
            standardMember(u"MAXIMUM_UPPER_TRIM_POINT", u"threshold3MaximumUTP", u"Max upper trim"),
            standardMember(u"MINIMUM_TRIM_DIFFERENTIAL", u"threshold3MinSpan", u"Min trim diff"),
            standardMember(u"LOWER_TRIM_POINT", u"threshold3LTP", u"Lower trim"),
            standardMember(u"UPPER_TRIM_POINT", u"threshold3UTP", u"Upper trim"),
        });
    // Returns Obj once its 24 members are set.
    return Obj;
}
}  // namespace dm
