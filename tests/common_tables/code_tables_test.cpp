// The 37 code-table variables described through the dispatch of the whole model: their
// type, largest value, entries in the order added, class flags at the step their order
// gives, the texts of a sample of rows, the text form of every row, and what a failing
// runtime call leaves behind.
#include "tables_fixture.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace tablestest {
namespace {

// Inclusive at both ends: range(1, 6) gives the six values 1 to 6. to must be at least from - 1,
// and range(5, 4) gives an empty vector.
std::vector<std::int32_t> range(std::int32_t from, std::int32_t to) {
    std::vector<std::int32_t> r(to - from + 1);
    std::iota(r.begin(), r.end(), from);
    return r;
}
// Concatenates the parts in order, without sorting or removing duplicates, so the expected values
// keep the order in which the table adds them.
std::vector<std::int32_t> join(std::initializer_list<std::vector<std::int32_t>> parts) {
    std::vector<std::int32_t> r;
    for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}
// The four values 250 to 253 that end several tables' entry lists.
const std::vector<std::int32_t> kReserved = {250, 251, 252, 253};

// Expected shape of one table. flagsFirst tells whether its class flags are put before the type
// code or after the last entry. size and max are the type's size and largest value, and count is
// the number of entries, checked against values as a guard on the data itself.
struct Shape {
    const char* name;
    bool flagsFirst;
    std::int16_t size;
    std::int32_t max;
    std::size_t count;
    std::vector<std::int32_t> values;  // in the order added
};

// Built once on first use and kept for the whole run; the tests walk the tables in this order.
const std::vector<Shape>& shapes() {
    // The counts follow from the joins. For example, material_code has 29 values from range(0,
    // 28), 8 from range(30, 37), 5 listed and 4 reserved, 46 in all; transfer_function_code has 6
    // + 3 + 4 = 13.
    static const std::vector<Shape> all = {
        {"device_profile_codes", true, 1, 144, 12, {1, 2, 3, 4, 129, 130, 131, 132, 140, 141, 142, 144}},
        {"unique_device_type_code", false, 1, 254, 3, {0, 253, 254}},
        {"rosemount_model_code", false, 1, 130, 35, join({range(1, 6), range(11, 21), {130}, range(23, 39)})},
        {"rosemount_analytical_model_code", false, 1, 81, 8, {6, 7, 10, 11, 20, 21, 80, 81}},
        {"kayray_model_code", false, 1, 15, 3, {8, 9, 15}},
        {"micro_motion_model_code", false, 1, 30, 4, {7, 20, 21, 30}},
        {"units_code", false, 1, 253, 165,
         {32,  33,  34,  35,  1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  237, 238, 239,
          15,  16,  17,  18,  19,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  121, 122, 123, 130, 131, 132,
          133, 134, 135, 136, 137, 138, 235, 20,  21,  114, 115, 116, 120, 40,  41,  42,  43,  46,  110, 111, 112,
          113, 124, 166, 167, 168, 236, 44,  45,  47,  48,  49,  50,  51,  52,  53,  60,  61,  62,  63,  64,  65,
          125, 70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  90,
          91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 102, 103, 104, 54,  55,  36,  58,  39,  37,  163, 69,
          89,  126, 128, 164, 165, 162, 127, 129, 140, 141, 142, 117, 118, 119, 38,  56,  57,  59,  66,  67,  68,
          101, 105, 106, 107, 108, 109, 139, 143, 144, 150, 151, 152, 153, 160, 250, 251, 252, 253}},
        {"transfer_function_code", false, 1, 253, 13, join({range(0, 5), {231, 232, 233}, kReserved})},
        {"material_code", false, 1, 253, 46, join({range(0, 28), range(30, 37), {234, 235, 236, 237, 239}, kReserved})},
        {"alarm_selection_code", false, 1, 253, 7, join({{0, 1, 239}, kReserved})},
        {"write_protect_code", false, 1, 253, 6, join({{0, 1}, kReserved})},
        {"company_identification_code", false, 1, 253, 118, join({range(1, 113), {229}, kReserved})},
        {"company_identification_code_H7", false, 2, 24937, 1, {24937}},
        {"burst_mode_control_code", false, 1, 253, 6, join({{0, 1}, kReserved})},
        {"physical_signaling_codes", false, 1, 6, 5, {0, 1, 2, 3, 6}},
        {"flag_assignment", false, 1, 4, 3, {1, 2, 4}},
        {"operating_mode_code", false, 1, 253, 5, join({{0}, kReserved})},
        {"analog_output_numbers_code", false, 1, 4, 4, {1, 2, 3, 4}},
        {"loop_current_mode_codes", true, 1, 1, 2, {0, 1}},
        {"write_device_variable_codes", true, 1, 1, 2, {0, 1}},
        {"device_variable_family_codes", true, 1, 250, 12, join({range(4, 14), {250}})},
        {"device_variable_classification_codes", true, 1, 96, 34, join({{0}, range(64, 96)})},
        {"trim_point_codes", true, 1, 3, 4, {0, 1, 2, 3}},
        {"capture_mode_codes", true, 1, 2, 3, {0, 1, 2}},
        {"physical_layer_type_codes", true, 1, 1, 2, {0, 1}},
        {"lock_device_status_codes", true, 1, 16, 5, {1, 2, 4, 8, 16}},
        {"analog_channel_flags", true, 1, 1, 2, {0, 1}},
        {"process_data_status", true, 1, 3, 4, {0, 1, 2, 3}},
        {"limit_status", true, 1, 3, 4, {0, 1, 2, 3}},
        {"device_family_status", true, 1, 8, 1, {8}},
        {"extended_device_status_codes", true, 1, 4, 3, {1, 2, 4}},
        {"standardized_status_0_codes", true, 1, 64, 7, {1, 2, 4, 8, 16, 32, 64}},
        {"standardized_status_1_codes", true, 1, 1, 1, {1}},
        {"standardized_status_2_codes", true, 1, 2, 2, {1, 2}},
        {"standardized_status_3_codes", true, 1, 8, 3, {1, 4, 8}},
        {"analog_channel_saturated_codes", true, 1, 8, 4, {1, 2, 4, 8}},
        {"analog_channel_fixed_codes", true, 1, 8, 4, {1, 2, 4, 8}},
    };
    return all;
}

TEST_F(TablesTest, EveryTableHasItsTypeEntriesAndOnlyTheLocalClass) {
    // Guards against the list of shapes losing or gaining a table.
    ASSERT_EQ(37u, shapes().size());
    for (const auto& s : shapes()) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(S_OK, describe(s.name));
        auto* type = typeOf(s.name);
        EXPECT_EQ(hart::TypeEnumerated, type->typeCode);
        // Only company_identification_code_H7 has size 2; its single value, 24937, is above 255.
        EXPECT_EQ(s.size, type->size);
        EXPECT_EQ(s.max, type->maxEnumValue);
        std::vector<std::int32_t> values;
        for (const auto& r : rows(s.name)) values.push_back(r.value);
        // Checks the test data itself: a count that disagrees with the listed values means the
        // shape was mistyped.
        EXPECT_EQ(s.count, s.values.size()) << "test data";
        // Compares in order, so a table with the right entries added in a different order fails.
        EXPECT_EQ(s.values, values);
        // The largest entry must equal the declared maximum, for example 253 for units_code, whose
        // entries are not sorted.
        EXPECT_EQ(s.max, *std::max_element(values.begin(), values.end()));

        rt::FlagMap local;
        // Every index from 0 to ClassFlagCount - 1 is present and false except ClassLocal, so a
        // missing, extra or set flag fails the whole-map comparison.
        for (std::int32_t i = 0; i < hart::ClassFlagCount; ++i) local[i] = (i == hart::ClassLocal);
        EXPECT_EQ(local, flagsOf(s.name)->flags);
        auto* v = variable(s.name);
        // The variable carries no label, help, constant unit, validity or handling, and its type
        // has no display format, scaling or limits.
        EXPECT_FALSE(v->label || v->help || v->constantUnit || v->validity);
        EXPECT_TRUE(v->handling.empty());
        EXPECT_FALSE(type->displayFormat || type->scalingFactor || type->minValue.size() || type->maxValue.size());
    }
}

