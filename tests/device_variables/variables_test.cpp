// Every variable of the device-variable block, the loop output and device variable 0:
// labels, helps, class flags, handling, types, entries and units as the runtime holds
// them after one description; and the concentration unit filter.
#include "core/device_variable_members.h"
#include "devvar_fixture.h"

#include <cmath>

namespace dvtest {
namespace {

using VarFn = Fn<hart::VariableItem>;

// What a variable arrives with: a label, a help, both handling flags and two class flags,
// so that every attribute a function leaves alone shows.
void prepare(rt::VariableItemObject& v) {
    v.label = u"old label";
    v.help = u"old help";
    // Both handling indices are set True here, so a row marked Untouched expects exactly {0, 1}
    // back.
    v.handling = {{0, true}, {1, true}};
    auto* flags = rt::impl<rt::ClassFlagsObject>(v.classFlags);
    // Class flags 2 and 12. Every expected class list is complete, so these survive only where a
    // row names them, as 2 does in {2, 9}.
    flags->flags = {{2, true}, {12, true}};
}

// Expected float type: TypeCode 0, scaling factor "I2" 1, and edit format "%G" unless a row gives
// another, such as "8.3f" for the damping value.
json floatType(const std::string& display, const std::string& edit = "%G") {
    return {{"TypeCode", 0}, {"ScalingFactor", {{"vt", "I2"}, {"value", 1}}}, {"DisplayFormat", display},
            {"EditFormat", edit}, {"ArithmeticFlag", 0}};
}
// Expected unsigned type with TypeCode 3, the given size and display, and scaling "I2" 1 unless
// one is given, such as the "R8" factor of the update period.
json unsignedType(int size, const std::string& display = "%G", json scaling = {{"vt", "I2"}, {"value", 1}}) {
    return {{"TypeCode", 3}, {"Size", size}, {"ScalingFactor", scaling}, {"DisplayFormat", display},
            {"EditFormat", "%G"}, {"ArithmeticFlag", 0}};
}
// Expected enumeration entry; the help defaults to "".
json entry(int value, const std::string& description, const std::string& help = "") {
    return {{"Value", value}, {"Description", description}, {"Help", help}};
}
// Expected enumeration type: TypeCode 4 and size 1, with the given MaxEnumValue and entries.
json enumType(int max, json entries) {
    return {{"TypeCode", 4}, {"Size", 1}, {"MaxEnumValue", max}, {"EnumValues", entries}};
}
// A braced list of entries is always an array, also with one entry.
json enumType(int max, std::initializer_list<json> entries) { return enumType(max, json(std::vector<json>(entries))); }
// Entries whose texts come from `table` (registered below with texts "table value").
json tableEntries(const std::string& table, std::initializer_list<int> values) {
    // Entries carrying the text SetUp registers for each value. For example,
    // tableEntries("limit_status", {0, 1}) gives entries 0 and 1 described as "limit_status 0" and
    // "limit_status 1", each with help "".
    json a = json::array();
    for (int v : values) a.push_back(entry(v, table + " " + std::to_string(v)));
    return a;
}
// Expected time type: TypeCode 15, size 4, format "%T" and scale 0.
json timeType() { return {{"TypeCode", 15}, {"Size", 4}, {"TimeFormat", "%T"}, {"TimeScale", 0}}; }

// The expected view: label and help default to what the variable arrived with; handling
// null means untouched.
struct Expected {
    // Label and help default to what prepare set, so a row that leaves them out states that the
    // function does not touch them.
    json label = "old label";
    json help = "old help";
    // The complete list of class flags set after the run.
    std::vector<int> classes;
    json handling;  // indices set True, or null for untouched
    // The whole expected type, compared as one object.
    json type;
    // ConstantUnit is expected only when this is not null.
    json unit = nullptr;
};

// Builds the view object that check() compares against.
json expectedView(const Expected& e) {
    json j{{"Label", e.label}, {"Help", e.help}, {"ClassFlags", e.classes}};
    // A null handling stands for the {0, 1} that prepare set.
    j["Handling"] = e.handling.is_null() ? json{0, 1} : e.handling;
    j["Type"] = e.type;
    // With no unit the key is left out, so the comparison also requires that no ConstantUnit was
    // written.
    if (!e.unit.is_null()) j["ConstantUnit"] = e.unit;
    return j;
}

// Shorthand that turns a standard help into the UTF-8 text the views hold.
std::string std8(std::u16string_view s) { return rt::utf8(s); }
// Handling is given as the indices set True: R is {1}, W {0}, RW {0, 1}. Because prepare sets both
// indices, RW and Untouched give the same view, so the view alone cannot tell a row that writes
// both from one that leaves handling alone.
const json R = {1}, RW = {0, 1}, W = {0}, Untouched = nullptr;

// One row: the variable name, the description function run on it, and the view expected
// afterwards.
struct Row {
    const char* name;
    VarFn fn;
    Expected expected;
};

// Registers, before each test, the code tables that enumeration entries are looked up in.
class Variables : public DeviceVariablesTest {
protected:
    void SetUp() override {
        DeviceVariablesTest::SetUp();
        // Registers a table whose text for each value is "name value", the same text that
        // tableEntries expects.
        auto table = [&](const char* name, std::initializer_list<int> values) {
            std::vector<std::pair<std::int32_t, std::u16string>> rows;
            for (int v : values) rows.emplace_back(v, rt::u16(std::string(name) + " " + std::to_string(v)));
            addTable(name, rows);
        };
        table("transfer_function_code", {0, 1});
        table("alarm_selection_code", {0, 1, 239});
        table("analog_channel_flags", {0, 1});
        // A table may hold more values than a variable takes: Family_var0 expects only 250 of {4,
        // 250}, Classification_var0 only 66 of {64, 66}, and TrimSupport_var0 only 1 to 3 of 0 to
        // 3.
        table("device_variable_family_codes", {4, 250});
        table("device_variable_classification_codes", {64, 66});
        table("process_data_status", {0, 1, 2, 3});
        table("limit_status", {0, 1, 2, 3});
        table("device_family_status", {8});
        table("trim_point_codes", {0, 1, 2, 3});
        table("write_device_variable_codes", {0, 1});
    }

