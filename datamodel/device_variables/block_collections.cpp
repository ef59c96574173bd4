// The collections of the device's two measured device variables, the gas concentration
// (the primary variable, and the template of every device-variable block collection) and
// the sensor temperature. Each member names one variable of its block by name.
#include "core/collection_scheme.h"
#include "core/device_variable_members.h"
#include "core/item_functions.h"

namespace dm {

// Each standardMember pairs a standard member kind with a variable name and a label. Collections
// for other device variables follow this one, so the order and kinds here set the pattern.
CollectionItemPtr CollectionAttrs_currentConcentration_collection(const KernelPtr& Kernel,
                                                                  const ComponentModelPtr& ComponentModel,
                                                                  CollectionItemPtr& Obj) {
    // TRIM_POINT_UNITS reuses currentConcentrationUnits, the DIGITAL_UNITS variable, and
    // MINIMUM_TRIM_DIFFERENTIAL reuses the MinSpan variable, so each of those variables appears
    // under two members. PROPERTIES is written out in full because it carries its own help text.
    // ANALOG_VALUE, which points at loop_current, appears only in this collection.
    describeCollection(Kernel, ComponentModel, Obj)
        .members({
            standardMember(u"DIGITAL_VALUE", u"currentConcentrationValue", u""),
            standardMember(u"DIGITAL_UNITS", u"currentConcentrationUnits", u"Units temp"),
            standardMember(u"DATA_QUALITY", u"currentConcentrationDataQuality", u"PDQ"),
            standardMember(u"LIMIT_STATUS", u"currentConcentrationLimitStatus", u"Limit_Status_temp"),
            standardMember(u"DEVICE_FAMILY_STATUS", u"currentConcentrationFamilyStatus", u"Family_Status_temp"),
            standardMember(u"CLASSIFICATION", u"currentConcentrationClassification", u"Classification_temp"),
            standardMember(u"LOWER_SENSOR_LIMIT", u"currentConcentrationLsl",
                           u"LSL" u"|fr|MinG" u"|de|Unt.Me?b.grenze" u"|kt|.b.LSL.e."),
            standardMember(u"UPPER_SENSOR_LIMIT", u"currentConcentrationUsl",
                           u"USL" u"|fr|MaxG" u"|de|Ob.Me?b.grenze" u"|kt|.b.USL.e."),
            standardMember(u"MINIMUM_SPAN", u"currentConcentrationMinSpan",
                           u"Min span" u"|fr|EMR mini" u"|de|Min.Me?spanne" u"|kt|saisyou supann"),
            standardMember(u"DAMPING_VALUE", u"currentConcentrationDamping",
                           u"Damp" u"|fr|Amort" u"|de|D?mpfung" u"|kt|dannpinngu"),
            standardMember(u"CONFIG_UNITS", u"currentConcentrationConfigUnits", u"Units temp"),
            standardMember(u"SENSOR_SERIAL_NUMBER", u"currentConcentrationSerialNumber",
                           u"Snsr s/n" u"|fr|N° s?rie capt" u"|de|Sensor Seriennr." u"|kt|sennsa- .b.S/N.e."),
            {u"PROPERTIES", variableNamed(u"currentConcentrationProperties"), u"Properties", u" "},
            standardMember(u"DEVICE_FAMILY", u"currentConcentrationFamily", u"Device family"),
            standardMember(u"TRIM_POINT_SUPPORT", u"currentConcentrationTrimPointsSupported", u"Trim support"),
            standardMember(u"TRIM_POINT_UNITS", u"currentConcentrationUnits",
                           u"Trim unit" u"|fr|Unit? ajustage" u"|de|Abgleicheinheit" u"|kt|torimu tanni"),
            standardMember(u"MINIMUM_LOWER_TRIM_POINT", u"currentConcentrationMinimumLTP", u"Min lower trim"),
            standardMember(u"MAXIMUM_LOWER_TRIM_POINT", u"currentConcentrationMaximumLTP", u"Max lower trim"),
            standardMember(u"MINIMUM_UPPER_TRIM_POINT", u"currentConcentrationMinimumUTP", u"Min upper trim"),
            standardMember(u"MAXIMUM_UPPER_TRIM_POINT", u"currentConcentrationMaximumUTP", u"Max upper trim"),
            standardMember(u"MINIMUM_TRIM_DIFFERENTIAL", u"currentConcentrationMinSpan", u"Min trim diff"),
            standardMember(u"LOWER_TRIM_POINT", u"currentConcentrationLTP", u"Lower trim"),
            standardMember(u"UPPER_TRIM_POINT", u"currentConcentrationUTP", u"Upper trim"),
            standardMember(u"ANALOG_VALUE", u"loop_current", u"AO1" u"|fr|SA1" u"|de|AA1" u"|kt|.b.AO1.e."),
        });
    return Obj;
}

// The same 23 members in the same order as the concentration collection, minus ANALOG_VALUE, since
// the temperature has no loop current of its own.
CollectionItemPtr CollectionAttrs_sensorTemperature_collection(const KernelPtr& Kernel,
                                                               const ComponentModelPtr& ComponentModel,
                                                               CollectionItemPtr& Obj) {
    // As in the concentration collection, TRIM_POINT_UNITS shares the sensorTemperatureUnits
    // variable with DIGITAL_UNITS, and MINIMUM_TRIM_DIFFERENTIAL shares sensorTemperatureMinSpan
    // with MINIMUM_SPAN. Several labels here are bracketed names rather than text in several
    // languages, and PROPERTIES again gives its help explicitly.
    describeCollection(Kernel, ComponentModel, Obj)
        .members({
            standardMember(u"DIGITAL_VALUE", u"sensorTemperatureValue", u""),
            standardMember(u"DIGITAL_UNITS", u"sensorTemperatureUnits", u"Units_temp"),
            standardMember(u"DATA_QUALITY", u"sensorTemperatureDataQuality", u"[Process_Data_Quality]"),
            standardMember(u"LIMIT_STATUS", u"sensorTemperatureLimitStatus", u"Limit_Status_temp"),
            standardMember(u"DEVICE_FAMILY_STATUS", u"sensorTemperatureFamilyStatus", u"Family_Status_temp"),
            standardMember(u"CLASSIFICATION", u"sensorTemperatureClassification", u"Classification_temp"),
            standardMember(u"LOWER_SENSOR_LIMIT", u"sensorTemperatureLsl", u"[lower_sensor_limit]"),
            standardMember(u"UPPER_SENSOR_LIMIT", u"sensorTemperatureUsl", u"[upper_sensor_limit]"),
            standardMember(u"MINIMUM_SPAN", u"sensorTemperatureMinSpan", u"[Minimum_Span]"),
            standardMember(u"DAMPING_VALUE", u"sensorTemperatureDamping", u"[Damping_Value]"),
            standardMember(u"CONFIG_UNITS", u"sensorTemperatureConfigUnits", u"Units_temp"),
            standardMember(u"SENSOR_SERIAL_NUMBER", u"sensorTemperatureSerialNumber", u"[Sensor_Serial_Number]"),
            {u"PROPERTIES", variableNamed(u"sensorTemperatureProperties"), u"[Properties]",
             u"[variable_properties_help]"},
            standardMember(u"DEVICE_FAMILY", u"sensorTemperatureFamily", u"[Device_Family]"),
            standardMember(u"TRIM_POINT_SUPPORT", u"sensorTemperatureTrimPointsSupported", u"Trim support"),
            standardMember(u"TRIM_POINT_UNITS", u"sensorTemperatureUnits",
                           u"Trim unit" u"|fr|Unit? ajustage" u"|de|Abgleicheinheit" u"|kt|torimu tanni"),
            standardMember(u"MINIMUM_LOWER_TRIM_POINT", u"sensorTemperatureMinimumLTP", u"Min lower trim"),
            standardMember(u"MAXIMUM_LOWER_TRIM_POINT", u"sensorTemperatureMaximumLTP", u"Max lower trim"),
            standardMember(u"MINIMUM_UPPER_TRIM_POINT", u"sensorTemperatureMinimumUTP", u"Min upper trim"),
            standardMember(u"MAXIMUM_UPPER_TRIM_POINT", u"sensorTemperatureMaximumUTP", u"Max upper trim"),
            standardMember(u"MINIMUM_TRIM_DIFFERENTIAL", u"sensorTemperatureMinSpan", u"Min trim diff"),
            standardMember(u"LOWER_TRIM_POINT", u"sensorTemperatureLTP", u"Lower trim"),
            standardMember(u"UPPER_TRIM_POINT", u"sensorTemperatureUTP", u"Upper trim"),
        });
    return Obj;
}

}  // namespace dm