// Values-first tables put their class flags after the last entry; flags-first tables
// before the type code.
TEST_F(TablesTest, ClassFlagsComeAtTheStepOfTheTablesOrder) {
    // Reduces each table's trace to the order of five kinds of call, to show where the flags fall
    // relative to the type and its entries.
    for (const auto& s : shapes()) {
        SCOPED_TRACE(s.name);
        // Cleared for each table, so only this description's calls are collected.
        rt::trace().clear();
        ASSERT_EQ(S_OK, describe(s.name));
        std::vector<std::string> steps;
        for (const auto& c : rt::trace().calls()) {
            // Consecutive calls of the same member collapse into one step, so all 14 flag calls
            // count once and so do all the entry calls. Flags put between entries would add steps
            // and fail the comparison.
            if (c.member == "put_Flag" || c.member == "put_TypeCode" || c.member == "put_Size" ||
                c.member == "put_MaxEnumValue" || c.member == "putref_EnumValue")
                if (steps.empty() || steps.back() != c.member) steps.push_back(c.member);
        }
        const std::vector<std::string> flagsFirst = {"put_Flag", "put_TypeCode", "put_Size", "put_MaxEnumValue",
                                                     "putref_EnumValue"};
        const std::vector<std::string> valuesFirst = {"put_TypeCode", "put_Size", "put_MaxEnumValue",
                                                      "putref_EnumValue", "put_Flag"};
        EXPECT_EQ(s.flagsFirst ? flagsFirst : valuesFirst, steps);
        // 13 flags cleared, then flag 12 set; every entry's help is put, empty or not.
        EXPECT_EQ(14u, rt::trace().count("put_Flag", "ClassFlags"));
        // put_Help runs once per entry, so units_code gives 165, its five rows with empty help
        // included.
        EXPECT_EQ(s.count, rt::trace().count("put_Help", "EnumValue"));
    }
}

