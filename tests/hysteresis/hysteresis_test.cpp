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

// Fixture that keeps the session's kernel and component model at hand for the helpers below. SetUp
// takes both only after the base SetUp has built the session. TearDown drops both before the base
// TearDown runs, so neither pointer is held past that point.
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
    // Replaces the session with a fresh one, so a case starts without variables or values left by
    // the previous one. Both pointers are cleared before the old session goes and are taken again
    // from the new one, so they never point into the discarded session.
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
        // Reuses the variable if it is already registered and adds it otherwise. Calling prepare
        // twice for one name therefore resets the same object rather than making a second one.
        auto v = session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, name);
        ComPtr<rt::VariableItemObject> obj = v ? ComPtr<rt::VariableItemObject>(v) : session->addVariable(name);
        obj->label = u"old label";
        obj->help = u"old help";
        // Both handling flags start set. The Untouched roles expect exactly {0, 1} afterwards, and
        // roles that touch the handling must clear both first (see the expected put_Handling calls
        // below).
        obj->handling = {{0, true}, {1, true}};
        // Flags 2 and 12 are set here, but every role expects only {8} or {9}. A function that
        // writes the class flags must therefore drop these two, not add to them.
        rt::impl<rt::ClassFlagsObject>(obj->classFlags)->flags = {{2, true}, {12, true}};
    }
    // The variable must already be registered, as prepare ensures, or the lookup yields no object
    // to wrap. The function's return value is discarded. Only the HRESULT that com_boundary
    // reports and the item's new state are checked.
    HRESULT runVariable(VarFn fn, const std::string& name) {
        ComPtr<rt::VariableItemObject> obj(session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, name));
        dm::VariableItemPtr item(static_cast<hart::VariableItem*>(obj.get()));
        return com_boundary([&] { fn(kernel, cm, item); });
    }
    // Adds the collection with an empty member list when it is not registered. With withRuntime
    // false, the function receives null kernel and component model, which shows whether it needs
    // either of them.
    HRESULT runCollection(CollectionFn fn, const std::string& name, bool withRuntime = true) {
        auto obj = session->itemAs<rt::CollectionItemObject>(hart::ItemKindCollection, name);
        ComPtr<rt::CollectionItemObject> held = obj ? ComPtr<rt::CollectionItemObject>(obj)
                                                    : session->addCollection(name, {});
        dm::CollectionItemPtr item(static_cast<hart::CollectionItem*>(held.get()));
        dm::KernelPtr k = withRuntime ? kernel : nullptr;
        dm::ComponentModelPtr m = withRuntime ? cm : nullptr;
        return com_boundary([&] { fn(k, m, item); });
    }

    dm::KernelPtr kernel;
    dm::ComponentModelPtr cm;
};

// ---------------------------------------------------------------------------
// Expected descriptions
// ---------------------------------------------------------------------------

json entry(int value, const std::string& description) {
    // Every expected enum entry carries an empty Help, so a function that writes any help text
    // into an entry fails the comparison.
    return {{"Value", value}, {"Description", description}, {"Help", ""}};
}
// EnumValues is set only when there are entries. For example, enumType(936, json::array()) has no
// EnumValues key at all, which is what a unit list with no matching mask must look like.
json enumType(int max, json entries) {
    json t{{"TypeCode", 4}, {"Size", 1}, {"MaxEnumValue", max}};
    if (!entries.empty()) t["EnumValues"] = entries;
    return t;
}
// A braced list of entries is always an array, also with one entry.
json enumType(int max, std::initializer_list<json> entries) { return enumType(max, json(std::vector<json>(entries))); }
const json FloatType = {{"TypeCode", 0}, {"ScalingFactor", {{"vt", "I2"}, {"value", 1}}}, {"DisplayFormat", "%G"},
                        {"EditFormat", "%G"}, {"ArithmeticFlag", 0}};
const json SerialType = {{"TypeCode", 3}, {"Size", 3}, {"ScalingFactor", {{"vt", "I2"}, {"value", 1}}},
                         {"DisplayFormat", "%G"}, {"EditFormat", "%G"}, {"ArithmeticFlag", 0}};
