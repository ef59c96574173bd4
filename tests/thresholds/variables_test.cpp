// The 69 variables of the three alarm-threshold blocks as the runtime holds them after a
// description through the model's dispatch: labels, class flags, handling, types, entries
// and units; the order in which class and handling are put; and the unit lists that
// follow availableUnits.
#include "threshold_fixture.h"

#include <map>

namespace thresholds {
namespace {

// A failure code that no runtime call returns by itself.
constexpr HRESULT Injected = hr(0x80041234);

// Handling as the runtime holds it: the indices set True. A variable arrives with write
// set and read clear, so one that makes no handling call shows [0].
const json R = {1}, RW = {0, 1}, Untouched = {0};

// What every variable arrives with, so that whatever a description leaves alone shows.
void prepare(rt::VariableItemObject& v) {
    v.label = u"old label";
    v.help = u"old help";
    v.handling = {{0, true}, {1, false}};
    rt::impl<rt::ClassFlagsObject>(v.classFlags)->flags = {{2, true}, {12, true}};
}

json entry(int value, const std::string& description) {
    return {{"Value", value}, {"Description", description}, {"Help", ""}};
}
json floatType(const std::string& display = "%G") {
    return {{"TypeCode", 0}, {"ScalingFactor", {{"vt", "I2"}, {"value", 1}}}, {"DisplayFormat", display},
            {"EditFormat", "%G"}, {"ArithmeticFlag", 0}};
}
json enumType(int max, const json& entries) {
    json t{{"TypeCode", 4}, {"Size", 1}, {"MaxEnumValue", max}};
    if (!entries.empty()) t["EnumValues"] = entries;
    return t;
}

const json SerialType = {{"TypeCode", 3}, {"Size", 3}, {"ScalingFactor", {{"vt", "I2"}, {"value", 1}}},
                         {"DisplayFormat", "%G"}, {"EditFormat", "%G"}, {"ArithmeticFlag", 0}};
const json TimeType = {{"TypeCode", 15}, {"Size", 4}, {"TimeFormat", "%T"}, {"TimeScale", 0}};

// The concentration units in the order the masks 1, 2, 4, 8, 16, 32 are tested.
const std::map<int, json> UnitEntry = {
    {1, entry(149, "%vol|ru|%об.д")},  {2, entry(139, "ppm")},           {4, entry(169, "ppb")},
    {8, entry(161, "%LEL|ru|%НКПР")}, {16, entry(171, "mg/m3|ru|мг/м3")}, {32, entry(147, "ug/m3|ru|мкг/м3")},
};
json units(std::initializer_list<int> masks) {
    json a = json::array();
    for (int m : masks) a.push_back(UnitEntry.at(m));
    return a;
}

json classificationEntries() {
    json a = json::array({entry(0, "Device variable not classified|de|Ger?tevariable nicht klassifiziert")});
    const char* texts[] = {"Temperature|fr|Temp?rature|de|Temperatur", "Pressure|fr|Pression|de|Druck",
                           "Volumetric flow|de|Volumenfluss", "Velocity|fr|Vitesse|de|Geschwindigkeit",
                           "Volume|de|Volumen", "Length|de|L?nge", "Time|de|Zeit", "Mass|de|Masse",
                           "Mass flow|de|Massenfluss", "Mass per volume|de|Masse pro Volumen",
                           "Viscosity|de|Viskosit?t", "Angular velocity|de|Winkelgeschwindigkeit", "Area|de|Fl?che",
                           "Energy (work)|de|Energie (Arbeit)", "Force|de|Kraft", "Power|de|Leistung",
                           "Frequency|fr|Fr?quence|de|Frequenz", "Analytical", "Capacitance|de|Kapazit?t", "Emf",
                           "Current", "Resistance|de|Widerstand", "Angle|de|Winkel", "Conductance|de|Leitf?higkeit",
                           "Volume per volume", "Volume per mass", "Concentration", "Valve actuator", "Level",
                           "Vortex flow", "Mag flow", "Coriolis flow", "Acceleration"};
    for (int k = 0; k < 33; ++k) a.push_back(entry(64 + k, texts[k]));
    return a;
}

json familyEntries() {
    json a = json::array();
    const char* texts[] = {"Temperature", "Pressure", "Valve Actuator", "Simple PID", "pH", "Conductivity",
                           "Totalizer", "Level", "Vortex flow", "Mag flow", "Coriolis flow"};
    for (int k = 0; k < 11; ++k) a.push_back(entry(4 + k, texts[k]));
    a.push_back(entry(250, "Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai"));
    return a;
}

// The labels that differ between the blocks.
struct BlockTexts {
    std::string block, value, valueDisplay, dataQuality, lsl, usl, minSpan, damping, serial, properties, family;
};
const BlockTexts Blocks[] = {
    {"threshold1", "Threshold 1|ru|Порог 1", ".3f", "Process_Data_Quality", "lower_sensor_limit",
     "upper_sensor_limit", "Minimum_Span", "Damping_Value", "Sensor_Serial_Number", "Propertires", "Device_Family"},
    {"threshold2", "Threshold 2|ru|Порог 2", ".3f", "Process_Data_Quality", "lower_sensor_limit",
     "upper_sensor_limit", "Minimum_Span", "Damping_Value", "Sensor_Serial_Number", "Propertires", "Device_Family"},
    {"threshold3", "Threshold 3|ru|Порог 3", "%G", "PDQ", "LSL|fr|MinG|de|Unt.Me?b.grenze|kt|.b.LSL.e.",
     "USL|fr|MaxG|de|Ob.Me?b.grenze|kt|.b.USL.e.", "Min span|fr|EMR mini|de|Min.Me?spanne|kt|saisyou supann",
     "Damp|fr|Amort|de|D?mpfung|kt|dannpinngu",
     "Snsr s/n|fr|N\u00B0 s?rie capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.", "Properties", "Device family"},
};

// The Russian word begins with the Latin letter c (U+0063); its other letters are Cyrillic.
const std::string Seconds = "Seconds|ru|c\u0435\u043A\u0443\u043D\u0434\u044B";

struct Expected {
    std::string suffix;
    json label;  // "old label" when none is put
    int cls;
    json handling;
    json type;
    json unit = nullptr;
};

std::vector<Expected> blockVariables(const BlockTexts& b, const json& offeredUnits) {
    const json more = enumType(8, json::array({entry(8, "More device family status available")}));
    return {
        {"Value", b.value, 9, RW, floatType(b.valueDisplay)},
        {"Units", "old label", 8, R, enumType(936, offeredUnits)},
        {"UpdatePeriod", "update_period_temp", 8, R, TimeType},
        {"ConfigUnits", "old label", 8, RW, enumType(936, offeredUnits)},
        {"DataQuality", b.dataQuality, 9, R,
         enumType(3, {entry(0, "Bad"), entry(1, "Poor accuracy"), entry(2, "Manual / Fixed"), entry(3, "Good")})},
        {"LimitStatus", "Limit_Status_temp", 9, Untouched,
         enumType(3, {entry(0, "Not limited"), entry(1, "Low limited"), entry(2, "High limited"),
                      entry(3, "Constant")})},
        {"FamilyStatus", "Family_Status_temp", 9, Untouched, more},
        {"Classification", "Classification_temp", 8, R, enumType(96, classificationEntries())},
        {"Lsl", b.lsl, 8, R, floatType()},
        {"Usl", b.usl, 8, R, floatType()},
        {"MinSpan", b.minSpan, 8, R, floatType()},
        {"Damping", b.damping, 8, RW, floatType(), Seconds},
        {"SerialNumber", b.serial, 8, R, SerialType},
        {"Properties", b.properties, 8, R, more},
        {"Family", b.family, 8, R, enumType(250, familyEntries())},
        {"Simulated", "variable_simulated_temp", 8, Untouched,
         enumType(1, {entry(0, "Normal"), entry(1, "Fixed value")})},
        {"TrimPointsSupported", "Trim support", 8, R,
         enumType(3, {entry(0, "Trim not supported"), entry(1, "Lower trim point supported"),
                      entry(2, "Upper trim point supported"), entry(3, "Lower and Upper trim point supported")})},
        {"MinimumLTP", "Min lower trim", 8, R, floatType()},
        {"MaximumLTP", "Max lower trim", 8, R, floatType()},
        {"MinimumUTP", "Min upper trim", 8, R, floatType()},
        {"MaximumUTP", "Max upper trim", 8, R, floatType()},
        {"LTP", "Lower trim", 8, R, floatType()},
        {"UTP", "Upper trim", 8, R, floatType()},
    };
}

using Variables = ThresholdTest;

TEST_F(Variables, EveryVariableOfTheThreeBlocks) {
    setAvailableUnits(Variant::i2(63));
    for (const auto& block : Blocks) {
        for (const auto& e : blockVariables(block, units({1, 2, 4, 8, 16, 32}))) {
            const std::string name = block.block + e.suffix;
            SCOPED_TRACE(name);
            prepare(*session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, name));
            ASSERT_EQ(S_OK, describeVariable(name));
            json expected{{"Label", e.label}, {"Help", "old help"}, {"ClassFlags", {e.cls}},
                          {"Handling", e.handling}, {"Type", e.type}};
            if (!e.unit.is_null()) expected["ConstantUnit"] = e.unit;
            EXPECT_EQ(expected, variable(name));
        }
    }
}

TEST_F(Variables, DescribingAgainGivesTheSameDescription) {
    // Entries are not added twice, and a float gets a fresh type each time: nothing put on
    // the earlier one is left.
    setAvailableUnits(Variant::i2(5));
    for (const char* name : {"threshold1Value", "threshold2Units", "threshold3Classification", "threshold1Lsl"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(S_OK, describeVariable(name));
        auto first = variable(name);
        auto* v = session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, name);
        rt::impl<rt::ClassFlagsObject>(v->classFlags)->flags[4] = true;
        v->handling[0] = true;
        ASSERT_EQ(S_OK, describeVariable(name));
        EXPECT_EQ(first, variable(name));
    }
}

// The class calls (ClassFlags.put_Flag) and handling calls (VariableItem.put_Handling) in
// the order the runtime receives them.
TEST_F(Variables, ClassAndHandlingOrderByRole) {
    enum Order { ClassFirst, HandlingFirst, ClassOnly };
    const std::pair<const char*, Order> roles[] = {
        {"Value", ClassFirst},        {"Units", ClassFirst},          {"UpdatePeriod", ClassFirst},
        {"ConfigUnits", ClassFirst},  {"DataQuality", ClassFirst},    {"LimitStatus", ClassOnly},
        {"FamilyStatus", ClassOnly},  {"Classification", ClassFirst}, {"Lsl", HandlingFirst},
        {"Usl", HandlingFirst},       {"MinSpan", HandlingFirst},     {"Damping", HandlingFirst},
        {"SerialNumber", HandlingFirst}, {"Properties", ClassFirst},  {"Family", ClassFirst},
        {"Simulated", ClassOnly},     {"TrimPointsSupported", ClassFirst}, {"MinimumLTP", ClassFirst},
        {"MaximumLTP", ClassFirst},   {"MinimumUTP", ClassFirst},     {"MaximumUTP", ClassFirst},
        {"LTP", ClassFirst},          {"UTP", ClassFirst},
    };
    setAvailableUnits(Variant::i2(0));
    for (const auto& block : Blocks) {
        for (const auto& [suffix, order] : roles) {
            const std::string name = block.block + suffix;
            SCOPED_TRACE(name);
            rt::trace().clear();
            ASSERT_EQ(S_OK, describeVariable(name));
            std::string seen;  // one letter per group, in order: C class, H handling
            for (const auto& c : rt::trace().calls()) {
                char group = c.member == "put_Flag" ? 'C' : c.member == "put_Handling" ? 'H' : 0;
                if (group && (seen.empty() || seen.back() != group)) seen += group;
            }
            const char* expected[] = {"CH", "HC", "C"};
            EXPECT_EQ(expected[order], seen);
        }
    }
}

TEST_F(Variables, UnitListsFollowAvailableUnitsLookedUpForEachMask) {
    struct Case {
        Variant value;
        json entries;
    } cases[] = {
        {Variant::i2(0), json::array()},
        {Variant::i2(63), units({1, 2, 4, 8, 16, 32})},
        {Variant::i2(10), units({2, 8})},
        // The bits availableUnits itself labels "ppm" and "ug/m3" offer "%vol" and "mg/m3".
        {Variant::i2(1), units({1})},
        {Variant::i2(16), units({16})},
        {Variant::i2(64), json::array()},
        {Variant::i2(65), units({1})},
        {Variant::i4(0x7FC0 | 36), units({4, 32})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::render(c.value));
        // Entries are added to the type the variable holds, so each value gets fresh items.
        session = std::make_unique<rt::Session>();
        ASSERT_EQ(S_OK, session->load(model.get()));
        session->setDescribeOnDemand(false);
        setAvailableUnits(c.value);
        for (const char* block : {"threshold1", "threshold2", "threshold3"}) {
            for (const char* suffix : {"Units", "ConfigUnits"}) {
                const std::string name = std::string(block) + suffix;
                rt::trace().clear();
                ASSERT_EQ(S_OK, describeVariable(name)) << name;
                EXPECT_EQ(6u, rt::trace().count("GetVariable")) << name;
                EXPECT_EQ(6u, rt::trace().count("get_Value")) << name;
                EXPECT_EQ(enumType(936, c.entries), variable(name)["Type"]) << name;
            }
        }
    }
}

TEST_F(Variables, AFailedLookupOfAvailableUnitsEndsTheUnitListWhereItFailed) {
    // A first description in one session finds the third lookup; the same description in
    // a fresh session then fails exactly that call.
    auto freshSession = [&] {
        session = std::make_unique<rt::Session>();
        ASSERT_EQ(S_OK, session->load(model.get()));
        session->setDescribeOnDemand(false);
        setAvailableUnits(Variant::i2(63));
        rt::trace().clear();
        rt::faults().reset();
    };
    freshSession();
    ASSERT_EQ(S_OK, describeVariable("threshold2ConfigUnits"));
    long third = 0, seen = 0;
    const auto& calls = rt::trace().calls();
    for (std::size_t k = 0; k < calls.size() && !third; ++k)
        if (calls[k].member == "GetVariable" && ++seen == 3) third = long(k) + 1;
    ASSERT_GT(third, 0);

    freshSession();
    rt::faults().failCall(third, Injected);
    EXPECT_EQ(Injected, describeVariable("threshold2ConfigUnits"));
    EXPECT_EQ(3u, rt::trace().count("GetVariable"));  // the later masks are not tested
    // The entries of the masks tested before the failure stay.
    EXPECT_EQ(enumType(936, units({1, 2})), variable("threshold2ConfigUnits")["Type"]);
}

}  // namespace
}  // namespace thresholds