    // Runs each row: prepare the variable, describe it once, then compare the whole view.
    void check(const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // Preparing right before each run gives every row the same starting state.
            prepare(*item<rt::VariableItemObject>(hart::ItemKindVariable, row.name));
            // ASSERT ends the test at the first failing run, so later rows are not checked against
            // a broken session.
            ASSERT_EQ(S_OK, runVariable(row.fn, row.name));
            // The whole view is compared, so any extra key, such as an unexpected ConstantUnit or
            // PreReadActions, fails the row.
            EXPECT_EQ(expectedView(row.expected), view(hart::ItemKindVariable, row.name));
        }
    }
};

// Help shared by loop_current and loop_current_var0.
const std::string LoopCurrentHelp =
    "Analog Output Value- Value that tracks the Digital Value representation, under normal operating modes."
    "|fr|Valeur de sortie analogique- Valeur qui suit la repr?sentation num?rique dans les modes de "
    "fonctionnement normaux.|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen "
    "Betriebsbedingungen.|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide "
    "hyouzisimasu.";
// Label shared by percentRange and percentRange_var0.
const std::string PercentLabel = "PV % rnge|fr|% ?chelle VP|de|PV % Me?spanne|kt|.b.PV %.e.rennzi";
// Fixed entries taken from no table, shared by both alarm_select_code variables.
const json HiLo = {entry(0, "Hi|fr|Haut|de|Hoch"), entry(1, "Lo|fr|Bas|de|Tief")};

TEST_F(Variables, LoopOutput) {
    using namespace dm;
    // The single bit entry expected in loop_flags; its class flags, status classes and action are
    // all null.
    json flagsBit = {{"Value", 1}, {"Description", "analog_channel_flags 1"}, {"Help", ""}, {"ClassFlags", nullptr},
                     {"StatusClasses", nullptr}, {"Action", nullptr}};
    // loop_current gets a constant unit and no handling change. The percent-range and
    // transfer-function rows take their help from the standard texts, and loop_alarm_code's
    // maximum of 239 is the largest value in its table.
    check({
        {"loop_current", VarAttrs_loop_current,
         {"Loop current", LoopCurrentHelp, {4, 9}, Untouched, floatType("5.3f"), "mA|kt|.b.mA.e."}},
        {"percentRange", VarAttrs_percentRange,
         {PercentLabel, std8(standardHelp(u"PERCENT_RANGE")), {2, 9}, R, floatType(".3f"), "%|kt|%"}},
        {"transfer_function", VarAttrs_transfer_function,
         {"PV Transfer function", std8(standardHelp(u"TRANSFER_FUNCTION")), {2}, R,
          enumType(1, tableEntries("transfer_function_code", {0, 1}))}},
        {"loop_alarm_code", VarAttrs_loop_alarm_code,
         {"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu", std8(standardHelp(u"ALARM_CODE")),
          {4}, RW, enumType(239, tableEntries("alarm_selection_code", {0, 1, 239}))}},
        {"loop_flags", VarAttrs_loop_flags,
         {"Channel flags", "Analog Channel Flags- Defines the characteristics of the Analog Channel.", {4}, R,
          {{"TypeCode", 5}, {"Size", 1}, {"MaxBitValue", 1}, {"BitValues", {flagsBit}}}}},
        {"alarm_select_code", VarAttrs_alarm_select_code,
         {"PV Alarm type", std8(standardHelp(u"ALARM_CODE")), {4}, RW, enumType(1, HiLo)}},
    });
}

TEST_F(Variables, DeviceVariableZero) {
    using namespace dm;
    // Help expected on DampingValue_var0 only; the other _var0 floats keep "old help".
    const std::string damping =
        "Damping Value- Damping time constant applied to both the Digital Value representation and Analog Value of "
        "the respective Analog Output. The units of this variable are always in seconds. Pressure- Pressure of the "
        "process measured with respect to a reference pressure.|fr|Amortissement- Constante de temps "
        "d'amortissement appliqu?e ? la repr?sentation num?rique et ? la valeur analogique de la sortie analogique "
        "correspondante. Cette variable est toujours exprim?e en secondes. Pression- Pression du proc?d? mesur?e "
        "par rapport ? une pression de r?f?rence.|de|D?mpfungswert- D?mpfungszeit, die auf den digitalen "
        "Ausgangswert als auch auf den entsprechenden analogen Ausgang wirkt. Die Angabe erfolgt immer in "
        "Sekunden.Druck- Gemessener Proze?druck in Relation zu einem Bezugsdruck.|kt|dannpinngu - dannpinngu "
        "taimuha dezitaruhyouzito anarogusyuturyokunikannkeisuru anarogutino  ryouhouni sayousimasu. "
        "tannihatuneni byoude arawasimasu.";
    // Unlike loop_flags' bit, this bit carries status classes: flag 13 and an empty list of output
    // classes.
    json statusBit = {{"Value", 8}, {"Description", "device_family_status 8"}, {"Help", ""}, {"ClassFlags", nullptr},
                      {"StatusClasses", {{"Flags", {13}}, {"OutputClasses", json::array()}}}, {"Action", nullptr}};
    // The seven trim and trim-limit rows differ only in their label: old help kept, class 8, read
    // handling and float ".3f".
    auto trim = [&](const char* label) { return Expected{label, "old help", {8}, R, floatType(".3f")}; };
    // UpdatePeriod_int_var0 keeps both old texts; Simulated_var0 gets an empty help and write-only
    // handling; loop_current_var0 differs from loop_current only in its display "5.2f".
    check({
        {"Value_var0", VarAttrs_Value_var0, {"Uncorrected Flow Rate Value", "old help", {9}, R, floatType(".3f")}},
        {"Units_var0", VarAttrs_Units_var0,
         {"Uncorrected Flow Rate Digital Units", "old help", {8}, RW,
          enumType(19, {entry(19, "m3/h", "Cubic meters per hour")})}},
        {"Family_var0", VarAttrs_Family_var0,
         {"Uncorrected Flow Rate Dev fmly", std8(standardHelp(u"DEVICE_FAMILY")), {8}, R,
          enumType(250, tableEntries("device_variable_family_codes", {250}))}},
        {"Classification_var0", VarAttrs_Classification_var0,
         {"Uncorrected Flow Rate Class", std8(standardHelp(u"CLASSIFICATION")), {8}, R,
          enumType(66, tableEntries("device_variable_classification_codes", {66}))}},
        {"PDQ_var0", VarAttrs_PDQ_var0,
         {"Uncorrected Flow Rate PDQ", std8(standardHelp(u"DATA_QUALITY")), {9}, R,
          enumType(3, tableEntries("process_data_status", {0, 1, 2, 3}))}},
        {"LS_var0", VarAttrs_LS_var0,
         {"Uncorrected Flow Rate LS", std8(standardHelp(u"LIMIT_STATUS")), {9}, R,
          enumType(3, tableEntries("limit_status", {0, 1, 2, 3}))}},
        {"Status_var0", VarAttrs_Status_var0,
         {"Uncorrected Flow Rate Fmly stat", std8(standardHelp(u"DEVICE_FAMILY_STATUS")), {9}, R,
          {{"TypeCode", 5}, {"Size", 1}, {"MaxBitValue", 8}, {"BitValues", {statusBit}}}}},
        {"USL_var0", VarAttrs_USL_var0, {"Uncorrected Flow Rate Upper Sensor Limit", "old help", {8}, R, floatType(".3f")}},
        {"LSL_var0", VarAttrs_LSL_var0, {"Uncorrected Flow Rate Lower Sensor Limit", "old help", {8}, R, floatType(".3f")}},
        {"MinimumSpan_var0", VarAttrs_MinimumSpan_var0,
         {"Uncorrected Flow Rate Minimum Span", "old help", {8}, R, floatType(".3f")}},
        {"DampingValue_var0", VarAttrs_DampingValue_var0,
         {"Uncorrected Flow Rate Damping Value", damping, {8}, RW, floatType(".3f", "8.3f"), "s|kt|.b.s.e."}},
        {"UpdatePeriod_int_var0", VarAttrs_UpdatePeriod_int_var0,
         {"old label", "old help", {8}, R, unsignedType(4, "%G", {{"vt", "R8"}, {"value", 0.00003125}}), "s"}},
        {"SerialNumber_var0", VarAttrs_SerialNumber_var0,
         {"Uncorrected Flow Rate Sensor s/n", "old help", {8}, R, unsignedType(3, "7d")}},
        {"LowerTrimPoint_var0", VarAttrs_LowerTrimPoint_var0, trim("Uncorrected Flow Rate Lower trim")},
        {"UpperTrimPoint_var0", VarAttrs_UpperTrimPoint_var0, trim("Uncorrected Flow Rate Upper trim")},
        {"MinimumLTP_var0", VarAttrs_MinimumLTP_var0, trim("Uncorrected Flow Rate Min lower trim")},
        {"MaximumLTP_var0", VarAttrs_MaximumLTP_var0, trim("Uncorrected Flow Rate Max lower trim")},
        {"MinimumUTP_var0", VarAttrs_MinimumUTP_var0, trim("Uncorrected Flow Rate Min upper trim")},
        {"MaximumUTP_var0", VarAttrs_MaximumUTP_var0, trim("Uncorrected Flow Rate Max upper trim")},
        {"MinimumTrimDiff_var0", VarAttrs_MinimumTrimDiff_var0, trim("Uncorrected Flow Rate Min trim diff")},
        {"TrimSupport_var0", VarAttrs_TrimSupport_var0,
         {"Uncorrected Flow Rate Trim support", "old help", {8}, R,
          enumType(3, tableEntries("trim_point_codes", {1, 2, 3}))}},
        {"Simulated_var0", VarAttrs_Simulated_var0,
         {"Simulate", "", {8}, W, enumType(1, tableEntries("write_device_variable_codes", {0, 1}))}},
        {"loop_current_var0", VarAttrs_loop_current_var0,
         {"Loop current", LoopCurrentHelp, {4, 9}, Untouched, floatType("5.2f"), "mA|kt|.b.mA.e."}},
        {"percentRange_var0", VarAttrs_percentRange_var0,
         {PercentLabel, std8(standardHelp(u"PERCENT_RANGE")), {2, 9}, R, floatType(".3f"), "%|kt|%"}},
        {"upperRange_value_var0", VarAttrs_upperRange_value_var0,
         {"PV URV|fr|VHE VP|de|PV Me?ende|kt|.b.PV URL.e.", std8(standardHelp(u"UPPER_RANGE_VALUE")), {2}, Untouched,
          floatType(".3f", "8.3f")}},
        {"lowerRange_value_var0", VarAttrs_lowerRange_value_var0,
         {"PV LRV|fr|VBE VP|de|PV Me?anfang|kt|.b.PV LRV.e.", std8(standardHelp(u"LOWER_RANGE_VALUE")), {2},
          Untouched, floatType(".3f", "8.3f")}},
        {"alarm_select_code_var0", VarAttrs_alarm_select_code_var0,
         {"PV Alarm type", std8(standardHelp(u"ALARM_CODE")), {4}, RW, enumType(1, HiLo)}},
        {"transfer_function_var0", VarAttrs_transfer_function_var0,
         {"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu", std8(standardHelp(u"TRANSFER_FUNCTION")), {2},
          R, enumType(1, tableEntries("transfer_function_code", {0, 1}))}},
    });
}

// Runs two variables whose entries come from code tables, each in a session where no table is
// registered.
TEST_F(Variables, CodeTableEntriesFailWhenTheTableIsMissing) {
    // The description stops at the first entry; everything before it stays put.
    const std::pair<const char*, VarFn> cases[] = {{"loop_alarm_code", dm::VarAttrs_loop_alarm_code},
                                                   {"PDQ_var0", dm::VarAttrs_PDQ_var0}};
    // Each case replaces the session set up with tables, so the first table lookup of the
    // description cannot succeed.
    for (auto [name, fn] : cases) {
        SCOPED_TRACE(name);
        session = std::make_unique<rt::Session>();
        kernel = session->kernel();
        cm = session->componentModel();
        EXPECT_TRUE(FAILED(runVariable(fn, name)));
        // Read from the view after the failed run: the enumeration has no EnumValues key at all,
        // not even an empty array.
        auto type = view(hart::ItemKindVariable, name)["Type"];
        EXPECT_EQ(4, type["TypeCode"]);
        EXPECT_TRUE(type.contains("MaxEnumValue"));
        EXPECT_FALSE(type.contains("EnumValues"));
        // The failure itself is not reported.
        EXPECT_TRUE(reports().empty());
    }
}

// Entries offered by bit position: index k belongs to bit 1 << k, so bit 8 gives index 3, the
// "%LEL" entry with value 161.
const json ConcentrationUnitEntries[6] = {
    entry(149, "%vol|ru|%об.д"),      entry(139, "ppm"), entry(169, "ppb"), entry(161, "%LEL|ru|%НКПР"),
    entry(171, "mg/m3|ru|мг/м3"), entry(147, "ug/m3|ru|мкг/м3"),
};

// The concentration entries offered for a set of bits (in bit order).
json offered(std::initializer_list<int> bits) {
    json a = json::array();
    // log2 turns a single-bit value into its index, e.g. 16 gives 4, the "mg/m3" entry; the bits
    // passed must be powers of two from 1 to 32.
    for (int b : bits) a.push_back(ConcentrationUnitEntries[int(std::log2(b))]);
    return a;
}

json unitsType(json entries) {
    // MaxEnumValue stays 936 whatever entries are offered.
    json t{{"TypeCode", 4}, {"Size", 1}, {"MaxEnumValue", 936}};
    // The empty case expects no EnumValues key at all, not an empty array.
    if (!entries.empty()) t["EnumValues"] = entries;
    return t;
}

TEST_F(Variables, DeviceVariableBlocks) {
    using namespace dm;
    // 63 sets all six low bits, so the config units below offer all six entries.
    session->addVariable("availableUnits", Variant::i2(63));
    // One expected type for both temperature unit variables.
    const json celsius = enumType(32, {entry(32, "C")});
    // Label expected on currentConcentrationConfigUnits; the units test checks the same label on
    // currentConcentrationUnits.
    const std::string units = "Units|ru|Единицы измерения";
    // Float type shared by both damping variables, display "%G".
    const json damp = floatType("%G");
    // Both temperature unit variables keep the old label, while the concentration config units get
    // one.
    check({
        {"currentConcentrationValue", VarAttrs_currentConcentrationValue,
         {"Current Concentration|ru|Текущая концентрация|ru zz|Текущая концентрация", "old help", {9}, R,
          floatType("%G")}},
        {"currentConcentrationUpdatePeriod", VarAttrs_currentConcentrationUpdatePeriod,
         {"update_period_temp", "old help", {8}, R, timeType()}},
        {"currentConcentrationConfigUnits", VarAttrs_currentConcentrationConfigUnits,
         {units, "old help", {8}, RW, unitsType(offered({1, 2, 4, 8, 16, 32}))}},
        {"sensorTemperatureValue", VarAttrs_sensorTemperatureValue,
         {"Sensor temperature|ru|Температура сенсора", "old help", {9}, R, floatType("%G")}},
        {"sensorTemperatureUnits", VarAttrs_sensorTemperatureUnits, {"old label", "old help", {8}, R, celsius}},
        {"sensorTemperatureUpdatePeriod", VarAttrs_sensorTemperatureUpdatePeriod,
         {"update_period_temp", "old help", {8}, R, timeType()}},
        {"sensorTemperatureConfigUnits", VarAttrs_sensorTemperatureConfigUnits,
         {"old label", "old help", {8}, RW, celsius}},
    });
    // Status and identity: constant tables, the same in both blocks but for three labels.
    json classification = json::array({entry(0, "Device variable not classified|de|Ger?tevariable nicht klassifiziert")});
    // 33 class names numbered from 64, so the last is 96, the MaxEnumValue both classification
    // rows expect.
    const char* classes[] = {"Temperature|fr|Temp?rature|de|Temperatur", "Pressure|fr|Pression|de|Druck",
                             "Volumetric flow|de|Volumenfluss", "Velocity|fr|Vitesse|de|Geschwindigkeit",
                             "Volume|de|Volumen", "Length|de|L?nge", "Time|de|Zeit", "Mass|de|Masse",
                             "Mass flow|de|Massenfluss", "Mass per volume|de|Masse pro Volumen",
                             "Viscosity|de|Viskosit?t", "Angular velocity|de|Winkelgeschwindigkeit", "Area|de|Fl?che",
                             "Energy (work)|de|Energie (Arbeit)", "Force|de|Kraft", "Power|de|Leistung",
                             "Frequency|fr|Fr?quence|de|Frequenz", "Analytical", "Capacitance|de|Kapazit?t", "Emf",
                             "Current", "Resistance|de|Widerstand", "Angle|de|Winkel",
                             "Conductance|de|Leitf?higkeit", "Volume per volume", "Volume per mass", "Concentration",
                             "Valve actuator", "Level", "Vortex flow", "Mag flow", "Coriolis flow", "Acceleration"};
    for (int k = 0; k < 33; ++k) classification.push_back(entry(64 + k, classes[k]));
    json family = json::array();
    // 11 family names numbered 4 to 14, then 250, which is the MaxEnumValue of both family rows.
    const char* families[] = {"Temperature", "Pressure",     "Valve Actuator", "Simple PID", "pH",           "Conductivity",
                              "Totalizer",   "Level",        "Vortex flow",    "Mag flow",   "Coriolis flow"};
    for (int k = 0; k < 11; ++k) family.push_back(entry(4 + k, families[k]));
    family.push_back(entry(250, "Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai"));
    const json pdq = enumType(3, {entry(0, "Bad"), entry(1, "Poor accuracy"), entry(2, "Manual / Fixed"), entry(3, "Good")});
    const json ls = enumType(3, {entry(0, "Not limited"), entry(1, "Low limited"), entry(2, "High limited"),
                                 entry(3, "Constant")});
    // The same type is also expected for both Properties variables.
    const json more = enumType(8, {entry(8, "More device family status available")});
    const json trims = enumType(3, {entry(0, "Trim not supported"), entry(1, "Lower trim point supported"),
                                    entry(2, "Upper trim point supported"),
                                    entry(3, "Lower and Upper trim point supported")});
    // Limit status and family status keep their handling, while the other status rows set read
    // handling.
    check({
        {"currentConcentrationDataQuality", VarAttrs_currentConcentrationDataQuality, {"PDQ", "old help", {9}, R, pdq}},
        {"currentConcentrationLimitStatus", VarAttrs_currentConcentrationLimitStatus,
         {"Limit_Status_temp", "old help", {9}, Untouched, ls}},
        {"currentConcentrationFamilyStatus", VarAttrs_currentConcentrationFamilyStatus,
         {"Family_Status_temp", "old help", {9}, Untouched, more}},
        {"currentConcentrationClassification", VarAttrs_currentConcentrationClassification,
         {"Classification_temp", "old help", {8}, R, enumType(96, classification)}},
        {"currentConcentrationProperties", VarAttrs_currentConcentrationProperties, {"Propertires", "old help", {8}, R, more}},
        {"currentConcentrationFamily", VarAttrs_currentConcentrationFamily,
         {"Device family", "old help", {8}, R, enumType(250, family)}},
        {"currentConcentrationTrimPointsSupported", VarAttrs_currentConcentrationTrimPointsSupported,
         {"Trim support", "old help", {8}, R, trims}},
        {"sensorTemperatureDataQuality", VarAttrs_sensorTemperatureDataQuality,
         {"[Process_Data_Quality]", "old help", {9}, R, pdq}},
        {"sensorTemperatureLimitStatus", VarAttrs_sensorTemperatureLimitStatus,
         {"Limit_Status_temp", "old help", {9}, Untouched, ls}},
        {"sensorTemperatureFamilyStatus", VarAttrs_sensorTemperatureFamilyStatus,
         {"Family_Status_temp", "old help", {9}, Untouched, more}},
        {"sensorTemperatureClassification", VarAttrs_sensorTemperatureClassification,
         {"Classification_temp", "old help", {8}, R, enumType(96, classification)}},
        {"sensorTemperatureProperties", VarAttrs_sensorTemperatureProperties, {"[Properties]", "old help", {8}, R, more}},
        {"sensorTemperatureFamily", VarAttrs_sensorTemperatureFamily,
         {"[Device_Family]", "old help", {8}, R, enumType(250, family)}},
        {"sensorTemperatureTrimPointsSupported", VarAttrs_sensorTemperatureTrimPointsSupported,
         {"Trim support", "old help", {8}, R, trims}},
    });
    // Limits, damping, serial number and trim values.
    const std::string seconds = "Seconds|ru|c\u0435\u043A\u0443\u043D\u0434\u044B";  // Latin c, then Cyrillic
    // Block limits and trims use display "%G", where the _var0 trims use ".3f".
    auto limit = [&](const char* label) { return Expected{label, "old help", {8}, R, floatType("%G")}; };
    check({
        {"currentConcentrationLsl", VarAttrs_currentConcentrationLsl, limit("LSL|fr|MinG|de|Unt.Me?b.grenze|kt|.b.LSL.e.")},
        {"currentConcentrationUsl", VarAttrs_currentConcentrationUsl, limit("USL|fr|MaxG|de|Ob.Me?b.grenze|kt|.b.USL.e.")},
        {"currentConcentrationMinSpan", VarAttrs_currentConcentrationMinSpan,
         limit("Min span|fr|EMR mini|de|Min.Me?spanne|kt|saisyou supann")},
        {"currentConcentrationDamping", VarAttrs_currentConcentrationDamping,
         {"Damp|fr|Amort|de|D?mpfung|kt|dannpinngu", "old help", {8}, RW, damp, seconds}},
        {"currentConcentrationSerialNumber", VarAttrs_currentConcentrationSerialNumber,
         {"Snsr s/n|fr|N\u00B0 s?rie capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.", "old help", {8}, R, unsignedType(3)}},
        {"currentConcentrationMinimumLTP", VarAttrs_currentConcentrationMinimumLTP, limit("Min lower trim")},
        {"currentConcentrationMaximumLTP", VarAttrs_currentConcentrationMaximumLTP, limit("Max lower trim")},
        {"currentConcentrationMinimumUTP", VarAttrs_currentConcentrationMinimumUTP, limit("Min upper trim")},
        {"currentConcentrationMaximumUTP", VarAttrs_currentConcentrationMaximumUTP, limit("Max upper trim")},
        {"currentConcentrationLTP", VarAttrs_currentConcentrationLTP, limit("Lower trim")},
        {"currentConcentrationUTP", VarAttrs_currentConcentrationUTP, limit("Upper trim")},
        {"sensorTemperatureLsl", VarAttrs_sensorTemperatureLsl, limit("[lower_sensor_limit]")},
        {"sensorTemperatureUsl", VarAttrs_sensorTemperatureUsl, limit("[upper_sensor_limit]")},
        {"sensorTemperatureMinSpan", VarAttrs_sensorTemperatureMinSpan, limit("[Minimum_Span]")},
        {"sensorTemperatureDamping", VarAttrs_sensorTemperatureDamping,
         {"[Damping_Value]", "old help", {8}, RW, damp, seconds}},
        {"sensorTemperatureSerialNumber", VarAttrs_sensorTemperatureSerialNumber,
         {"[Sensor_Serial_Number]", "old help", {8}, R, unsignedType(3)}},
        {"sensorTemperatureMinimumLTP", VarAttrs_sensorTemperatureMinimumLTP, limit("Min lower trim")},
        {"sensorTemperatureMaximumLTP", VarAttrs_sensorTemperatureMaximumLTP, limit("Max lower trim")},
        {"sensorTemperatureMinimumUTP", VarAttrs_sensorTemperatureMinimumUTP, limit("Min upper trim")},
        {"sensorTemperatureMaximumUTP", VarAttrs_sensorTemperatureMaximumUTP, limit("Max upper trim")},
        {"sensorTemperatureLTP", VarAttrs_sensorTemperatureLTP, limit("Lower trim")},
        {"sensorTemperatureUTP", VarAttrs_sensorTemperatureUTP, limit("Upper trim")},
    });
    // A float gets a fresh type on every description: nothing of an earlier one is left.
    auto usl = item<rt::VariableItemObject>(hart::ItemKindVariable, "currentConcentrationUsl");
    // A stray MaxEnumValue is put into the existing type; the rerun below must produce a float
    // type with no such key.
    rt::impl<rt::VariableTypeObject>(usl->type)->maxEnumValue = 5;
    ASSERT_EQ(S_OK, runVariable(VarAttrs_currentConcentrationUsl, "currentConcentrationUsl"));
    // Scaling and edit format match too, so the whole type is rebuilt rather than patched.
    EXPECT_EQ(floatType("%G"), view(hart::ItemKindVariable, "currentConcentrationUsl")["Type"]);
}

// Each value is read as a bit set over the six concentration units, and bits above 32 are ignored:
// 65 = 64 + 1 offers bit 1 only, and 5 = 4 + 1 offers bits 1 and 4. Whole numbers count in any
// numeric form, such as the byte 40 = 32 + 8 and the double 18 = 16 + 2, while 2.5, Empty and Null
// offer nothing.
TEST_F(Variables, ConcentrationUnitsFollowAvailableUnits) {
    struct Case {
        const char* what;
        Variant value;
        json entries;
    } cases[] = {
        {"0", Variant::i2(0), json::array()},
        {"63", Variant::i2(63), offered({1, 2, 4, 8, 16, 32})},
        {"5", Variant::i4(5), offered({1, 4})},
        {"64", Variant::i2(64), json::array()},
        {"65", Variant::i2(65), offered({1})},
        {"a byte 40", Variant::ui1(40), offered({8, 32})},
        {"a whole double 18", Variant::r8(18), offered({2, 16})},
        {"a fraction 2.5", Variant::r8(2.5), json::array()},
        {"Empty", Variant(), json::array()},
        {"Null", Variant::null(), json::array()},
    };
    // The pre-read action expected on currentConcentrationUnits: a single reference named
    // "read_168" of kind 4.
    const json readMethod = {{{"name", "read_168"}, {"kind", 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session = std::make_unique<rt::Session>();
        kernel = session->kernel();
        cm = session->componentModel();
        session->addVariable("availableUnits", c.value);
        // Cleared so that the count below covers only the next run.
        rt::trace().clear();
        ASSERT_EQ(S_OK, runVariable(dm::VarAttrs_currentConcentrationUnits, "currentConcentrationUnits"));
        // Six lookups in every case, including 0, Empty and Null, so their number does not depend
        // on the value.
        EXPECT_EQ(6u, rt::trace().count("GetVariable"));
        // The config units are described after the units and must show the same entries.
        ASSERT_EQ(S_OK, runVariable(dm::VarAttrs_currentConcentrationConfigUnits, "currentConcentrationConfigUnits"));
        auto units = view(hart::ItemKindVariable, "currentConcentrationUnits");
        EXPECT_EQ(unitsType(c.entries), units["Type"]);
        EXPECT_EQ("Units|ru|Единицы измерения", units["Label"]);
        EXPECT_EQ(json({0, 1}), units["Handling"]);
        EXPECT_EQ(readMethod, units["PreReadActions"]);  // whatever the entries
        auto config = view(hart::ItemKindVariable, "currentConcentrationConfigUnits");
        EXPECT_EQ(unitsType(c.entries), config["Type"]);
        // Only currentConcentrationUnits gets the pre-read action.
        EXPECT_FALSE(config.contains("PreReadActions"));
    }
}

// Cases: availableUnits not registered, or holding text that cannot be read as a bit set.
TEST_F(Variables, ConcentrationUnitsFailWithoutAComparableAvailableUnits) {
    struct Case {
        const char* what;
        bool registered;
        Variant value;
    } cases[] = {
        {"not registered", false, Variant()},
        {"a text", true, Variant::str(u"abc")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session = std::make_unique<rt::Session>();
        kernel = session->kernel();
        cm = session->componentModel();
        // availableUnits is registered only in the text case.
        if (c.registered) session->addVariable("availableUnits", c.value);
        EXPECT_TRUE(FAILED(runVariable(dm::VarAttrs_currentConcentrationUnits, "currentConcentrationUnits")));
        auto units = view(hart::ItemKindVariable, "currentConcentrationUnits");
        EXPECT_EQ(unitsType(json::array()), units["Type"]);  // code, size and 936 put; no entry
        // The class flag was already written before the failing lookup; no prepare ran in this
        // fresh session.
        EXPECT_EQ(json({8}), units["ClassFlags"]);
        // The pre-read action is not written when the run fails.
        EXPECT_FALSE(units.contains("PreReadActions"));
    }
}

// The trace is not cleared here, so a count of zero over both runs shows the temperature units
// make no GetVariable call at all.
TEST_F(Variables, SensorTemperatureUnitsNeverLookAtAvailableUnits) {
    ASSERT_EQ(S_OK, runVariable(dm::VarAttrs_sensorTemperatureUnits, "sensorTemperatureUnits"));
    ASSERT_EQ(S_OK, runVariable(dm::VarAttrs_sensorTemperatureConfigUnits, "sensorTemperatureConfigUnits"));
    EXPECT_EQ(0u, rt::trace().count("GetVariable"));
}

}  // namespace
}  // namespace dvtest