const json TimeType = {{"TypeCode", 15}, {"Size", 4}, {"TimeFormat", "%T"}, {"TimeScale", 0}};

// Indexed by the base-2 logarithm of a mask. Mask 1 takes index 0, the value 149; mask 32 takes
// index 5, the value 147.
const json UnitEntries[6] = {
    entry(149, "%vol|ru|%об.д"), entry(139, "ppm"),           entry(169, "ppb"),
    entry(161, "%LEL|ru|%НКПР"), entry(171, "mg/m3|ru|мг/м3"), entry(147, "ug/m3|ru|мкг/м3"),
};
// The unit entries of the masks given, in mask order.
json units(std::initializer_list<int> masks) {
    json a = json::array();
    // Only powers of two from 1 to 32 give an index inside the table. For example, units({2, 8})
    // takes log2 2 = 1, the value 139, then log2 8 = 3, the value 161, in that order.
    for (int m : masks) a.push_back(UnitEntries[int(std::log2(m))]);
    return a;
}

// Value 0 comes first, then 33 texts at values 64 to 96. The last is 64 + 32 = 96, the
// MaxEnumValue the Classification role passes with this list.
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
// Values 4 to 14 for the eleven texts, then 250. That last value matches the MaxEnumValue of the
// Family role.
json familyEntries() {
    json a = json::array();
    const char* texts[] = {"Temperature", "Pressure", "Valve Actuator", "Simple PID", "pH", "Conductivity",
                           "Totalizer", "Level", "Vortex flow", "Mag flow", "Coriolis flow"};
    for (int k = 0; k < 11; ++k) a.push_back(entry(4 + k, texts[k]));
    a.push_back(entry(250, "Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai"));
    return a;
}

// Handling lists as the view shows them. RW and Untouched are equal in value, so the RW check in
// the variable test is reached only for roles whose order contains a handling group. Untouched
// roles have no such group and expect no put_Handling call.
const json R = {1}, RW = {0, 1}, Untouched = {0, 1};  // untouched: both flags stay as prepared
// Expected label where the function leaves the label alone, as for Units and ConfigUnits, whose
// group order has no label step.
const std::string Kept = "old label";
const std::string Seconds = "Seconds|ru|c\u0435\u043A\u0443\u043D\u0434\u044B";  // Latin c, then Cyrillic

// One role of the block: its three functions, what the variable holds afterwards and the
// order of its attribute groups (see groups() below).
struct Role {
    // Appended to "hysteresis" and the block number to form the variable name, for example
    // "hysteresis2Damping".
    std::string suffix;
    // One function per block, indexed by block - 1.
    std::array<VarFn, 3> fn;
    std::string label;  // "" for the value variable, whose label names the block
    std::vector<int> classes;
    json handling;
    json type;
    // Compared with groups() after the call, so both the set of groups and their sequence must
    // match.
    std::vector<std::string> order;
    // Empty means the view must show no ConstantUnit. Only Damping sets it.
    std::string unit = {};
};

// Fills a Role's suffix and fn in one go. HYSTERESIS(Lsl) gives "Lsl" and
// {dm::VarAttrs_hysteresis1Lsl, dm::VarAttrs_hysteresis2Lsl, dm::VarAttrs_hysteresis3Lsl}.
#define HYSTERESIS(suffix) \
    #suffix, { dm::VarAttrs_hysteresis1##suffix, dm::VarAttrs_hysteresis2##suffix, dm::VarAttrs_hysteresis3##suffix }

