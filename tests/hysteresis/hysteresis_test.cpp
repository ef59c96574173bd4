// The three hysteresis blocks: every variable as the runtime holds it after one
// description, the order of its attribute groups, the unit lists over values of
// availableUnits, and the three collections with their exact member texts.
#include "core/item_functions.h"
#include "runtime/json_view.h"
#include "support/runtime_fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;
using VarFn = dm::VariableItemPtr (*)(const dm::KernelPtr&, const dm::ComponentModelPtr&, dm::VariableItemPtr&);
using CollectionFn = dm::CollectionItemPtr (*)(const dm::KernelPtr&, const dm::ComponentModelPtr&,
                                               dm::CollectionItemPtr&);

class Hysteresis : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        kernel = session->kernel();
        cm = session->componentModel();
    }
    void TearDown() override {
        kernel = nullptr;
        cm = nullptr;
        RuntimeTest::TearDown();
    }
    void newSession() {
        kernel = nullptr;
        cm = nullptr;
        session = std::make_unique<rt::Session>();
        kernel = session->kernel();
        cm = session->componentModel();
    }

    // A registered variable as it arrives: a label, a help, both handling flags and two
    // class flags, so that whatever a function leaves alone shows.
    void prepare(const std::string& name) {
        auto v = session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, name);
        ComPtr<rt::VariableItemObject> obj = v ? ComPtr<rt::VariableItemObject>(v) : session->addVariable(name);
        obj->label = u"old label";
        obj->help = u"old help";
        obj->handling = {{0, true}, {1, true}};
        rt::impl<rt::ClassFlagsObject>(obj->classFlags)->flags = {{2, true}, {12, true}};
    }
    HRESULT runVariable(VarFn fn, const std::string& name) {
        ComPtr<rt::VariableItemObject> obj(session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, name));
        dm::VariableItemPtr item(static_cast<hart::VariableItem*>(obj.get()));
        return com_boundary([&] { fn(kernel, cm, item); });
    }
    HRESULT runCollection(CollectionFn fn, const std::string& name, bool withRuntime = true) {
        auto obj = session->itemAs<rt::CollectionItemObject>(hart::ItemKindCollection, name);
        ComPtr<rt::CollectionItemObject> held = obj ? ComPtr<rt::CollectionItemObject>(obj)
                                                    : session->addCollection(name, {});
        dm::CollectionItemPtr item(static_cast<hart::CollectionItem*>(held.get()));
        dm::KernelPtr k = withRuntime ? kernel : nullptr;
        dm::ComponentModelPtr m = withRuntime ? cm : nullptr;
        return com_boundary([&] { fn(k, m, item); });
    }
    json view(std::int32_t kind, const std::string& name) const {
        auto j = json::parse(rt::ToJson(session->item(kind, name).get()).dump());
        j.erase("Object");
        j.erase("Reference");
        return j;
    }

    dm::KernelPtr kernel;
    dm::ComponentModelPtr cm;
};

// ---------------------------------------------------------------------------
// Expected descriptions
// ---------------------------------------------------------------------------

json entry(int value, const std::string& description) {
    return {{"Value", value}, {"Description", description}, {"Help", ""}};
}
json enumType(int max, json entries) {
    json t{{"TypeCode", 4}, {"Size", 1}, {"MaxEnumValue", max}};
    if (!entries.empty()) t["EnumValues"] = entries;
    return t;
}
const json FloatType = {{"TypeCode", 0}, {"ScalingFactor", {{"vt", "I2"}, {"value", 1}}}, {"DisplayFormat", "%G"},
                        {"EditFormat", "%G"}, {"ArithmeticFlag", 0}};
const json SerialType = {{"TypeCode", 3}, {"Size", 3}, {"ScalingFactor", {{"vt", "I2"}, {"value", 1}}},
                         {"DisplayFormat", "%G"}, {"EditFormat", "%G"}, {"ArithmeticFlag", 0}};
const json TimeType = {{"TypeCode", 15}, {"Size", 4}, {"TimeFormat", "%T"}, {"TimeScale", 0}};

