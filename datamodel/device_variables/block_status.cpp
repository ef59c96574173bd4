// The status and identity variables of the device's two measured device variables:
// process data quality, limit status, family status, classification, properties, device
// family and trim-point support. Their entries are constants, the same values and texts
// as the HART common tables; nothing is looked up.
#include "core/item_functions.h"
#include "core/variable_scheme.h"
#include "device_variables/block_entries.h"

namespace dm {

using namespace hart;

// Process data quality.
const std::vector<EnumPart> DataQualityEntries = {
    Entry{0, u"Bad"},
    Entry{1, u"Poor accuracy"},
    Entry{2, u"Manual / Fixed"},
    Entry{3, u"Good"},
};

// Limit status.
const std::vector<EnumPart> LimitStatusEntries = {
    Entry{0, u"Not limited"},
    Entry{1, u"Low limited"},
    Entry{2, u"High limited"},
    Entry{3, u"Constant"},
};

// Device family status, also the properties.
const std::vector<EnumPart> FamilyStatusEntries = {
    Entry{8, u"More device family status available"},
};

// Device variable classification.
const std::vector<EnumPart> ClassificationEntries = {
    Entry{0, u"Device variable not classified" u"|de|Ger?tevariable nicht klassifiziert"},
    Entry{64, u"Temperature" u"|fr|Temp?rature" u"|de|Temperatur"},
    Entry{65, u"Pressure" u"|fr|Pression" u"|de|Druck"},
    Entry{66, u"Volumetric flow" u"|de|Volumenfluss"},
    Entry{67, u"Velocity" u"|fr|Vitesse" u"|de|Geschwindigkeit"},
    Entry{68, u"Volume" u"|de|Volumen"},
    Entry{69, u"Length" u"|de|L?nge"},
    Entry{70, u"Time" u"|de|Zeit"},
    Entry{71, u"Mass" u"|de|Masse"},
    Entry{72, u"Mass flow" u"|de|Massenfluss"},
    Entry{73, u"Mass per volume" u"|de|Masse pro Volumen"},
    Entry{74, u"Viscosity" u"|de|Viskosit?t"},
    Entry{75, u"Angular velocity" u"|de|Winkelgeschwindigkeit"},
    Entry{76, u"Area" u"|de|Fl?che"},
    Entry{77, u"Energy (work)" u"|de|Energie (Arbeit)"},
    Entry{78, u"Force" u"|de|Kraft"},
    Entry{79, u"Power" u"|de|Leistung"},
    Entry{80, u"Frequency" u"|fr|Fr?quence" u"|de|Frequenz"},
    Entry{81, u"Analytical"},
    Entry{82, u"Capacitance" u"|de|Kapazit?t"},
    Entry{83, u"Emf"},
    Entry{84, u"Current"},
    Entry{85, u"Resistance" u"|de|Widerstand"},
    Entry{86, u"Angle" u"|de|Winkel"},
    Entry{87, u"Conductance" u"|de|Leitf?higkeit"},
    Entry{88, u"Volume per volume"},
    Entry{89, u"Volume per mass"},
    Entry{90, u"Concentration"},
    Entry{91, u"Valve actuator"},
    Entry{92, u"Level"},
    Entry{93, u"Vortex flow"},
    Entry{94, u"Mag flow"},
    Entry{95, u"Coriolis flow"},
    Entry{96, u"Acceleration"},
};

// Device family.
const std::vector<EnumPart> FamilyEntries = {
    Entry{4, u"Temperature"},
    Entry{5, u"Pressure"},
    Entry{6, u"Valve Actuator"},
    Entry{7, u"Simple PID"},
    Entry{8, u"pH"},
    Entry{9, u"Conductivity"},
    Entry{10, u"Totalizer"},
    Entry{11, u"Level"},
    Entry{12, u"Vortex flow"},
    Entry{13, u"Mag flow"},
    Entry{14, u"Coriolis flow"},
    Entry{250, u"Not used" u"|fr|Non utilis?" u"|de|Nicht verwendet" u"|kt|siyousinai"},
};

// Trim-point support.
const std::vector<EnumPart> TrimPointSupportEntries = {
    Entry{0, u"Trim not supported"},
    Entry{1, u"Lower trim point supported"},
    Entry{2, u"Upper trim point supported"},
    Entry{3, u"Lower and Upper trim point supported"},
};

// Whether the value is the normal one or a fixed value.
const std::vector<EnumPart> SimulatedEntries = {
    Entry{0, u"Normal"},
    Entry{1, u"Fixed value"},
};

namespace {

// The block's properties, one function each; a block gives its own label.

void describeDataQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                         MultiLanguageText label) {
    // Process data quality is a dynamic, read-only enumeration of size 1. Its max of 3 equals the
    // largest code in DataQualityEntries, so every value from 0 to 3 has a text. The label comes
    // from the block.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDynamic})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 3, .entries = DataQualityEntries});
}

// The limit status and family status leave the handling as it is.
void describeLimitStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj) {
    // The label is fixed here rather than passed in, so the limit status items of both blocks
    // carry the same label. LimitStatusEntries names each of the codes 0 to 3, and none of them
    // exceeds the max of 3.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Limit_Status_temp")
        .classes({ClassDynamic})
        .type(Enumerated{.size = 1, .max = 3, .entries = LimitStatusEntries});
}