// availableUnits 63: each mask looks the variable up and adds its entry.
std::vector<std::string> unitOrder() {
    std::vector<std::string> order = {"class", "handling", "type"};
    // That makes 3 + 6 × 2 = 15 groups. The alternation holds only while each mask adds an entry.
    // If a mask added none, its lookup would sit next to the following lookup, and groups() would
    // merge them into one.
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
    // The two float orders differ only in whether class or handling is written first after the
    // label. Both put a new type before reading it.
    const std::vector<std::string> floatFirstClass = {"label", "class", "handling", "new type", "type"};
    const std::vector<std::string> floatFirstHandling = {"label", "handling", "class", "new type", "type"};
    const std::vector<std::string> enumWithHandling = {"label", "class", "handling", "type"};
    // Enumerated roles without a handling group are exactly those whose handling is expected
    // Untouched.
    const std::vector<std::string> enumWithout = {"label", "class", "type"};
    // Units and ConfigUnits are the only roles using unitOrder() and the Kept label. Damping alone
    // adds a unit group and the Seconds text.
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
    // The if-chain order matters. An availableUnits call is matched before the type test, so a
    // get_Type made on availableUnits counts as availableUnits. Any unmatched call becomes
    // "kind.member", so an unexpected call shows by name in a failed comparison.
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
        // Collapses runs of one group. Four put_Handling calls in a row give a single "handling",
        // while class, handling, class would stay three groups.
        if (out.empty() || out.back() != g) out.push_back(g);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Variables
// ---------------------------------------------------------------------------

TEST_F(Hysteresis, EveryVariableOfTheThreeBlocks) {
    // Registered once before all roles, with all six low bits set, for Units and ConfigUnits. The
    // other roles are expected not to read it, since their orders have no availableUnits group.
    session->addVariable("availableUnits", Variant::i2(63));
    for (const auto& role : roles()) {
        for (int block = 1; block <= 3; ++block) {
            const std::string name = "hysteresis" + std::to_string(block) + role.suffix;
            SCOPED_TRACE(name);
            prepare(name);
            // Cleared after prepare, so prepare's own writes are not traced as the function's
            // groups or put_Handling calls.
            rt::trace().clear();
            ASSERT_EQ(S_OK, runVariable(role.fn[block - 1], name));
            EXPECT_EQ(role.order, groups());

            // Help is expected to stay "old help" for every role, so no function may write the
            // variable's help.
            json expected{{"Help", "old help"}, {"ClassFlags", role.classes}, {"Handling", role.handling},
                          {"Type", role.type}};
            // Only the value variable gets the block label, with the block number in both language
            // parts. For block 2, both parts end in "2".
            expected["Label"] = role.label.empty()
                                    ? "Hysteresis " + std::to_string(block) + "|ru|Гистерезис " + std::to_string(block)
                                    : role.label;
            if (!role.unit.empty()) expected["ConstantUnit"] = role.unit;
            EXPECT_EQ(expected, view(hart::ItemKindVariable, name));

            // Both flags cleared, then Read, then Write; no call at all where the handling is left.
            std::vector<std::vector<std::string>> handlingCalls;
            // Arguments of each put_Handling call in order, as the traced text of the flag and the
            // value.
            for (const auto& c : rt::trace().of("put_Handling")) handlingCalls.push_back(c.args);
            std::vector<std::vector<std::string>> expectedCalls;
            if (std::find(role.order.begin(), role.order.end(), "handling") != role.order.end()) {
                // R roles give three calls: clear 0, clear 1, set 1. RW roles add a fourth that
                // sets 0. For Damping that is four calls, for Lsl three.
                expectedCalls = {{"0", "False"}, {"1", "False"}, {"1", "True"}};
                if (role.handling == RW) expectedCalls.push_back({"0", "True"});
            }
            EXPECT_EQ(expectedCalls, handlingCalls);
        }
    }
}

TEST_F(Hysteresis, UnitListsFollowAvailableUnitsInMaskOrder) {
    // The masks read bit 1 as %vol and each further unit one bit higher, whatever texts
    // availableUnits gives its own bits; bits above 32 are not tested.
    struct Case {
        const char* what;
        Variant value;
        // Expected entries in mask order. 255 gives the same six entries as 63, because only bits
        // up to 32 are tested, and 64 alone gives none. For "a byte 40", 40 = 8 + 32 selects the
        // entries at indexes 3 and 5.
        json entries;
    } cases[] = {
        {"0", Variant::i2(0), json::array()},
        {"63", Variant::i2(63), units({1, 2, 4, 8, 16, 32})},
        {"255", Variant::i4(255), units({1, 2, 4, 8, 16, 32})},
        {"1", Variant::i2(1), units({1})},
        {"2", Variant::i2(2), units({2})},
        {"5", Variant::i2(5), units({1, 4})},
        {"10", Variant::i2(10), units({2, 8})},
        {"16", Variant::i2(16), units({16})},
        {"64", Variant::i2(64), json::array()},
        {"65", Variant::i2(65), units({1})},
        {"a byte 40", Variant::ui1(40), units({8, 32})},
        {"Empty", Variant(), json::array()},
        {"Null", Variant::null(), json::array()},
    };
    const std::pair<const char*, VarFn> unitVariables[] = {
        {"hysteresis1Units", dm::VarAttrs_hysteresis1Units},
        {"hysteresis1ConfigUnits", dm::VarAttrs_hysteresis1ConfigUnits},
        {"hysteresis2Units", dm::VarAttrs_hysteresis2Units},
        {"hysteresis2ConfigUnits", dm::VarAttrs_hysteresis2ConfigUnits},
        {"hysteresis3Units", dm::VarAttrs_hysteresis3Units},
        {"hysteresis3ConfigUnits", dm::VarAttrs_hysteresis3ConfigUnits},
    };
    for (const auto& c : cases) {
        // A fresh session per case, so availableUnits is registered once with this case's value
        // and no unit variable keeps the previous case's entries.
        newSession();
        session->addVariable("availableUnits", c.value);
        for (const auto& [name, fn] : unitVariables) {
            SCOPED_TRACE(std::string(c.what) + " " + name);
            prepare(name);
            rt::trace().clear();
            ASSERT_EQ(S_OK, runVariable(fn, name));
            // Six lookups also for 0, 64, Empty and Null. The lookup count does not depend on the
            // value, only the entries do.
            EXPECT_EQ(6u, rt::trace().count("GetVariable"));  // one lookup per mask, nothing kept
            // Only the type is compared here. Label, flags and group order of the unit variables
            // are covered by the variable test.
            EXPECT_EQ(enumType(936, c.entries), view(hart::ItemKindVariable, name)["Type"]);
        }
    }
}

TEST_F(Hysteresis, UnitListLookupFailureEndsTheDescriptionKeepingEarlierEntries) {
    // availableUnits not registered: the first lookup fails; the type stands without entries.
    prepare("hysteresis2Units");
    // Nothing has registered availableUnits in this fixture's session yet, so the first lookup
    // already fails.
    EXPECT_TRUE(FAILED(runVariable(dm::VarAttrs_hysteresis2Units, "hysteresis2Units")));
    EXPECT_EQ(enumType(936, json::array()), view(hart::ItemKindVariable, "hysteresis2Units")["Type"]);
    // A failed lookup ends the description with an error code but leaves no entry in the session's
    // diagnostics.
    EXPECT_TRUE(session->diagnostics().empty());

    // The third lookup fails: the entries of masks 1 and 2 stay, later masks are not tested.
    session->addVariable("availableUnits", Variant::i2(63));
    prepare("hysteresis3ConfigUnits");
    rt::trace().clear();
    // Clean run used only to find where the third lookup falls in the trace.
    ASSERT_EQ(S_OK, runVariable(dm::VarAttrs_hysteresis3ConfigUnits, "hysteresis3ConfigUnits"));
    long third = 0, lookups = 0;
    // Counts from the clear at 308, so k + 1 is the 1-based position of the third GetVariable
    // among the calls this run makes. That is the number failCall expects.
    for (std::size_t k = 0; k < rt::trace().calls().size() && lookups < 3; ++k)
        if (rt::trace().calls()[k].member == "GetVariable" && ++lookups == 3) third = long(k) + 1;
    // A fresh session with the same registration and preparation, so the second run makes the same
    // calls in the same order and the position counted above lands on the third lookup again.
    newSession();
    session->addVariable("availableUnits", Variant::i2(63));
    prepare("hysteresis3ConfigUnits");
    rt::trace().clear();
    // Clears any fault left from before, so only the one below is active.
    rt::faults().reset();
    rt::faults().failCall(third, E_ACCESSDENIED);
    EXPECT_EQ(E_ACCESSDENIED, runVariable(dm::VarAttrs_hysteresis3ConfigUnits, "hysteresis3ConfigUnits"));
    // Three lookups, not six: the failure ends the function at the third mask.
    EXPECT_EQ(3u, rt::trace().count("GetVariable"));
    // Masks 1 and 2 added their entries before the failure and those stay. Masks 4 to 32 were
    // never reached.
    EXPECT_EQ(enumType(936, units({1, 2})), view(hart::ItemKindVariable, "hysteresis3ConfigUnits")["Type"]);
    EXPECT_TRUE(session->diagnostics().empty());
}

TEST_F(Hysteresis, RepeatedDescriptionsReplaceTheFloatTypeAndKeepTheReceivedOne) {
    // A float puts a new type each time: nothing of an earlier type is left. An enumerated
    // variable works on the type it has and puts its entries again under the same values.
    prepare("hysteresis1LTP");
    prepare("hysteresis1Simulated");
    // Two passes show that repeating a description changes nothing further.
    for (int pass = 0; pass < 2; ++pass) {
        auto ltp = session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, "hysteresis1LTP");
        // Before each LTP call, the current type gets MaxEnumValue 5. Since FloatType has no such
        // key, finding FloatType afterwards shows the function puts a whole new type rather than
        // editing this one.
        rt::impl<rt::VariableTypeObject>(ltp->type)->maxEnumValue = 5;
        ASSERT_EQ(S_OK, runVariable(dm::VarAttrs_hysteresis1LTP, "hysteresis1LTP"));
        // Simulated keeps its received type. Two runs must still give exactly two entries, not
        // four.
        ASSERT_EQ(S_OK, runVariable(dm::VarAttrs_hysteresis1Simulated, "hysteresis1Simulated"));
    }
    EXPECT_EQ(FloatType, view(hart::ItemKindVariable, "hysteresis1LTP")["Type"]);
    EXPECT_EQ(enumType(1, {entry(0, "Normal"), entry(1, "Fixed value")}),
              view(hart::ItemKindVariable, "hysteresis1Simulated")["Type"]);
}

