// The device's unit relations, its menus and the collection helper: what each leaves on
// its item, the order of the calls where order is the behaviour, and the references that
// are resolved through dynamic_variables with their failure messages.
#include "operating_fixture.h"

namespace optest {
namespace {

// An item reference as the JSON view renders it: the name and the item kind number. In these tests
// 0 is a variable, 1 a command, 2 a menu and 4 a method.
json ref(const std::string& name, int kind) { return {{"name", name}, {"kind", kind}}; }
// Builds variable references (kind 0) in the order given.
json vars(std::initializer_list<const char*> names) {
    json a = json::array();
    for (auto n : names) a.push_back(ref(n, 0));
    return a;
}

// ---------------------------------------------------------------------------
// Unit relations
// ---------------------------------------------------------------------------

using Relations = OperatingTest;

// The nine limit variables of one block: the block name followed by each suffix, in this fixed
// order, which is the order the relations put them in.
json nineLimits(const std::string& block) {
    json a = json::array();
    for (const char* suffix : {"Lsl", "Usl", "MinSpan", "MinimumLTP", "MaximumLTP", "MinimumUTP", "MaximumUTP",
                               "LTP", "UTP"})
        a.push_back(ref(block + suffix, 0));
    return a;
}

// Each relation function is run twice. The view must still hold one unit variable and its members
// once, in order. The config relation lists four blocks of nine limits plus two upper values.
TEST_F(Relations, UnitVariableAndMembersInOrderOnceEachTime) {
    json config = json::array();
    for (const char* block : {"currentConcentration", "threshold1", "threshold2", "threshold3"})
        for (const auto& m : nineLimits(block)) config.push_back(m);
    config.push_back(ref("measuredUpperValue", 0));
    config.push_back(ref("valuedUpperValue", 0));
    struct Case {
        const char* name;
        Fn<hart::UnitRelationItem> fn;
        json expected;
    } cases[] = {
        {"concentrationConfigUnitsR", dm::UnitSpecifier_concentrationConfigUnitsR,
         {{"UnitVariable", ref("currentConcentrationUnits", 0)}, {"Members", config}}},
        {"concentrationDigitalUnitsR", dm::UnitSpecifier_concentrationDigitalUnitsR,
         {{"UnitVariable", ref("currentConcentrationUnits", 0)},
          {"Members", vars({"currentConcentrationValue", "threshold1Value", "threshold2Value", "threshold3Value",
                            "hysteresis1Value", "hysteresis2Value", "hysteresis3Value", "deadZoneV", "point20mAV",
                            "upperValueV"})}}},
        {"sensorTemperatureUnitsR", dm::UnitSpecifier_sensorTemperatureUnitsR,
         {{"UnitVariable", ref("sensorTemperatureUnits", 0)}, {"Members", vars({"sensorTemperatureValue"})}}},
        {"sensorTemperatureConfigUnitsR", dm::UnitSpecifier_sensorTemperatureConfigUnitsR,
         {{"UnitVariable", ref("sensorTemperatureConfigUnits", 0)}, {"Members", nineLimits("sensorTemperature")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The trace is cleared per case so callsOn sees only this relation's calls. calls[0] and
        // calls[1] come from its first run.
        rt::trace().clear();
        ASSERT_EQ(S_OK, runRelation(c.fn, c.name));
        ASSERT_EQ(S_OK, runRelation(c.fn, c.name));
        EXPECT_EQ(c.expected, view(hart::ItemKindUnitRelation, c.name));
        // The unit variable is put before the member list; nothing is looked up.
        auto calls = callsOn(std::string("UnitRelationItem[") + c.name + "]");
        ASSERT_GE(calls.size(), 2u);
        EXPECT_TRUE(calls[0].starts_with("putref_UnitVariable")) << calls[0];
        EXPECT_TRUE(calls[1].starts_with("putref_Members")) << calls[1];
        // The members are put as plain references, so no runtime variable lookup may happen.
        EXPECT_EQ(0u, rt::trace().count("GetVariable"));
    }
    // 4 blocks × 9 limits + 2 = 38.
    EXPECT_EQ(38u, view(hart::ItemKindUnitRelation, "concentrationConfigUnitsR")["Members"].size());
}

// ---------------------------------------------------------------------------
// Menus with fixed entries
// ---------------------------------------------------------------------------

constexpr int DV = 0, RO = 1;

// An entry: target and the qualifiers set True (by index).
json e(const std::string& name, int kind, std::vector<int> qualifiers = {}) {
    // An entry carries Qualifiers only when some are set, so menu and method entries have no such
    // key.
    json j{{"Item", ref(name, kind)}};
    if (!qualifiers.empty()) j["Qualifiers"] = qualifiers;
    return j;
}
// Entry kinds: variables 0 with qualifiers, menus 2, methods 4.
json v(const std::string& name, std::vector<int> qualifiers) { return e(name, 0, std::move(qualifiers)); }
json menu(const std::string& name) { return e(name, 2); }
json method(const std::string& name) { return e(name, 4); }

using Menus = OperatingTest;

TEST_F(Menus, FixedMenusListTheirEntriesOnceEachTime) {
    // The gas table is one method, gasTypeAscii, 8 × 4 gas strings and a closing method: 35
    // entries, as checked below.
    json gasTable = json::array({method("read_table_of_gases"), v("gasTypeAscii", {DV, RO})});
    for (int g = 1; g <= 8; ++g)
        for (int k = 1; k <= 4; ++k)
            gasTable.push_back(v("gasAscii_" + std::to_string(g) + "_" + std::to_string(k), {DV, RO}));
    gasTable.push_back(method("choose_gas_from_library"));

    // The label carries English and Russian text split by "|ru|". Thresholds 1 and 2 share
    // threshold12State.
    auto thresholdMenu = [](int n, const std::string& state) {
        auto t = std::to_string(n);
        return json{{"Label", "Threshold " + t + "|ru|Порог " + t},
                    {"Entries",
                     {v("threshold" + t + "Value", {DV}), v("hysteresis" + t + "Value", {DV}), v(state, {DV}),
                      method("show_threshold" + t + "_settings_pre"), method("show_threshold" + t + "_settings_post")}}};
    };
    struct Case {
        const char* name;
        Fn<hart::MenuItem> fn;
        json expected;
    } cases[] = {
        {"current_status_menu", dm::MenuAttrs_current_status_menu,
         {{"Label", "Status Description|ru|Описание статуса"},
          {"Entries",
           {v("currentStatusAll", {DV}), v("threshold1Value", {DV, RO}), v("threshold2Value", {DV, RO}),
            v("threshold3Value", {DV, RO}), v("device_specific_status_0", {DV}), v("device_specific_status_1", {DV})}}}},
        {"calibration_menu", dm::MenuAttrs_calibration_menu,
         {{"Label", "Calibration|ru|Калибровка"},
          {"Entries", {v("tag", {DV}), method("zero_trim"), menu("range_trim_menu"), menu("ao_trim_menu")}}}},
        {"range_trim_menu", dm::MenuAttrs_range_trim_menu,
         {{"Label", "Range Calibration"},
          {"Entries", {v("target_gas", {DV, RO}), v("main_gas", {DV, RO}), method("range_trim")}}}},
        {"threshold_parameter_menu", dm::MenuAttrs_threshold_parameter_menu,
         {{"Label", "Threshold Settings|ru|Настройки порогов"},
          {"Entries", {menu("threshold1_menu"), menu("threshold2_menu"), menu("threshold3_menu")}}}},
        {"threshold1_menu", dm::MenuAttrs_threshold1_menu, thresholdMenu(1, "threshold12State")},
        {"threshold2_menu", dm::MenuAttrs_threshold2_menu, thresholdMenu(2, "threshold12State")},
        {"threshold3_menu", dm::MenuAttrs_threshold3_menu, thresholdMenu(3, "threshold3State")},
        {"sensor_menu", dm::MenuAttrs_sensor_menu,
         {{"Label", "Sensor|ru|Сенсор"},
          {"Entries", {v("sensorState", {DV, RO}), v("SWrevisionAscii", {DV, RO}), v("connectionQuality", {DV, RO})}}}},
        {"ao_trim_menu", dm::MenuAttrs_ao_trim_menu,
         {{"Label", "Current Output Trim|ru|Калибровка токовой петли"},
          {"Entries", {method("calibrate4mA"), method("calibrate20mA"), method("set_current")}}}},
        {"hart_settings_menu", dm::MenuAttrs_hart_settings_menu,
         {{"Label", "HART Settings (read/write address from 1 to 8)|ru|Настройка HART (чтение/запись адреса от 1 до 8)"},
          {"Entries",
           {v("polling_address", {DV}), v("request_preambles", {DV}), v("response_preambles_H7", {DV, RO})}}}},
        {"units_setting_menu", dm::MenuAttrs_units_setting_menu,
         {{"Label", "Selection of available measurement units|ru|Выбор доступных единиц измерения"},
          {"Entries", {v("currentConcentrationUnits", {DV})}}}},
        {"dialog_service_menu", dm::MenuAttrs_dialog_service_menu,
         {{"Label", "Service Menu|ru|Сервисное меню"},
          {"Entries",
           {menu("hart_settings_menu"), v("deadZoneV", {DV}), v("valuedUpperValue", {DV}),
            v("measuredUpperValue", {DV}), v("point20mAV", {DV}), v("tag", {DV}), v("longTag", {DV}),
            v("descriptor", {DV}), v("message", {DV}), menu("threshold_parameter_menu"), menu("units_setting_menu"),
            v("final_assembly_number", {DV}), menu("gas_table"), method("remainingSensorResourceAnalysis"),
            method("device_reset_m"), method("reset_to_factory_settings"), menu("info_gas_channel")}}}},
        {"info_gas_channel", dm::MenuAttrs_info_gas_channel,
         {{"Label", "Info channel settings|ru|Настройка инф. канала"},
          {"Entries", {v("infoGasMode", {DV}), v("infoGasCoeffFloat", {DV}), v("infoGasAscii", {DV})}}}},
        {"gas_table", dm::MenuAttrs_gas_table, {{"Label", "Gas table"}, {"Entries", gasTable}}},
    };
    // Each menu function runs twice. The view must hold its entries once, so a second run replaces
    // rather than appends.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(S_OK, runMenu(c.fn, c.name));
        ASSERT_EQ(S_OK, runMenu(c.fn, c.name));
        EXPECT_EQ(c.expected, view(hart::ItemKindMenu, c.name));
    }
    // Fixed menus name their entries directly and look nothing up.
    EXPECT_EQ(0u, rt::trace().count("GetVariable"));
    EXPECT_EQ(35u, view(hart::ItemKindMenu, "gas_table")["Entries"].size());
    EXPECT_TRUE(reports().empty());
}

// The qualifiers in the order they are put, one string per entry ("" for none).
std::vector<std::string> qualifierOrder() {
    // Walks the trace. putref_Item opens an entry and resets its qualifiers. Each put_Qualifier
    // appends its name. Add closes the entry and records it, so an entry with no qualifier records
    // "".
    std::vector<std::string> out;
    std::string current;
    bool open = false;
    for (const auto& c : rt::trace().calls()) {
        // Only calls on menu entries and the entry list's Add matter, so other objects' calls in
        // the trace are skipped.
        if (c.kind != "MenuEntry" && !(c.kind == "MenuEntryList" && c.member == "Add")) continue;
        if (c.kind == "MenuEntry" && c.member == "putref_Item") {
            current.clear();
            open = true;
        } else if (c.member == "put_Qualifier") {
            // Qualifier index "0" is DV; any other index is written as RO. For example, RO put
            // before DV gives "RO,DV".
            current += (current.empty() ? "" : ",") + std::string(c.args[0] == "0" ? "DV" : "RO");
        } else if (c.member == "Add" && open) {
            out.push_back(current);
            open = false;
        }
    }
    return out;
}

// In the overview, entries 9, 15, 17, 18 and 20 put RO before DV. The last entry, sensor_menu,
// puts none. The array and collection are set up so entry 6 resolves.
TEST_F(Menus, QualifierOrderOfTheOverview) {
    // Element 0 of dynamic_variables names the collection whose SENSOR_SERIAL_NUMBER member is the
    // serial number variable.
    session->addArray("dynamic_variables", {{0, "currentConcentration_collection"}});
    session->addCollection("currentConcentration_collection",
                           {{"SENSOR_SERIAL_NUMBER", "currentConcentrationSerialNumber"}});
    session->addVariable("currentConcentrationSerialNumber");
    rt::trace().clear();
    ASSERT_EQ(S_OK, runMenu(dm::MenuAttrs_overview_menu, "overview_menu"));
    const std::string both = "DV,RO", readOnlyFirst = "RO,DV";
    EXPECT_EQ((std::vector<std::string>{both, both, both, both, both, both, both, both, readOnlyFirst, both, both,
                                        both, both, both, readOnlyFirst, both, readOnlyFirst, readOnlyFirst, both,
                                        readOnlyFirst, ""}),
              qualifierOrder());
    auto entries = view(hart::ItemKindMenu, "overview_menu")["Entries"];
    EXPECT_EQ("Overview (Read)|ru|Информация об устройстве", view(hart::ItemKindMenu, "overview_menu")["Label"]);
    json names = json::array();
    for (const auto& entry : entries) names.push_back(entry["Item"]);
    EXPECT_EQ((json{ref("modelTulo", 0), ref("private_label_distributor_H7", 0), ref("transmitter_revision", 0),
                    ref("software_revision", 0), ref("polling_address", 0),
                    ref("currentConcentrationSerialNumber", 0), ref("device_id", 0), ref("universal_revision", 0),
                    ref("sensorTypeASCII", 0), ref("tag", 0), ref("longTag", 0), ref("descriptor", 0),
                    ref("message", 0), ref("final_assembly_number", 0), ref("date", 0), ref("deadZoneV", 0),
                    ref("measuredUpperValue", 0), ref("valuedUpperValue", 0), ref("point20mAV", 0),
                    ref("operatingTime", 0), ref("sensor_menu", 2)}),
              names);
    EXPECT_TRUE(reports().empty());
}

// ---------------------------------------------------------------------------
// The root menus
// ---------------------------------------------------------------------------

class RootMenus : public Menus {
protected:
    // A fresh session holding only the two flag variables with the given values, so each case
    // starts without items from the last.
    void flags(const Variant& authorization, const Variant& calibrationMode) {
        newSession();
        session->addVariable("authorization", authorization);
        session->addVariable("calibrationMode", calibrationMode);
    }
    // The target names of a menu's entries, in order.
    json names(const std::string& menuName) {
        json out = json::array();
        auto menuView = view(hart::ItemKindMenu, menuName);
        for (const auto& entry : menuView["Entries"]) out.push_back(entry["Item"]["name"]);
        return out;
    }
};

// root_menu always has ten fixed entries, then each open branch (service before calibration), then
// the two login methods. Only the number 1 opens a branch: i4(2), i2(-1) and an empty Variant open
// none. Each menu runs twice, so entries must not pile up.
TEST_F(RootMenus, GuardedBranchesFollowTheLoginFlags) {
    const json first10 = {"currentConcentrationValue", "currentStatusAll", "device_specific_status_0",
                          "device_specific_status_1", "gasTypeAscii", "current_status_menu", "loop_current",
                          "sensorTemperatureValue", "sensorResource", "overview_menu"};
    const json logins = {"activate_service_menu", "activate_calibration_menu"};
    auto rootWith = [&](json middle) {
        json all = first10;
        for (auto& m : middle) all.push_back(m);
        for (auto& m : logins) all.push_back(m);
        return all;
    };
    struct Case {
        Variant authorization, calibrationMode;
        json deviceRoot, root;
    } cases[] = {
        {Variant::i4(1), Variant::i4(1), {"dialog_service_menu", "calibration_menu"},
         rootWith({"dialog_service_menu", "calibration_menu"})},
        {Variant::i4(1), Variant::i4(0), {"dialog_service_menu"}, rootWith({"dialog_service_menu"})},
        {Variant::i4(0), Variant::i4(1), {"calibration_menu"}, rootWith({"calibration_menu"})},
        {Variant::i4(0), Variant::i4(0), json::array(), rootWith(json::array())},
        // Only the value 1 opens a branch; a byte 1 is the same number.
        {Variant::i4(2), Variant::i2(-1), json::array(), rootWith(json::array())},
        {Variant::ui1(1), Variant(), {"dialog_service_menu"}, rootWith({"dialog_service_menu"})},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(rt::render(c.authorization) + " / " + rt::render(c.calibrationMode));
        flags(c.authorization, c.calibrationMode);
        ASSERT_EQ(S_OK, runMenu(dm::MenuAttrs_device_root_menu, "device_root_menu"));
        ASSERT_EQ(S_OK, runMenu(dm::MenuAttrs_device_root_menu, "device_root_menu"));
        ASSERT_EQ(S_OK, runMenu(dm::MenuAttrs_root_menu, "root_menu"));
        ASSERT_EQ(S_OK, runMenu(dm::MenuAttrs_root_menu, "root_menu"));
        EXPECT_EQ(c.deviceRoot, names("device_root_menu"));
        EXPECT_EQ(c.root, names("root_menu"));
        EXPECT_EQ("Device Settings|ru|Параметры устройства", view(hart::ItemKindMenu, "device_root_menu")["Label"]);
    }
    auto root = view(hart::ItemKindMenu, "root_menu");
    EXPECT_EQ("User Menu|ru|Пользовательское меню", root["Label"]);
    // The loop's last case (ui1(1), empty) leaves root_menu with only the service branch. This
    // checks that entry list in full, qualifiers included.
    EXPECT_EQ((json{v("currentConcentrationValue", {DV}), v("currentStatusAll", {DV}),
                    v("device_specific_status_0", {DV}), v("device_specific_status_1", {DV}),
                    v("gasTypeAscii", {DV, RO}), menu("current_status_menu"), v("loop_current", {DV, RO}),
                    v("sensorTemperatureValue", {DV}), v("sensorResource", {DV, RO}), menu("overview_menu"),
                    menu("dialog_service_menu"), method("activate_service_menu"),
                    method("activate_calibration_menu")}),
              root["Entries"]);
}

// Both flags are looked up after the tenth Add and before the branch and login entries. The two
// Adds that follow are the login methods, since both flags are 0.
TEST_F(RootMenus, FlagsAreReadAtTheirPlaceAndAMissingFlagFails) {
    // Each flag is looked up anew at its entry's place: authorization after entry 10.
    flags(Variant::i4(0), Variant::i4(0));
    rt::trace().clear();
    ASSERT_EQ(S_OK, runMenu(dm::MenuAttrs_root_menu, "root_menu"));
    std::vector<std::string> order;
    for (const auto& c : rt::trace().calls())
        if (c.member == "GetVariable" || (c.kind == "MenuEntryList" && c.member == "Add"))
            order.push_back(c.member == "Add" ? "Add" : c.args[0]);
    std::vector<std::string> expected(10, "Add");
    expected.push_back("ItemRef[authorization:0]");
    expected.push_back("ItemRef[calibrationMode:0]");
    expected.push_back("Add");
    expected.push_back("Add");
    EXPECT_EQ(expected, order);

    // Without authorization: root_menu keeps its first ten entries, device_root_menu none.
    newSession();
    session->addVariable("calibrationMode", Variant::i4(1));
    EXPECT_TRUE(FAILED(runMenu(dm::MenuAttrs_root_menu, "root_menu")));
    EXPECT_EQ(10u, view(hart::ItemKindMenu, "root_menu")["Entries"].size());
    EXPECT_TRUE(FAILED(runMenu(dm::MenuAttrs_device_root_menu, "device_root_menu")));
    EXPECT_EQ(json::array(), view(hart::ItemKindMenu, "device_root_menu")["Entries"]);
}

// ---------------------------------------------------------------------------
// Element 0 of dynamic_variables, member SENSOR_SERIAL_NUMBER: overview entry 6 and helper
// ---------------------------------------------------------------------------

class SerialNumberReference : public OperatingTest {
protected:
    // Entry 6 of the overview is index 5.
    json overviewEntry6() { return view(hart::ItemKindMenu, "overview_menu")["Entries"][5]; }
    json helperMember() {
        auto members = view(hart::ItemKindCollection, "helper")["Members"];
        // The helper collection always has exactly one member.
        EXPECT_EQ(1u, members.size());
        return members[0];
    }
};

// A missing element 0 reports "Nothing" twice in the menu and twice in the helper. A missing
// member reports it once each. A command is refused by the menu with the kinds message but put by
// the helper as kind 1. A method is put by both without a report. Menu messages sit at 5845,32 and
// helper messages at 5518,48.
TEST_F(SerialNumberReference, ResolvedOrReportedInBothItems) {
    const std::string nothing = "reference evaluates to Nothing";
    const std::string kinds = "reference must evaluate to variables, menus, edit displays, or methods ";
    const json serial = ref("currentConcentrationSerialNumber", 0);
    struct Case {
        const char* what;
        std::vector<rt::Session::Element> elements;
        std::vector<rt::Session::Member> members;
        json menuItem, helperItem;  // "unput" when not put
        std::vector<std::string> menuReports, helperReports;
    } cases[] = {
        {"resolved", {{0, "currentConcentration_collection"}},
         {{"SENSOR_SERIAL_NUMBER", "currentConcentrationSerialNumber"}}, serial, serial, {}, {}},
        {"no element 0", {{3, "currentConcentration_collection"}}, {}, nullptr, "unput",
         {deviceMessage(5845, 32, nothing), deviceMessage(5845, 32, nothing)},
         {deviceMessage(5518, 48, nothing), deviceMessage(5518, 48, nothing)}},
        {"no member", {{0, "currentConcentration_collection"}}, {{"DIGITAL_VALUE", "x"}}, nullptr, "unput",
         {deviceMessage(5845, 32, nothing)}, {deviceMessage(5518, 48, nothing)}},
        {"member is a command", {{0, "currentConcentration_collection"}},
         {{"SENSOR_SERIAL_NUMBER", "read_pv", hart::ItemKindCommand}}, nullptr, ref("read_pv", 1),
         {deviceMessage(5845, 32, kinds)}, {}},
        {"member is a method", {{0, "currentConcentration_collection"}},
         {{"SENSOR_SERIAL_NUMBER", "loop_test", hart::ItemKindMethod}}, ref("loop_test", 4), ref("loop_test", 4),
         {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        newSession();
        session->addArray("dynamic_variables", c.elements);
        session->addCollection("currentConcentration_collection", c.members);
        session->addVariable("currentConcentrationSerialNumber");
        // The command and method are always added so the cases whose member names them have a
        // target.
        session->addCommand("read_pv");
        session->addMethod("loop_test");

        ASSERT_EQ(S_OK, runMenu(dm::MenuAttrs_overview_menu, "overview_menu"));
        // The overview keeps all 21 entries even when entry 6 fails. That entry then has a null
        // item but still DV and RO.
        EXPECT_EQ(21u, view(hart::ItemKindMenu, "overview_menu")["Entries"].size());
        EXPECT_EQ((json{{"Item", c.menuItem}, {"Qualifiers", {DV, RO}}}), overviewEntry6());
        EXPECT_EQ(c.menuReports, reports());

        // The number of reports before the helper runs, so the helper's own messages can be sliced
        // off the end.
        auto before = session->diagnostics().size();
        ASSERT_EQ(S_OK, runCollection(dm::CollectionAttrs_helper, "helper"));
        json member{{"Name", "SENSOR_SN"}, {"Description", "Device SN|ru|SN сенсора"}, {"Help", ""}};
        if (c.helperItem != "unput") member["Item"] = c.helperItem;
        EXPECT_EQ(member, helperMember());
        auto all = reports();
        std::vector<std::string> helperReports(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(c.helperReports, helperReports);
        // The helper collection never gets a Label.
        EXPECT_FALSE(view(hart::ItemKindCollection, "helper").contains("Label"));
    }
}

// Per run, the help is put only after the member is added to the list. Two runs still leave a
// single member.
TEST_F(SerialNumberReference, HelperPutsItsHelpAfterTheMemberIsAdded) {
    session->addArray("dynamic_variables", {{0, "currentConcentration_collection"}});
    session->addCollection("currentConcentration_collection",
                           {{"SENSOR_SERIAL_NUMBER", "currentConcentrationSerialNumber"}});
    session->addVariable("currentConcentrationSerialNumber");
    rt::trace().clear();
    ASSERT_EQ(S_OK, runCollection(dm::CollectionAttrs_helper, "helper"));
    ASSERT_EQ(S_OK, runCollection(dm::CollectionAttrs_helper, "helper"));
    std::vector<std::string> steps;
    for (const auto& c : rt::trace().calls())
        if (c.kind == "CollectionMember" || c.kind == "CollectionMemberList" || c.member == "GetArray")
            steps.push_back(c.member);
    const std::vector<std::string> once = {"put_Name", "GetArray", "putref_Item", "put_Description", "Add", "put_Help"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(twice, steps);
    EXPECT_EQ(1u, view(hart::ItemKindCollection, "helper")["Members"].size());
}

// With no dynamic_variables array, the overview fails after its first five entries and the helper
// fails too. Neither leaves a device message.
TEST_F(SerialNumberReference, WithoutTheArrayBothItemsFail) {
    EXPECT_TRUE(FAILED(runMenu(dm::MenuAttrs_overview_menu, "overview_menu")));
    EXPECT_EQ(5u, view(hart::ItemKindMenu, "overview_menu")["Entries"].size());
    EXPECT_TRUE(FAILED(runCollection(dm::CollectionAttrs_helper, "helper")));
    EXPECT_TRUE(reports().empty());
}

}  // namespace
}  // namespace optest