// The family status has no label parameter and no handling call, the same as the limit status.
void describeFamilyStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj) {
    // FamilyStatusEntries holds a single entry, 8, which is also the max. The value 8 is therefore
    // the only one with a text; 0 to 7 have no entry.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Family_Status_temp")
        .classes({ClassDynamic})
        .type(Enumerated{.size = 1, .max = 8, .entries = FamilyStatusEntries});
}

// The classification is a device item, not a dynamic one, and it is read-only. Its max of 96 is
// the largest listed code. The entries are 0 and 64 to 96, so a value such as 10 has no entry in
// ClassificationEntries.
void describeClassification(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj) {
    // The label is fixed, so this chain yields identical classification items for both blocks.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Classification_temp")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 96, .entries = ClassificationEntries});
}

// The properties reuse FamilyStatusEntries and its max of 8, but as a read-only device item with
// the block's own label. Editing that table changes both the properties and the family status.
void describeProperties(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                        MultiLanguageText label) {
    // The class and handling here differ from describeFamilyStatus, even though the enumeration
    // type is the same.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 8, .entries = FamilyStatusEntries});
}

// Describes the device family. The max of 250 matches the last entry. Between 0 and 250, only 4 to
// 14 and 250 have entries; for example, 3 or 100 has none.
void describeFamily(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                    MultiLanguageText label) {
    // Read-only device class, with the label supplied by the block.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(label)
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 250, .entries = FamilyEntries});
}

// Trim-point support has a fixed label, and all four codes from 0 to 3 are named within the max of
// 3.
void describeTrimPointsSupported(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 VariableItemPtr& Obj) {
    // It uses the same chain shape as the other device-class items: classes, then read-only
    // handling, then the enumerated type.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Trim support")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1, .max = 3, .entries = TrimPointSupportEntries});
}

}  // namespace

// ---------------------------------------------------------------------------
// The concentration
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_currentConcentrationDataQuality(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         VariableItemPtr& Obj) {
    // The concentration block's data quality. The label is the only value that differs from the
    // sensor temperature's data quality.
    describeDataQuality(Kernel, ComponentModel, Obj, u"PDQ");
    return Obj;
}