// ---------------------------------------------------------------------------
// Collections
// ---------------------------------------------------------------------------

struct MemberText {
    const char* name;
    const char* suffix;  // of the target variable
    // Empty only for DIGITAL_VALUE. The units members share "Units_temp", which differs from the
    // Units variable's kept label.
    const char* description;
    const char* help;
};

// Shared by DIGITAL_UNITS and CONFIG_UNITS, whose members name different variables.
const char* const UnitHelp =
    "Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
    "Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.|fr|Unit? de variable "
    "d'instrument- Unit? physique ? afficher avec la repr?sentation num?rique, l'?tendue de mesure r?gl?e minimum, "
    "la valeur haute d'?chelle, la valeur basse d'?chelle, le maxi de gamme et le mini de gamme.|de|Einheit "
    "Variable Feldger?t- Physikal.Einheit angezeigt mit dem digitalen Wert f?r min.Me?spanne, Me?ende, Me?anfang, "
    "untere Me?bereichsgrenze und obere Me?bereichsgrenze.|kt|fwi-rudodebaisu bariaburu tanni - tanniha "
    "dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper "
    ".e.sennsa-rimiltutono hyouzini siyousaremasu.";

// The 24 members in the order added, with the texts all three collections give.
const MemberText Members[24] = {
    {"DIGITAL_VALUE", "Value", "",
     "Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
     "intervention.|fr|Valeur de variable d'instrument- Valeur num?rique qui varie dans le temps sans "
     "l'intervention de l'utilisateur.|de|Wert Variable Feldger?t- digitaler Wert, der sich ohne Zutun des "
     "Anwenders zeitweise ver?ndert.|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi "
     "yu-za-no kannsyouniha eikyousaremasenn."},
    {"DIGITAL_UNITS", "Units", "Units_temp", UnitHelp},
    {"DATA_QUALITY", "DataQuality", "[Process_Data_Quality]",
     "Process Data Quality- Indicates the overall process data quality of the device variable value."},
    {"LIMIT_STATUS", "LimitStatus", "Limit_Status_temp",
     "Limit Status- Indicates whether the device variable is limited (i.e., not responding to a process)."},
    {"DEVICE_FAMILY_STATUS", "FamilyStatus", "Family_Status_temp",
     "Device Family Status- Indicates additional status information on a device variable for a specific device "
     "family."},
    {"CLASSIFICATION", "Classification", "Classification_temp",
     "Classification- Indicates the unit code expansion table used for a particular dynamic or device variable."},
    {"LOWER_SENSOR_LIMIT", "Lsl", "[lower_sensor_limit]",
     "Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.|fr|Mini de gamme de "
     "capteur- Valeur maximum qu'on peut donner ? la valeur basse de l'?chelle.|de|Wert untere "
     "Me?bereichsgrenze- bestimmt den min.nutzbaren Wert f?r den Me?anfang.|kt|.b.LSL.e.ti (roua- sennsa- "
     "rimiltutoti) - .b.Lower .e.rennzitide siyoudekiru saisyouno ataiwo simesiteimasu."},
    {"UPPER_SENSOR_LIMIT", "Usl", "[upper_sensor_limit]",
     "Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.|fr|Maxi de gamme de "
     "capteur- Valeur maximum qu'on peut donner ? la valeur haute de l'?chelle.|de|Wert obere Me?bereichsgrenze- "
     "bestimmt den max.nutzbaren Wert f?r das Me?ende.|kt|.b.USL.e.ti (altupa- sennsa- rimiltutoti) - .b.Upper "
     ".e.rennzitide siyoudekiru saikouno ataiwo simesiteimasu."},
    {"MINIMUM_SPAN", "MinSpan", "[Minimum_Span]",
     "Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower "
     "Range Value.|fr|Etendue de mesure r?gl?e minimum- Ecart minimum admissible entre les valeurs haute et basse "
     "de l'?chelle.|de|Wert min.Me?spanne- bestimmt die kleinste zul?ssige Differenz zwischen Me?anfang und "
     "Me?ende.|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo "
     "simesiteimasu."},
    {"DAMPING_VALUE", "Damping", "[Damping_Value]",
     "Damping Value- Damping time constant applied to both the Digital Value representation and Analog Value of "
     "the respective Analog Output. The units of this variable are always in seconds.|fr|Amortissement- Constante "
     "de temps d'amortissement appliqu?e ? la repr?sentation num?rique et ? la valeur analogique de la sortie "
     "analogique correspondante. Cette variable est toujours exprim?e en secondes.|de|D?mpfungswert- "
     "D?mpfungszeit, die auf den digitalen Ausgangswert als auch auf den entsprechenden analogen Ausgang wirkt. "
     "Die Angabe erfolgt immer in Sekunden.|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito "
     "anarogusyuturyokunikannkeisuru anarogubaryu-no ryouhouni sayousimasu. tannihatuneni byoude arawasimasu."},
    {"CONFIG_UNITS", "ConfigUnits", "Units_temp", UnitHelp},
    {"SENSOR_SERIAL_NUMBER", "SerialNumber", "[Sensor_Serial_Number]",
     "Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value representation or Field "
     "Device variable is primarily derived.|fr|Num?ro de s?rie de capteur- Identifie de fa?on unique le capteur "
     "pour lequel la repr?sentation num?rique ou la variable d'instrument sont d?finies.|de|Sensor Seriennummer- "
     "bestimmt eindeutig den Sensor von dem der digitale Wert oder die Variable des Feldger?tes haupts?chlich "
     "erlangt wird."},
    {"SIMULATED", "Simulated", "variable_simulated_temp", "variable_simulated_help_temp"},
    {"PROPERTIES", "Properties", "[Properties]", "[variable_properties_help]"},
    {"DEVICE_FAMILY", "Family", "[Device_Family]",
     "Device Family- Indicates the family (i.e, pressure, temperature, flow, etc.) that the device variable "
     "belongs."},
    {"TRIM_POINT_SUPPORT", "TrimPointsSupported", "Trim support",
     "Trim Points Supported- Indicates the trim points that are supported by the device variable during a trim "
     "procedure."},
    {"TRIM_POINT_UNITS", "Units", "Trim unit|fr|Unit? ajustage|de|Abgleicheinheit|kt|torimu tanni",
     "Sensor Trim Unit- Unit associated with the Sensor Lower Trim and Sensor Upper Trim.|fr|Unit? d'ajustage de "
     "capteur- Unit? associ?e aux points d'ajustage sup?rieur et inf?rieur du capteur.|de|Einheit "
     "Sensorabgleich- Einheit verwendet beim oberen und unteren Sensorabgleich.|kt|sennsa-torimu tanni - sennsa- "
     ".b.Lower/Upper .e.torimudesiyousareru tanninokotodesu."},
    {"MINIMUM_LOWER_TRIM_POINT", "MinimumLTP", "Min lower trim",
     "Minimum Lower Trim Point- The lowest applied process value that can be used duirng a low trim procedure "
     "(ie, no value lower than this will be accepted by the instrument)."},
    {"MAXIMUM_LOWER_TRIM_POINT", "MaximumLTP", "Max lower trim",
     "Maximum Lower Trim Point- The highest applied process value that can be used duirng a low trim procedure "
     "(ie, no value higher than this will be accepted by the instrument)."},
    {"MINIMUM_UPPER_TRIM_POINT", "MinimumUTP", "Min upper trim",
     "Minimum Upper Trim Point- The lowest applied process value that can be used duirng a high trim procedure "
     "(ie, no value lower than this will be accepted by the instrument)."},
    {"MAXIMUM_UPPER_TRIM_POINT", "MaximumUTP", "Max upper trim",
     "Maximum Upper Trim Point- The highest applied process value that can be used duirng a high trim procedure "
     "(ie, no value higher than this will be accepted by the instrument)."},
    {"MINIMUM_TRIM_DIFFERENTIAL", "MinSpan", "Min trim diff",
     "Minimum Trim Differential- The minimum acceptable difference between the upper and lower trim points."},
    {"LOWER_TRIM_POINT", "LTP", "Lower trim",
     "Lower Trim Point- Applied process input at which the last lower trim of the device variable was performed."},
    {"UPPER_TRIM_POINT", "UTP", "Upper trim",
     "Upper Trim Point- Applied process input at which the last upper trim of the device variable was performed."},
};