const json UnitEntries[6] = {
    entry(149, "%vol|ru|%об.д"), entry(139, "ppm"),           entry(169, "ppb"),
    entry(161, "%LEL|ru|%НКПР"), entry(171, "mg/m3|ru|мг/м3"), entry(147, "ug/m3|ru|мкг/м3"),
};
// The unit entries of the masks given, in mask order.
json units(std::initializer_list<int> masks) {
    json a = json::array();
    for (int m : masks) a.push_back(UnitEntries[int(std::log2(m))]);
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

const json R = {1}, RW = {0, 1}, Untouched = {0, 1};  // untouched: both flags stay as prepared
const std::string Kept = "old label";
const std::string Seconds = "Seconds|ru|c\u0435\u043A\u0443\u043D\u0434\u044B";  // Latin c, then Cyrillic

// One role of the block: its three functions, what the variable holds afterwards and the
// order of its attribute groups (see groups() below).
struct Role {
    std::string suffix;
    std::array<VarFn, 3> fn;
    std::string label;  // "" for the value variable, whose label names the block
    std::vector<int> classes;
    json handling;
    json type;
    std::vector<std::string> order;
    std::string unit = {};
};

#define HYSTERESIS(suffix) \
    #suffix, { dm::VarAttrs_hysteresis1##suffix, dm::VarAttrs_hysteresis2##suffix, dm::VarAttrs_hysteresis3##suffix }

// availableUnits 63: each mask looks the variable up and adds its entry.
std::vector<std::string> unitOrder() {
    std::vector<std::string> order = {"class", "handling", "type"};
    for (int k = 0; k < 6; ++k) order.insert(order.end(), {"availableUnits", "type"});
    return order;
}

std::vector<Role> roles() {
    const json pdq = enumType(3, {entry(0, "Bad"), entry(1, "Poor accuracy"), entry(2, "Manual / Fixed"),
                                  entry(3, "Good")});
    const json ls = enumType(3, {entry(0, "Not limited"), entry(1, "Low limited"), entry(2, "High limited"),
                                 entry(3, "Constant")});
    const json more = enumType(8, {entry(8, "More device family status available")});
    const json trims = enumType(3, {entry(0, "Trim not supported"), entry(1, "Lower trim point supported"),
                                    entry(2, "Upper trim point supported"),
                                    entry(3, "Lower and Upper trim point supported")});
    const json simulated = enumType(1, {entry(0, "Normal"), entry(1, "Fixed value")});
    const json unitType = enumType(936, units({1, 2, 4, 8, 16, 32}));
    const std::vector<std::string> floatFirstClass = {"label", "class", "handling", "new type", "type"};
    const std::vector<std::string> floatFirstHandling = {"label", "handling", "class", "new type", "type"};
    const std::vector<std::string> enumWithHandling = {"label", "class", "handling", "type"};
    const std::vector<std::string> enumWithout = {"label", "class", "type"};
    return {
        {HYSTERESIS(Value), "", {9}, RW, FloatType, floatFirstClass},
        {HYSTERESIS(Units), Kept, {8}, R, unitType, unitOrder()},
        {HYSTERESIS(UpdatePeriod), "update_period_temp", {8}, R, TimeType, enumWithHandling},
        {HYSTERESIS(ConfigUnits), Kept, {8}, RW, unitType, unitOrder()},
        {HYSTERESIS(DataQuality), "[Process_Data_Quality]", {9}, R, pdq, enumWithHandling},
        {HYSTERESIS(LimitStatus), "Limit_Status_temp", {9}, Untouched, ls, enumWithout},
        {HYSTERESIS(FamilyStatus), "Family_Status_temp", {9}, Untouched, more, enumWithout},
        {HYSTERESIS(Classification), "Classification_temp", {8}, R, enumType(96, classificationEntries()),
         enumWithHandling},
        {HYSTERESIS(Lsl), "[lower_sensor_limit]", {8}, R, FloatType, floatFirstHandling},
        {HYSTERESIS(Usl), "[upper_sensor_limit]", {8}, R, FloatType, floatFirstHandling},
        {HYSTERESIS(MinSpan), "[Minimum_Span]", {8}, R, FloatType, floatFirstHandling},
        {HYSTERESIS(Damping), "[Damping_Value]", {8}, RW, FloatType,
         {"label", "handling", "class", "new type", "type", "unit"}, Seconds},
        {HYSTERESIS(SerialNumber), "[Sensor_Serial_Number]", {8}, R, SerialType, {"label", "handling", "class", "type"}},
        {HYSTERESIS(Properties), "[Properties]", {8}, R, more, enumWithHandling},
        {HYSTERESIS(Family), "[Device_Family]", {8}, R, enumType(250, familyEntries()), enumWithHandling},
        {HYSTERESIS(Simulated), "variable_simulated_temp", {8}, Untouched, simulated, enumWithout},
        {HYSTERESIS(TrimPointsSupported), "Trim support", {8}, R, trims, enumWithHandling},
        {HYSTERESIS(MinimumLTP), "Min lower trim", {8}, R, FloatType, floatFirstClass},
        {HYSTERESIS(MaximumLTP), "Max lower trim", {8}, R, FloatType, floatFirstClass},
        {HYSTERESIS(MinimumUTP), "Min upper trim", {8}, R, FloatType, floatFirstClass},
        {HYSTERESIS(MaximumUTP), "Max upper trim", {8}, R, FloatType, floatFirstClass},
        {HYSTERESIS(LTP), "Lower trim", {8}, R, FloatType, floatFirstClass},
        {HYSTERESIS(UTP), "Upper trim", {8}, R, FloatType, floatFirstClass},
    };
}

// The traced calls as attribute groups, consecutive calls of one group taken once.
std::vector<std::string> groups() {
    std::vector<std::string> out;
    for (const auto& c : rt::trace().calls()) {
        std::string g;
        if (c.member == "put_Label") g = "label";
        else if (c.member == "get_ClassFlags" || c.kind == "ClassFlags") g = "class";
        else if (c.member == "put_Handling") g = "handling";
        else if (c.member == "putref_Type") g = "new type";
        else if (c.member == "put_ConstantUnit") g = "unit";
        else if (c.kind == "ItemRef" || c.kind == "Kernel" || c.object == "VariableItem[availableUnits]")
            g = "availableUnits";
        else if (c.member == "get_Type" || c.kind == "VariableType" || c.kind == "EnumValue") g = "type";
        else g = c.kind + "." + c.member;
        if (out.empty() || out.back() != g) out.push_back(g);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Variables
// ---------------------------------------------------------------------------

TEST_F(Hysteresis, EveryVariableOfTheThreeBlocks) {
    session->addVariable("availableUnits", Variant::i2(63));
    for (const auto& role : roles()) {
        for (int block = 1; block <= 3; ++block) {
            const std::string name = "hysteresis" + std::to_string(block) + role.suffix;
            SCOPED_TRACE(name);
            prepare(name);
            rt::trace().clear();
            ASSERT_EQ(S_OK, runVariable(role.fn[block - 1], name));
            EXPECT_EQ(role.order, groups());

            json expected{{"Help", "old help"}, {"ClassFlags", role.classes}, {"Handling", role.handling},
                          {"Type", role.type}};
            expected["Label"] = role.label.empty()
                                    ? "Hysteresis " + std::to_string(block) + "|ru|Гистерезис " + std::to_string(block)
                                    : role.label;
            if (!role.unit.empty()) expected["ConstantUnit"] = role.unit;
            EXPECT_EQ(expected, view(hart::ItemKindVariable, name));

            // Both flags cleared, then Read, then Write; no call at all where the handling is left.
            std::vector<std::vector<std::string>> handlingCalls;
            for (const auto& c : rt::trace().of("put_Handling")) handlingCalls.push_back(c.args);
            std::vector<std::vector<std::string>> expectedCalls;
            if (std::find(role.order.begin(), role.order.end(), "handling") != role.order.end()) {
                expectedCalls = {{"0", "False"}, {"1", "False"}, {"1", "True"}};
                if (role.handling == RW) expectedCalls.push_back({"0", "True"});
            }
            EXPECT_EQ(expectedCalls, handlingCalls);
        }
    }
}

}  // namespace