// The concentration block's limit status.
VariableItemPtr VarAttrs_currentConcentrationLimitStatus(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         VariableItemPtr& Obj) {
    // This call takes no label, so it describes this item exactly as it describes the sensor
    // temperature's limit status.
    describeLimitStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

// The concentration block's family status.
VariableItemPtr VarAttrs_currentConcentrationFamilyStatus(const KernelPtr& Kernel,
                                                          const ComponentModelPtr& ComponentModel,
                                                          VariableItemPtr& Obj) {
    // Same as the sensor temperature's call: there is no label argument, and the dynamic class is
    // set inside the helper.
    describeFamilyStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

// The concentration block's classification.
VariableItemPtr VarAttrs_currentConcentrationClassification(const KernelPtr& Kernel,
                                                            const ComponentModelPtr& ComponentModel,
                                                            VariableItemPtr& Obj) {
    // Nothing passed here depends on the block, so changing describeClassification changes both
    // blocks at once.
    describeClassification(Kernel, ComponentModel, Obj);
    return Obj;
}

// The concentration block's properties.
VariableItemPtr VarAttrs_currentConcentrationProperties(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        VariableItemPtr& Obj) {
    // The label text is passed as it stands. It is what the host shows for this item.
    describeProperties(Kernel, ComponentModel, Obj, u"Propertires");
    return Obj;
}

// The concentration block's device family.
VariableItemPtr VarAttrs_currentConcentrationFamily(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                    VariableItemPtr& Obj) {
    // Only this English label is given, so no language sections are supplied for it.
    describeFamily(Kernel, ComponentModel, Obj, u"Device family");
    return Obj;
}

// The concentration block's trim-point support.
VariableItemPtr VarAttrs_currentConcentrationTrimPointsSupported(const KernelPtr& Kernel,
                                                                 const ComponentModelPtr& ComponentModel,
                                                                 VariableItemPtr& Obj) {
    // This is identical to the sensor temperature's trim-point support, because the helper fixes
    // the label.
    describeTrimPointsSupported(Kernel, ComponentModel, Obj);
    return Obj;
}

// ---------------------------------------------------------------------------
// The sensor temperature
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_sensorTemperatureDataQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                      VariableItemPtr& Obj) {
    // The sensor temperature block starts here. Its data quality label is a bracketed name, with a
    // type identical to the concentration block's.
    describeDataQuality(Kernel, ComponentModel, Obj, u"[Process_Data_Quality]");
    return Obj;
}

// The sensor temperature's limit status.
VariableItemPtr VarAttrs_sensorTemperatureLimitStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                      VariableItemPtr& Obj) {
    // The same helper call as in the concentration block; the two items end up with equal
    // descriptions.
    describeLimitStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

// The sensor temperature's family status.
VariableItemPtr VarAttrs_sensorTemperatureFamilyStatus(const KernelPtr& Kernel,
                                                       const ComponentModelPtr& ComponentModel,
                                                       VariableItemPtr& Obj) {
    // Shares FamilyStatusEntries with both blocks' properties.
    describeFamilyStatus(Kernel, ComponentModel, Obj);
    return Obj;
}

// The sensor temperature's classification.
VariableItemPtr VarAttrs_sensorTemperatureClassification(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         VariableItemPtr& Obj) {
    // This uses the same ClassificationEntries as the concentration block, with no filtering by
    // block.
    describeClassification(Kernel, ComponentModel, Obj);
    return Obj;
}

// The sensor temperature's properties.
VariableItemPtr VarAttrs_sensorTemperatureProperties(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    // The bracketed label is passed as it stands, while the enumeration stays the family status
    // table.
    describeProperties(Kernel, ComponentModel, Obj, u"[Properties]");
    return Obj;
}

// The sensor temperature's device family.
VariableItemPtr VarAttrs_sensorTemperatureFamily(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    // Only the label differs from the concentration block's device family; the table and max of
    // 250 are shared.
    describeFamily(Kernel, ComponentModel, Obj, u"[Device_Family]");
    return Obj;
}

// The sensor temperature's trim-point support.
VariableItemPtr VarAttrs_sensorTemperatureTrimPointsSupported(const KernelPtr& Kernel,
                                                              const ComponentModelPtr& ComponentModel,
                                                              VariableItemPtr& Obj) {
    // This is the last item of the sensor temperature block in this file.
    describeTrimPointsSupported(Kernel, ComponentModel, Obj);
    return Obj;
}

}  // namespace dm