// Builds the expected member list of one block. Each member names "hysteresis", the block number
// and its suffix, so LOWER_SENSOR_LIMIT in block 3 names "hysteresis3Lsl". Units and MinSpan are
// each named by two members.
json members(int block) {
    json a = json::array();
    for (const auto& m : Members)
        a.push_back({{"Name", m.name},
                     {"Item", {{"name", "hysteresis" + std::to_string(block) + m.suffix}, {"kind", 0}}},
                     {"Description", m.description},
                     {"Help", m.help}});
    return a;
}

// Indexed by block - 1, in step with the blocks in members().
const std::pair<const char*, CollectionFn> Collections[] = {
    {"hysteresis1_collection", dm::CollectionAttrs_hysteresis1_collection},
    {"hysteresis2_collection", dm::CollectionAttrs_hysteresis2_collection},
    {"hysteresis3_collection", dm::CollectionAttrs_hysteresis3_collection},
};

TEST_F(Hysteresis, CollectionsNameTheirBlockUnderTheStandardMembers) {
    for (int block = 1; block <= 3; ++block) {
        const auto& [name, fn] = Collections[block - 1];
        SCOPED_TRACE(name);
        // Starts with one unrelated member and a label. Neither may survive in the members, while
        // the label must stay.
        auto obj = session->addCollection(name, {{"OLD_MEMBER", "somewhere"}});
        obj->label = u"old label";
        rt::trace().clear();
        // Described twice, the second time without Kernel or ComponentModel: a new list
        // each time, so 24 members, not 48; the label is left alone.
        ASSERT_EQ(S_OK, runCollection(fn, name));
        // One new list per run, filled through 24 get_Members and 24 Add calls, one of each per
        // member.
        EXPECT_EQ(1u, rt::trace().count("putref_Members"));
        EXPECT_EQ(24u, rt::trace().count("get_Members"));
        EXPECT_EQ(24u, rt::trace().count("Add", "CollectionMemberList"));
        // An empty member argument matches every call of that kind, so no call at all may reach
        // the kernel.
        EXPECT_EQ(0u, rt::trace().count({}, "Kernel"));
        EXPECT_EQ(0u, rt::trace().count({}, "VariableItem"));  // no member variable is looked at
        // The second run gets null kernel and component model. It must still succeed and again
        // leave exactly 24 members.
        ASSERT_EQ(S_OK, runCollection(fn, name, false));
        EXPECT_EQ((json{{"Label", "old label"}, {"Members", members(block)}}), view(hart::ItemKindCollection, name));

        // Each member holds its own reference, also where two name one variable.
        auto* list = rt::impl<rt::CollectionMemberListObject>(obj->members);
        std::vector<hart::ItemRef*> refs;
        for (const auto& m : list->entries) refs.push_back(rt::impl<rt::CollectionMemberObject>(m)->item->get());
        // After sorting, any two members holding one reference would sit side by side, and
        // adjacent_find would stop at them instead of at end.
        std::sort(refs.begin(), refs.end());
        EXPECT_EQ(refs.end(), std::adjacent_find(refs.begin(), refs.end()));
    }
}

