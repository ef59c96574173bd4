// The collections of the three hysteresis blocks: each gathers 22 of its block's variables
// under the standard device-variable member names (the units and the minimum span twice,
// the update period not at all). The three give the same texts; only their targets'
// block names differ.
#include "core/collection_scheme.h"
#include "core/device_variable_members.h"
#include "core/item_functions.h"

namespace dm {

// Fills the hysteresis1 collection item that the caller passes in. describeCollection is started
// on Obj, and one members call then supplies every entry as a single initializer list, so the
// entries are handed over in the order written. Each entry pairs a member name with a variable
// given by its name string and a label text.
CollectionItemPtr CollectionAttrs_hysteresis1_collection(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         CollectionItemPtr& Obj) {
    // standardMember takes three texts: the member name, the variable name and the label.
    // SIMULATED and PROPERTIES are written as braced entries instead. They pass the variable
    // through variableNamed and add a fourth text, named as help, which standardMember has no
    // argument for. DIGITAL_UNITS and TRIM_POINT_UNITS both name hysteresis1Units, and
    // MINIMUM_SPAN and MINIMUM_TRIM_DIFFERENTIAL both name hysteresis1MinSpan, so renaming either
    // variable means editing two entries.
    describeCollection(Kernel, ComponentModel, Obj)
        .members({
            standardMember(u"DIGITAL_VALUE", u"hysteresis1Value", u""),
            standardMember(u"DIGITAL_UNITS", u"hysteresis1Units", u"Units_temp"),
            standardMember(u"DATA_QUALITY", u"hysteresis1DataQuality", u"[Process_Data_Quality]"),
            standardMember(u"LIMIT_STATUS", u"hysteresis1LimitStatus", u"Limit_Status_temp"),
            standardMember(u"DEVICE_FAMILY_STATUS", u"hysteresis1FamilyStatus", u"Family_Status_temp"),
            standardMember(u"CLASSIFICATION", u"hysteresis1Classification", u"Classification_temp"),
            standardMember(u"LOWER_SENSOR_LIMIT", u"hysteresis1Lsl", u"[lower_sensor_limit]"),
            standardMember(u"UPPER_SENSOR_LIMIT", u"hysteresis1Usl", u"[upper_sensor_limit]"),
            standardMember(u"MINIMUM_SPAN", u"hysteresis1MinSpan", u"[Minimum_Span]"),
            standardMember(u"DAMPING_VALUE", u"hysteresis1Damping", u"[Damping_Value]"),
            standardMember(u"CONFIG_UNITS", u"hysteresis1ConfigUnits", u"Units_temp"),
            standardMember(u"SENSOR_SERIAL_NUMBER", u"hysteresis1SerialNumber", u"[Sensor_Serial_Number]"),
            {u"SIMULATED", variableNamed(u"hysteresis1Simulated"), u"variable_simulated_temp",
             u"variable_simulated_help_temp"},
            {u"PROPERTIES", variableNamed(u"hysteresis1Properties"), u"[Properties]",
             u"[variable_properties_help]"},
            standardMember(u"DEVICE_FAMILY", u"hysteresis1Family", u"[Device_Family]"),
            standardMember(u"TRIM_POINT_SUPPORT", u"hysteresis1TrimPointsSupported", u"Trim support"),
            standardMember(u"TRIM_POINT_UNITS", u"hysteresis1Units",
                           u"Trim unit" u"|fr|Unit? ajustage" u"|de|Abgleicheinheit" u"|kt|torimu tanni"),
            standardMember(u"MINIMUM_LOWER_TRIM_POINT", u"hysteresis1MinimumLTP", u"Min lower trim"),
            standardMember(u"MAXIMUM_LOWER_TRIM_POINT", u"hysteresis1MaximumLTP", u"Max lower trim"),
            standardMember(u"MINIMUM_UPPER_TRIM_POINT", u"hysteresis1MinimumUTP", u"Min upper trim"),
            standardMember(u"MAXIMUM_UPPER_TRIM_POINT", u"hysteresis1MaximumUTP", u"Max upper trim"),
            standardMember(u"MINIMUM_TRIM_DIFFERENTIAL", u"hysteresis1MinSpan", u"Min trim diff"),
            standardMember(u"LOWER_TRIM_POINT", u"hysteresis1LTP", u"Lower trim"),
            standardMember(u"UPPER_TRIM_POINT", u"hysteresis1UTP", u"Upper trim"),
        });
    // The builder chain's own result is dropped, and the caller gets back the same item it passed
    // in.
    return Obj;
}

// Holds the same 24 entries as hysteresis1, in the same order, with each variable name's prefix
// changed to hysteresis2 and every label left as it was. The labels alone therefore do not tell
// the three blocks apart.
CollectionItemPtr CollectionAttrs_hysteresis2_collection(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         CollectionItemPtr& Obj) {
    // The trim-point units label is the only one in this list joined from several adjacent string
    // literals. The compiler merges them into one string whose |xx| segments hold the other
    // languages, the same form the damping unit uses in hysteresis_properties.cpp.
    describeCollection(Kernel, ComponentModel, Obj)
        .members({
            standardMember(u"DIGITAL_VALUE", u"hysteresis2Value", u""),
            standardMember(u"DIGITAL_UNITS", u"hysteresis2Units", u"Units_temp"),
            standardMember(u"DATA_QUALITY", u"hysteresis2DataQuality", u"[Process_Data_Quality]"),
            standardMember(u"LIMIT_STATUS", u"hysteresis2LimitStatus", u"Limit_Status_temp"),
            standardMember(u"DEVICE_FAMILY_STATUS", u"hysteresis2FamilyStatus", u"Family_Status_temp"),
            standardMember(u"CLASSIFICATION", u"hysteresis2Classification", u"Classification_temp"),
            standardMember(u"LOWER_SENSOR_LIMIT", u"hysteresis2Lsl", u"[lower_sensor_limit]"),
            standardMember(u"UPPER_SENSOR_LIMIT", u"hysteresis2Usl", u"[upper_sensor_limit]"),
            standardMember(u"MINIMUM_SPAN", u"hysteresis2MinSpan", u"[Minimum_Span]"),
            standardMember(u"DAMPING_VALUE", u"hysteresis2Damping", u"[Damping_Value]"),
            standardMember(u"CONFIG_UNITS", u"hysteresis2ConfigUnits", u"Units_temp"),
            standardMember(u"SENSOR_SERIAL_NUMBER", u"hysteresis2SerialNumber", u"[Sensor_Serial_Number]"),
            {u"SIMULATED", variableNamed(u"hysteresis2Simulated"), u"variable_simulated_temp",
             u"variable_simulated_help_temp"},
            {u"PROPERTIES", variableNamed(u"hysteresis2Properties"), u"[Properties]",
             u"[variable_properties_help]"},
            standardMember(u"DEVICE_FAMILY", u"hysteresis2Family", u"[Device_Family]"),
            standardMember(u"TRIM_POINT_SUPPORT", u"hysteresis2TrimPointsSupported", u"Trim support"),
            standardMember(u"TRIM_POINT_UNITS", u"hysteresis2Units",
                           u"Trim unit" u"|fr|Unit? ajustage" u"|de|Abgleicheinheit" u"|kt|torimu tanni"),
            standardMember(u"MINIMUM_LOWER_TRIM_POINT", u"hysteresis2MinimumLTP", u"Min lower trim"),
            standardMember(u"MAXIMUM_LOWER_TRIM_POINT", u"hysteresis2MaximumLTP", u"Max lower trim"),
            standardMember(u"MINIMUM_UPPER_TRIM_POINT", u"hysteresis2MinimumUTP", u"Min upper trim"),
            standardMember(u"MAXIMUM_UPPER_TRIM_POINT", u"hysteresis2MaximumUTP", u"Max upper trim"),
            standardMember(u"MINIMUM_TRIM_DIFFERENTIAL", u"hysteresis2MinSpan", u"Min trim diff"),
            standardMember(u"LOWER_TRIM_POINT", u"hysteresis2LTP", u"Lower trim"),
            standardMember(u"UPPER_TRIM_POINT", u"hysteresis2UTP", u"Upper trim"),
        });
    // Returns the item the caller passed in, as the other two collection functions do.
    return Obj;
}

// Third copy of the list, with the prefix hysteresis3. An entry added to or removed from one
// block's list has to be repeated in the other two to keep the blocks alike.
CollectionItemPtr CollectionAttrs_hysteresis3_collection(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         CollectionItemPtr& Obj) {
    // Here too MINIMUM_TRIM_DIFFERENTIAL reuses the minimum span variable. Its label, Min trim
    // diff, differs from the [Minimum_Span] label that variable gets in its own description in
    // hysteresis_properties.cpp.
    describeCollection(Kernel, ComponentModel, Obj)
        .members({
            standardMember(u"DIGITAL_VALUE", u"hysteresis3Value", u""),
            standardMember(u"DIGITAL_UNITS", u"hysteresis3Units", u"Units_temp"),
            standardMember(u"DATA_QUALITY", u"hysteresis3DataQuality", u"[Process_Data_Quality]"),
            standardMember(u"LIMIT_STATUS", u"hysteresis3LimitStatus", u"Limit_Status_temp"),
            standardMember(u"DEVICE_FAMILY_STATUS", u"hysteresis3FamilyStatus", u"Family_Status_temp"),
            standardMember(u"CLASSIFICATION", u"hysteresis3Classification", u"Classification_temp"),
            standardMember(u"LOWER_SENSOR_LIMIT", u"hysteresis3Lsl", u"[lower_sensor_limit]"),
            standardMember(u"UPPER_SENSOR_LIMIT", u"hysteresis3Usl", u"[upper_sensor_limit]"),
            standardMember(u"MINIMUM_SPAN", u"hysteresis3MinSpan", u"[Minimum_Span]"),
            standardMember(u"DAMPING_VALUE", u"hysteresis3Damping", u"[Damping_Value]"),
            standardMember(u"CONFIG_UNITS", u"hysteresis3ConfigUnits", u"Units_temp"),
            standardMember(u"SENSOR_SERIAL_NUMBER", u"hysteresis3SerialNumber", u"[Sensor_Serial_Number]"),
            {u"SIMULATED", variableNamed(u"hysteresis3Simulated"), u"variable_simulated_temp",
             u"variable_simulated_help_temp"},
            {u"PROPERTIES", variableNamed(u"hysteresis3Properties"), u"[Properties]",
             u"[variable_properties_help]"},
            standardMember(u"DEVICE_FAMILY", u"hysteresis3Family", u"[Device_Family]"),
            standardMember(u"TRIM_POINT_SUPPORT", u"hysteresis3TrimPointsSupported", u"Trim support"),
            standardMember(u"TRIM_POINT_UNITS", u"hysteresis3Units",
                           u"Trim unit" u"|fr|Unit? ajustage" u"|de|Abgleicheinheit" u"|kt|torimu tanni"),
            standardMember(u"MINIMUM_LOWER_TRIM_POINT", u"hysteresis3MinimumLTP", u"Min lower trim"),
            standardMember(u"MAXIMUM_LOWER_TRIM_POINT", u"hysteresis3MaximumLTP", u"Max lower trim"),
            standardMember(u"MINIMUM_UPPER_TRIM_POINT", u"hysteresis3MinimumUTP", u"Min upper trim"),
            standardMember(u"MAXIMUM_UPPER_TRIM_POINT", u"hysteresis3MaximumUTP", u"Max upper trim"),
            standardMember(u"MINIMUM_TRIM_DIFFERENTIAL", u"hysteresis3MinSpan", u"Min trim diff"),
            standardMember(u"LOWER_TRIM_POINT", u"hysteresis3LTP", u"Lower trim"),
            standardMember(u"UPPER_TRIM_POINT", u"hysteresis3UTP", u"Upper trim"),
        });
    // Returns the same Obj that was described above.
    return Obj;
}

}  // namespace dm