// One expected row, its description and help given as the stored UTF-16 text, with an empty help
// where the row has none.
struct Sample {
    const char* table;
    std::int32_t value;
    const char16_t* description;
    const char16_t* help;
};

// Each table's first and last row, every odd row, and the rows given in full.
const Sample kSamples[] = {
    {"units_code", 32, u"degC|fr|°C|de|°C|kt|.b.degC.e.",
     u"Degrees Celsius|fr|Degr?s Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
    {"units_code", 35, u"Kelvin|de|Kelvin|kt|.b.Kelvin.e.",
     u"Degrees Kelvin|fr|Degr?s Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"},
    {"units_code", 1, u"inH2O|fr|inH20|kt|.b.inH2O.e.",
     u"Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau ? 20°C (68°F)|de|Inch Wassers?ule bei 20°C (68°F)"
     u"|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {"units_code", 3, u"ftH2O|kt|.b.ftH2O.e.",
     u"Feet of Water at 68 Degrees Fahrenheit|fr|Pieds d'eau ? 20°C (68°F)|de|Fu? Wassers?ule bei 20°C (68°F)"
     u"|kt|fwi-to suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {"units_code", 56, u"uMho|fr|µS|de|uS|kt|.b.uMho.e.",
     u"Microsiemens|fr|Microsiemens|de|Mikrosiemens|kt|maikurozi-mennsu"},
    {"units_code", 57, u"%|kt|%", u"Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
    {"units_code", 129, u"hp|de|PS|kt|.b.hp.e.",
     u"UK Horsepower (550 ft lbf/s).|fr|Horse-power (0,74570 kw).|de|Pferdest?rke (0,74570 kW)."
     u"|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e."},
    {"units_code", 114, u"in/s", u"Inches per Second- Unit for speed.|fr|Pouces par seconde|de|Inch pro Sekunde"},
    {"units_code", 68, u"N", u"Newton- Unit of force."},
    {"units_code", 117, u"deg/s|fr|Degr?s/s|de|Grad/s",
     u"Degrees per Second- Unit for angular frequency.|fr|Degr?s par seconde : unit? de fr?quence angulaire."
     u"|de|Grad pro Sekunde: Einheit f?r Winkelfrequenz."},
    {"units_code", 38, u"Hz|kt|.b.Hz.e.", u"Hertz|fr|Hertz|kt|herutu"},
    {"units_code", 163, u"kO|kt|.b.kO.e.", u"Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
    {"units_code", 151, u"ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", u""},
    {"units_code", 250, u"Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai", u""},
    {"units_code", 253, u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", u""},
    {"device_profile_codes", 1, u"Process automation device", u""},
    {"device_profile_codes", 144, u"WirelessHART enabled handheld/portable maintenance tool", u""},
    {"unique_device_type_code", 0, u"ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e.", u""},
    {"unique_device_type_code", 254, u"Expansion|fr|Expansion|de|Expansion|kt|kakutyou", u""},
    {"rosemount_model_code", 1, u"3051|fr|3051 Pression|de|3051 Druck|kt|3051", u""},
    {"rosemount_model_code", 4, u"Magmeter|fr|D?bitm?tre ?lectrom|de|Magmeter|kt|magume-ta-", u""},
    {"rosemount_model_code", 130, u"3095MV|kt|3095.b.MV.e.", u""},
    {"rosemount_model_code", 39, u"2090 Smart", u""},
    {"rosemount_analytical_model_code", 6, u"2081 pH|fr|2081 pH|de|2081 pH|kt|2081 .b.pH.e.", u""},
    {"rosemount_analytical_model_code", 81, u"54eC", u""},
    {"kayray_model_code", 8, u"4050|kt|4050", u""},
    {"kayray_model_code", 15, u"3280 Steam qual|fr|3280 Qualit? vapeur|de|3280 Dampfqual.|kt|3280 .b.Steam qual.e.",
     u""},
    {"micro_motion_model_code", 7, u"9712 Mass flo|fr|9712 D?bit massique|de|9712 Masseflu?|kt|9712 masu huro-",
     u""},
    {"micro_motion_model_code", 30, u"9701", u""},
    {"transfer_function_code", 0, u"Linear|fr|Lin?aire|de|Linear|kt|rinia", u"Linear|fr|Lin?aire|kt|rinia"},
    {"transfer_function_code", 2, u"Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi",
     u"Square Root to the Third Power|fr|Racine carr?e ? la puissance 3|de|Radiziert zur dritten Potenz"
     u"|kt|sukuwhea ru-to 3zi kinnzi"},
    {"transfer_function_code", 5, u"Square|fr|Carr?|de|Quadrat", u"Square"},
    {"transfer_function_code", 253, u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", u""},
    {"material_code", 0, u"Carbon Steel|fr|Acier carbone|de|Stahl|kt|ka-bonn suti-ru",
     u"Carbon Steel|de|Stahl|kt|ka-bonn suti-ru"},
    {"material_code", 10, u"PTFE|de|PTFE|kt|.b.PTFE.e.", u"PTFE(Teflon)|fr|PTFE(t?flon)|kt|.b.PTFE(.e.tehuronn)"},
    {"material_code", 27, u"FEP|de|FEP|kt|.b.FEP.e.",
     u"Perfluoraethylenpropylene.|fr|Poly(?thyl?ne/propyl?ne) perfluor?.|de|Perfluor?thylenpropylen."},
    {"material_code", 31, u"4401|kt|4401",
     u"4401- Material that may be referenced by Klinger compound No. C4401"
     u"|fr|4401 Mat?riau pouvant ?tre r?f?renc? par Klinger compound No. C4401"
     u"|de|4401 - Material, das durch Klinger compound No. C4401 referenziert werden darf"
     u"|kt|4401- zaisitu, .b.Klinger compound No. C4401.e.wo sannsyousitekudasai"},
    {"material_code", 234, u"PTFE/Hastelloy",
     u"Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."},
    {"material_code", 235, u"SST CF-8M", u"Stainless Steel CF-8M."},
    {"material_code", 236, u"Hastelloy C/SST|fr|Hast-C276/inox|de|Hast-C276/Edelstahl",
     u"Hastelloy C/Stainless Steel."},
    {"material_code", 237, u"gold plated SST|de|Vergoldeter Edelstahl", u"Gold Plated Stainless Steel"},
    {"material_code", 253, u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", u""},
    {"alarm_selection_code", 0, u"Hi|fr|Haut|de|Hoch", u"High|fr|Haut|de|Hoch|kt|hai"},
    {"alarm_selection_code", 239, u"Hold last out valu|fr|Figer der val sortie|de|L.Wert Ausg.geh.|kt|saisinn ho-rudoti",
     u"Hold Last Output Value|fr|Conserver la derni?re valeur de sortie|de|Letzt.Wert Ausg.gehalt"
     u"|kt|saigono syuturyokutiwo ho-rudo"},
    {"alarm_selection_code", 253, u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", u""},
    {"write_protect_code", 0, u"No|fr|Non|de|Nein|kt|.b.No.e.",
     u"Not Write Protected|fr|Non prot?g? en ?criture|de|Nicht schreibgesch.|kt|kakikomikinnsini naltuteimasenn"},
    {"write_protect_code", 253, u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", u""},
    {"company_identification_code", 1, u"1111", u""},
    {"company_identification_code", 2, u"Allen Bradley|kt|.b.Allen Bradley.e.", u""},
    {"company_identification_code", 5, u"Elsag Bailey", u""},
    {"company_identification_code", 18, u"Elsag Bailey", u""},
    {"company_identification_code", 22, u"Elsag Bailey", u""},
    {"company_identification_code", 20, u"Foxboro|kt|.b.Foxboro.e.", u""},
    {"company_identification_code", 29, u"M-System Co.|kt|.b.M-.e.sisutemu", u""},
    {"company_identification_code", 63, u"FOXBORO ECKARDT", u""},
    {"company_identification_code", 100, u"Oval|kt|o-baru", u""},
    {"company_identification_code", 229, u"TLO", u""},
    {"company_identification_code", 253, u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", u""},
    {"company_identification_code_H7", 24937, u"TLO", u""},
    {"burst_mode_control_code", 0, u"Off|fr|Arr?t|de|Aus|kt|.b.Off.e.", u""},
    {"burst_mode_control_code", 253, u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", u""},
    {"physical_signaling_codes", 0, u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu",
     u""},
    {"physical_signaling_codes", 2, u"RS-485|fr|RS 485|kt|.b.RS-485.e.", u""},
    {"physical_signaling_codes", 3, u"RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",
     u"Standards designation.|fr|D?signation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
    {"physical_signaling_codes", 6, u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", u""},
    {"flag_assignment", 1, u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorenger?t|kt|marutisennsa- debaisu",
     u"Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor Feldger?t"
     u"|kt|marutisennsa- fwi-rudodebaisu"},
    {"flag_assignment", 4, u"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu",
     u""},
    {"operating_mode_code", 0, u"Normal|fr|Normal|kt|no-maru", u""},
    {"operating_mode_code", 253, u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", u""},
    {"analog_output_numbers_code", 1, u"AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e.",
     u"Analog Output 1|fr|Sortie analogique 1|de|Analogausgang 1|kt|anarogusyuturyoku 1"},
    {"analog_output_numbers_code", 4, u"AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.",
     u"Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogusyuturyoku 4"},
    {"loop_current_mode_codes", 0, u"Disabled", u""},
    {"loop_current_mode_codes", 1, u"Enabled", u""},
    {"write_device_variable_codes", 0, u"Normal", u""},
    {"write_device_variable_codes", 1, u"Fixed value", u""},
    {"device_variable_family_codes", 4, u"Temperature", u""},
    {"device_variable_family_codes", 6, u"Valve Actuator", u""},
    {"device_variable_family_codes", 250, u"Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai", u""},
    {"device_variable_classification_codes", 0, u"Device variable not classified|de|Ger?tevariable nicht klassifiziert",
     u""},
    {"device_variable_classification_codes", 66, u"Volumetric flow|de|Volumenfluss", u""},
    {"device_variable_classification_codes", 91, u"Valve actuator", u""},
    {"device_variable_classification_codes", 96, u"Acceleration", u""},
    {"trim_point_codes", 0, u"Trim not supported", u""},
    {"trim_point_codes", 3, u"Lower and Upper trim point supported", u""},
    {"capture_mode_codes", 0, u"Disabled", u""},
    {"capture_mode_codes", 2, u"Enabled - Capture from burst messages", u""},
    {"physical_layer_type_codes", 0, u"Asynchronous (FSK)", u""},
    {"physical_layer_type_codes", 1, u"Synchronous (PSK)", u""},
    {"lock_device_status_codes", 1, u"Device is locked", u""},
    {"lock_device_status_codes", 16, u"Locked by gateway", u""},
    {"analog_channel_flags", 0, u"Analog Input Channel", u""},
    {"analog_channel_flags", 1, u"Analog Output Channel", u""},
    {"process_data_status", 0, u"Bad", u""},
    {"process_data_status", 3, u"Good", u""},
    {"limit_status", 0, u"Not limited", u""},
    {"limit_status", 3, u"Constant", u""},
    {"device_family_status", 8, u"More device family status available", u""},
    {"extended_device_status_codes", 1, u"Maintenance required", u""},
    {"extended_device_status_codes", 4, u"Critical Power Failure", u""},
    {"standardized_status_0_codes", 1, u"Simulation active",
     u"The device is in simulation mode and the level output is not representative of the process."},
    {"standardized_status_0_codes", 32, u"Environmental conditions out of range",
     u"An internal or environmental condition is beyond acceptable limits."},
    {"standardized_status_0_codes", 64, u"Electronic failure",
     u"A hardware problem not related to the sensor has been detected."},
    {"standardized_status_1_codes", 1, u"Reserved|fr|r?serv?|de|reserviert", u""},
    {"standardized_status_2_codes", 1, u"Subdevice list changed", u""},
    {"standardized_status_2_codes", 2, u"Duplicate master detected", u""},
    {"standardized_status_3_codes", 1, u"Capacity Denied",
     u"The device was unable to acquire the communication bandwidth required to support the Burst Messaging "
     u"specified"},
    {"standardized_status_3_codes", 4, u"Bandwidth allocation pending", u""},
    {"standardized_status_3_codes", 8, u"Block transfer pending", u""},
    {"analog_channel_saturated_codes", 1, u"Secondary Analog Channel Saturated", u""},
    {"analog_channel_saturated_codes", 8, u"Quinary Analog Channel Saturated", u""},
    {"analog_channel_fixed_codes", 1, u"Secondary Analog Channel Fixed", u""},
    {"analog_channel_fixed_codes", 8, u"Quinary Analog Channel Fixed", u""},
};

// The samples are grouped by table, so each table is described once at its first sample. Its rows
// are then reused for the following samples of the same table.
TEST_F(TablesTest, SampleRowsCarryTheirTextsExactly) {
    std::string described;
    std::vector<Row> table;
    for (const auto& s : kSamples) {
        SCOPED_TRACE(std::string(s.table) + " " + std::to_string(s.value));
        if (described != s.table) {
            ASSERT_EQ(S_OK, describe(s.table));
            table = rows(s.table);
            described = s.table;
        }
        // Finds the row by value rather than position, since the samples skip rows; a missing
        // value stops the test before the row is read.
        auto row = std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.value == s.value; });
        ASSERT_NE(row, table.end());
        // Compared as UTF-8 so that a mismatch prints as readable text.
        EXPECT_EQ(utf8(s.description), utf8(row->description));
        EXPECT_EQ(utf8(s.help), utf8(row->help));
    }
}

// Every text of every table has the multi-language form of this system: the English text,
// then any of "|fr|", "|de|", "|kt|" in that order, each once, with a non-empty English text
// before a segment; French and German in ASCII with "?" for accented letters (the degree
// and micro signs as themselves); romanised Japanese in ASCII, lower case and without c, j,
// q, v or x outside its ".b." ... ".e." Latin passages.
::testing::AssertionResult wellFormed(std::u16string_view text) {
    std::vector<std::u16string_view> parts;
    // Splits on every bar, keeping empty pieces. "Hz|kt|.b.Hz.e." gives Hz, kt and .b.Hz.e.; a
    // text without a bar gives one part, and an empty text gives one empty part, which passes.
    for (std::size_t start = 0;;) {
        auto bar = text.find(u'|', start);
        parts.push_back(text.substr(start, bar == text.npos ? text.npos : bar - start));
        if (bar == text.npos) break;
        start = bar + 1;
    }
    // English plus code-and-segment pairs always gives an odd count; an even count means a bar too
    // many or too few.
    if (parts.size() % 2 == 0) return ::testing::AssertionFailure() << "unpaired bar";
    if (parts.size() > 1 && parts[0].empty()) return ::testing::AssertionFailure() << "segment without English";
    const std::u16string_view order[] = {u"fr", u"de", u"kt"};
    std::size_t next = 0;
    // Parts at odd indices are language codes, each followed by its segment.
    for (std::size_t i = 1; i < parts.size(); i += 2) {
        auto code = parts[i];
        auto seg = parts[i + 1];
        // Searching from next, not from the start, rejects a repeated code or a step backwards.
        // After "de", next is 2 and only "kt" can follow.
        auto at = std::find(std::begin(order) + next, std::end(order), code);
        if (at == std::end(order)) return ::testing::AssertionFailure() << "code out of order: " << utf8(code);
        next = at - std::begin(order) + 1;
        if (seg.empty()) return ::testing::AssertionFailure() << "empty segment " << utf8(code);
        if (code == u"kt") {
            bool latin = false;
            // latin turns on at the first dot of ".b." and off at the first dot of ".e.". Letters
            // between them escape the case and five-letter checks.
            for (std::size_t k = 0; k < seg.size(); ++k) {
                if (seg.substr(k, 3) == u".b.") latin = true;
                if (seg.substr(k, 3) == u".e.") latin = false;
                char16_t ch = seg[k];
                // Any character above 0x7E fails in a kt segment, inside or outside a Latin
                // passage.
                if (ch > 0x7e) return ::testing::AssertionFailure() << "non-ASCII kt";
                if (!latin && (std::u16string_view(u"cjqvxABCDEFGHIJKLMNOPQRSTUVWXYZ").find(ch) != std::u16string_view::npos))
                    return ::testing::AssertionFailure() << "letter outside a Latin passage in " << utf8(seg);
            }
            // A ".b." without a matching ".e." before the segment ends fails.
            if (latin) return ::testing::AssertionFailure() << "unclosed Latin passage in " << utf8(seg);
        } else {
            // Only characters above 0x7E are checked here, so "?" passes; the degree and micro
            // signs are the only characters above that allowed.
            for (char16_t ch : seg)
                if (ch > 0x7e && ch != u'°' && ch != u'µ')
                    return ::testing::AssertionFailure() << "accented letter not stored as ? in " << utf8(seg);
        }
    }
    return ::testing::AssertionSuccess();
}

// The language segments of every unit: a unit whose text lacks a language has no segment
// for it, and five units have no help at all.
std::string segmentsOf(const std::u16string& text) {
    // An empty text maps to "-", the group the help table uses for rows without help.
    if (text.empty()) return "-";
    std::string out = "en";
    // The codes are listed in this fixed order whatever their order in the text; "Hz|kt|.b.Hz.e."
    // gives "en,kt". Since no expected group contains "ru", an |ru| segment shows up as a
    // mismatch.
    for (const auto* code : {u"|fr|", u"|de|", u"|kt|", u"|ru|"})
        if (text.find(code) != std::u16string::npos) out += "," + utf8(std::u16string_view(code).substr(1, 2));
    return out;
}

TEST_F(TablesTest, UnitsCodeRowsCarryExactlyTheirLanguageSegments) {
    // Only the exceptions are listed; a row in no group is expected to carry all four languages.
    const std::map<std::string, std::vector<std::int32_t>> descriptions = {
        {"en,de,kt", {11,  13,  14,  16,  20,  21,  22,  35,  37,  40,  44,  45,  50,  52,  60,  63,  65,  71,  72,
                      75,  80,  81,  82,  87,  120, 126, 127, 128, 129, 136, 139, 140, 141, 142, 162, 164, 165}},
        {"en,kt", {3,  4,  5,  6,  7,  8,  36,  38,  39,  48,  49,  51,  54,  57,
                   59, 61, 66, 67, 70, 73, 74, 90, 132, 133, 134, 153, 163, 237}},
        {"en,fr,kt", {1, 2, 46, 100, 101, 102, 103, 104, 107, 108, 109, 110, 151}},
        {"en", {68, 69, 114, 115, 116, 143, 144}},
        {"en,fr,de", {117, 118, 119}},
    };
    const std::map<std::string, std::vector<std::int32_t>> helps = {
        {"en,fr,de", {69, 114, 115, 116, 117, 118, 119, 125, 143}},
        {"en,de,kt", {163, 165}},
        {"en,fr,kt", {38}},
        {"en", {68, 144}},
        {"-", {151, 250, 251, 252, 253}},
    };
    // Returns the first group, in the map's key order, whose codes contain the value, or else
    // "en,fr,de,kt". For example, 38 gives "en,kt" for its description and "en,fr,kt" for its
    // help.
    auto expected = [](const auto& groups, std::int32_t code) {
        for (const auto& [segments, codes] : groups)
            if (std::find(codes.begin(), codes.end(), code) != codes.end()) return segments;
        return std::string("en,fr,de,kt");
    };
    ASSERT_EQ(S_OK, describe("units_code"));
    const auto table = rows("units_code");
    // Matches units_code's count in the shapes, so every row is checked.
    ASSERT_EQ(165u, table.size());
    for (const auto& r : table) {
        EXPECT_EQ(expected(descriptions, r.value), segmentsOf(r.description)) << "description of " << r.value;
        EXPECT_EQ(expected(helps, r.value), segmentsOf(r.help)) << "help of " << r.value;
    }
}

// Walks all 37 tables. Descriptions must not be empty, while a help may be empty, which wellFormed
// accepts as a lone English part.
TEST_F(TablesTest, EveryTextHasTheMultiLanguageForm) {
    for (const auto& s : shapes()) {
        ASSERT_EQ(S_OK, describe(s.name));
        for (const auto& r : rows(s.name)) {
            EXPECT_TRUE(wellFormed(r.description)) << s.name << " " << r.value << ": " << utf8(r.description);
            EXPECT_FALSE(r.description.empty()) << s.name << " " << r.value;
            EXPECT_TRUE(wellFormed(r.help)) << s.name << " " << r.value << " help: " << utf8(r.help);
        }
    }
}

// A failing call ends the description with that failure: nothing is taken back, the entry
// being filled is not added, and a values-first table keeps its class flags as they were
// while a flags-first table already has flag 12.
TEST_F(TablesTest, FailureWhileAddingEntriesLeavesTheFlagsOfItsOrder) {
    // describe must return this code unchanged.
    const HRESULT failure = 0x80040123;
    for (const char* name : {"units_code", "device_profile_codes"}) {
        SCOPED_TRACE(name);
        // Clears the previous table's fault so that only this one is armed.
        rt::faults().reset();
        // The entry's description fails, so the type code and maximum are already set but no entry
        // is added.
        rt::faults().failMember("put_Description", failure, "EnumValue");
        EXPECT_EQ(failure, describe(name));
        auto* type = typeOf(name);
        EXPECT_EQ(hart::TypeEnumerated, type->typeCode);
        EXPECT_TRUE(type->maxEnumValue.has_value());
        EXPECT_TRUE(type->enumValues.empty());
        // Checks that the flag is present before reading it, so an absent flag reads as unset.
        // device_profile_codes is flags-first and already has it set; units_code is values-first
        // and has not reached its flags.
        const bool flagSet = flagsOf(name)->flags.count(hart::ClassLocal) && flagsOf(name)->flags[hart::ClassLocal];
        EXPECT_EQ(std::string(name) == "device_profile_codes", flagSet);
    }
}

// Every runtime call and every creation of every table function, failed in turn: the
// description fails with exactly that code and no object is left alive (checked at the
// end of the test). A clean description afterwards puts the whole table again.
TEST_F(TablesTest, EveryFailingCallOfEveryTableEndsItsDescription) {
    // Calls and creations are still counted with tracing off, as the check that calls is greater
    // than zero confirms.
    rt::trace().enable(false);
    const HRESULT failure = 0x80040155;
    for (const auto& s : shapes()) {
        SCOPED_TRACE(s.name);
        rt::faults().reset();
        ASSERT_EQ(S_OK, describe(s.name));
        // A clean run gives the number of calls and creations. Failing each one in turn, from 1 to
        // that number, covers every point where the description can fail.
        const long calls = rt::faults().calls();
        const long creations = rt::faults().creations();
        ASSERT_GT(calls, 0);
        for (long n = 1; n <= calls; ++n) {
            rt::faults().reset();
            // The faults are reset before each run, so run n fails only at call n.
            rt::faults().failCall(n, failure);
            // Stops at the first call whose failure is swallowed or turned into another code.
            ASSERT_EQ(failure, describe(s.name)) << "call " << n;
        }
        for (long n = 1; n <= creations; ++n) {
            rt::faults().reset();
            // Creations are failed the same way, one at a time, each run expecting the same code
            // back.
            rt::faults().failCreationAt(n, failure);
            ASSERT_EQ(failure, describe(s.name)) << "creation " << n;
        }
        rt::faults().reset();
        // After all the faults, a clean description must again add every entry, for example 165
        // for units_code.
        ASSERT_EQ(S_OK, describe(s.name));
        EXPECT_EQ(s.count, typeOf(s.name)->enumValues.size());
    }
}

}  // namespace
}  // namespace tablestest