TEST_F(Hysteresis, CollectionFailureKeepsTheMembersAlreadyAdded) {
    // Set before the collection is added and kept for the first run only. It is reset before the
    // counting run below.
    rt::faults().failMember("put_Help", E_OUTOFMEMORY, "CollectionMember");
    auto obj = session->addCollection("hysteresis2_collection", {});
    // The first member fails at its help and is not added.
    EXPECT_EQ(E_OUTOFMEMORY, runCollection(dm::CollectionAttrs_hysteresis2_collection, "hysteresis2_collection"));
    // Nothing was appended, since the failure came before the first Add.
    EXPECT_EQ(json::array(), view(hart::ItemKindCollection, "hysteresis2_collection")["Members"]);
    // The fifth append fails: four members stay.
    long fifthAdd = 0;
    rt::faults().reset();
    rt::trace().clear();
    // Clean run used only to count the calls. It also leaves 24 members, which the failing run
    // must replace.
    ASSERT_EQ(S_OK, runCollection(dm::CollectionAttrs_hysteresis2_collection, "hysteresis2_collection"));
    // k + 1 is the 1-based position of the fifth Add since the clear, in the numbering failCall
    // takes. The counter lives in the loop header and restarts on each search.
    for (std::size_t k = 0, adds = 0; k < rt::trace().calls().size(); ++k)
        if (rt::trace().calls()[k].member == "Add" && ++adds == 5) fifthAdd = long(k) + 1;
    rt::faults().reset();
    // Only that one call fails. The run repeats the clean run's calls up to it because the
    // collection and faults are in the same state.
    rt::faults().failCall(fifthAdd, E_FAIL);
    EXPECT_EQ(E_FAIL, runCollection(dm::CollectionAttrs_hysteresis2_collection, "hysteresis2_collection"));
    auto kept = view(hart::ItemKindCollection, "hysteresis2_collection")["Members"];
    json expected = members(2);
    // The failing run starts its own new list, so only its first four members stay, in member
    // order, not the 24 from the clean run.
    expected.erase(expected.begin() + 4, expected.end());
    EXPECT_EQ(expected, kept);
}

}  // namespace
