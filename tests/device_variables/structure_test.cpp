// The reference arrays, the collections, the upload menu and the PV unit relation.
#include "core/device_variable_members.h"
#include "devvar_fixture.h"

namespace dvtest {
namespace {

using rt::Session;

// A null json marks a case whose expected element has no "Item" key at all; the loop below adds
// "Item" only when the case's value is not null, so what is compared is the key's absence, not a
// null value.
const json NoItem = nullptr;

// Builds the name-and-kind object that views use for each item reference, with the kind passed
// through as given; for example ref("tag", 0) gives {"name": "tag", "kind": 0}.
json ref(const std::string& name, int kind) { return {{"name", name}, {"kind", kind}}; }

// Expected help of transmitter_variables, compared as one whole string against the view, so every
// language section and separator must match exactly.
constexpr const char* TextT =
    "Field Device Variable- Digital measurement that changes with respect to time without user intervention."
    "|fr|Variable d'instrument- Mesure num?rique qui varie dans le temps sans intervention de l'utilisateur."
    "|de|Feldger?te Variable- digitaler Me?wert der ohne Zutun des Bedieners zeitweise seinen Wert ?ndern kann."
    "|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
    "eikyousaremasenn.";
// Expected help of dynamic_variables, compared whole in every case of the dynamic-variables test,
// whichever item element 0 turns out to name.
constexpr const char* TextD =
    "Dynamic Variable- Digital measurement that changes with respect to time without user intervention."
    "|fr|Variable dynamique- Mesure num?rique qui varie dans le temps sans intervention de l'utilisateur."
    "|de|Dynamische Variable- digitaler Me?wert der ohne Zutun des Bedieners zeitweise seinen Wert ?ndern kann."
    "|kt|dainamiltuku bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
    "eikyousaremasenn.";

using Structure = DeviceVariablesTest;

// ---------------------------------------------------------------------------
// Arrays
// ---------------------------------------------------------------------------

TEST_F(Structure, TransmitterAndTrimArraysListTheirElementsOnceEachTime) {
    // Each array is described twice; the expectations below hold only if the second description
    // rebuilds the element list instead of appending to it, so each element still appears once.
    for (int pass = 0; pass < 2; ++pass) {
        // ASSERT rather than EXPECT: a failing description ends the test here, so the view checks
        // never run against a half-built array.
        ASSERT_EQ(S_OK, runArray(dm::ArrayAttrs_transmitter_variables, "transmitter_variables"));
        ASSERT_EQ(S_OK, runArray(dm::ArrayAttrs_trimDeviceVariables, "trimDeviceVariables"));
    }
    // Only indices 0 and 3 are listed; the gap stays as it is, with no empty elements for 1 and 2,
    // and only element 0 carries a description.
    EXPECT_EQ(view(hart::ItemKindReferenceArray, "transmitter_variables"),
              (json{{"Help", TextT},
                    {"Elements",
                     {{{"Index", 0}, {"Item", ref("currentConcentration_collection", 9)}, {"Description", "PV"}, {"Help", ""}},
                      {{"Index", 3}, {"Item", ref("sensorTemperature_collection", 9)}, {"Description", ""}, {"Help", ""}}}}}));
    // No help of its own.
    EXPECT_EQ(view(hart::ItemKindReferenceArray, "trimDeviceVariables"),
              (json{{"Elements",
                     {{{"Index", 0}, {"Item", ref("currentConcentration_collection", 9)}, {"Description", ""}, {"Help", ""}}}}}));
    // Neither array may emit any report on either pass.
    EXPECT_TRUE(reports().empty());
}

// Each case starts from a fresh session, so the array, collections and reports of one case cannot
// leak into the next.
TEST_F(Structure, DynamicVariablesTakesElementZeroOfTransmitterVariables) {
    // The description every dynamic_variables element is expected to carry, whether or not element
    // 0 resolves to an item.
    const json textP = "PV|fr|VP|de|PV|kt|.b.PV.e.";
    // One case: what transmitter_variables holds, the item element 0 of dynamic_variables should
    // name (NoItem when none), and the exact reports expected afterwards.
    struct Case {
        const char* what;
        std::vector<Session::Element> transmitter;
        json item;
        std::vector<std::string> reports;
    } cases[] = {
        {"element 0 present", {{0, "currentConcentration_collection"}, {3, "sensorTemperature_collection"}},
         ref("currentConcentration_collection", 9), {}},
        {"element 0 names another item", {{0, "other_collection"}}, ref("other_collection", 9), {}},
        {"no element 0", {{3, "sensorTemperature_collection"}}, NoItem,
         {message(383, 32, "reference evaluates to Nothing")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session replaces the fixture's one; kernel and cm are reassigned right after, so
        // they come from this session and not from the one just dropped.
        session = std::make_unique<Session>();
        kernel = session->kernel();
        cm = session->componentModel();
        // Only transmitter_variables differs between cases; all three collections are registered
        // every time, so "other_collection" resolves, and the last case fails only because index 0
        // is absent.
        session->addArray("transmitter_variables", c.transmitter);
        session->addCollection("currentConcentration_collection", {});
        session->addCollection("other_collection", {});
        session->addCollection("sensorTemperature_collection", {});
        // The run returns S_OK even in the case without element 0; the unresolved reference shows
        // up as a report and as an element without "Item", not as a failed call.
        ASSERT_EQ(S_OK, runArray(dm::ArrayAttrs_dynamic_variables, "dynamic_variables"));
        // The expected element always keeps Index 0, Description and Help; only Item depends on
        // the case. For example, the "no element 0" case expects {"Index": 0, "Description":
        // textP, "Help": ""}.
        json element{{"Index", 0}};
        if (!c.item.is_null()) element["Item"] = c.item;
        element["Description"] = textP;
        element["Help"] = "";
        EXPECT_EQ(view(hart::ItemKindReferenceArray, "dynamic_variables"),
                  (json{{"Help", TextD}, {"Elements", {element}}}));
        // Compared as an exact list, so the "no element 0" case must produce exactly one report
        // from its single description.
        EXPECT_EQ(reports(), c.reports);
    }
}

// With transmitter_variables not registered at all, the run itself fails, and, unlike a missing
// element 0, nothing is reported.
TEST_F(Structure, DynamicVariablesWithoutTransmitterVariablesFailsAndReportsNothing) {
    EXPECT_TRUE(FAILED(runArray(dm::ArrayAttrs_dynamic_variables, "dynamic_variables")));
    EXPECT_TRUE(reports().empty());
}

// ---------------------------------------------------------------------------
// Standard member texts and collections
// ---------------------------------------------------------------------------

TEST(StandardMemberTexts, CoverTheVocabularyAsItIsShared) {
    using dm::StandardMemberDescription, dm::StandardMemberHelp;
    // Each of the first 30 member names must have both a standard description and a standard help,
    // even when that text is empty.
    for (std::size_t k = 0; k < 30; ++k) {
        SCOPED_TRACE(rt::utf8(dm::DeviceVariableMemberName[k]));
        EXPECT_TRUE(StandardMemberDescription(dm::DeviceVariableMemberName[k]).has_value());
        EXPECT_TRUE(StandardMemberHelp(dm::DeviceVariableMemberName[k]).has_value());
    }
    // A text that is present but empty: has_value is true and the value is "", which is not the
    // same as the absent texts checked below.
    EXPECT_EQ(u"", *StandardMemberDescription(u"DIGITAL_VALUE"));
    EXPECT_EQ(u"", *StandardMemberHelp(u"SIMULATED"));
    EXPECT_EQ(u"", *StandardMemberHelp(u"UPDATE_TIME_PERIOD"));
    // Both unit members share one help text.
    EXPECT_EQ(*StandardMemberHelp(u"DIGITAL_UNITS"), *StandardMemberHelp(u"CONFIG_UNITS"));
    // CONFIG_UNITS has a help but no description, and PROPERTIES has neither, so neither name can
    // be among the 30 checked in the loop above.
    EXPECT_FALSE(StandardMemberDescription(u"CONFIG_UNITS"));
    EXPECT_FALSE(StandardMemberDescription(u"PROPERTIES"));
    EXPECT_FALSE(StandardMemberHelp(u"PROPERTIES"));
    EXPECT_FALSE(StandardMemberHelp(u"digital_value"));  // names are exact
    EXPECT_EQ(u"Snsr s/n|fr|N\u00B0 s?rie capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.",
              *StandardMemberDescription(u"SENSOR_SERIAL_NUMBER"));
    // The serial number help has no "|kt|" section and ends in the German text, so the German
    // section is its last one.
    auto serialHelp = *StandardMemberHelp(u"SENSOR_SERIAL_NUMBER");
    EXPECT_EQ(std::u16string_view::npos, serialHelp.find(u"|kt|"));
    EXPECT_TRUE(serialHelp.ends_with(u"haupts?chlich erlangt wird."));
    // A help with a single language and no "|" sections at all.
    EXPECT_EQ(u"Minimum Trim Differential- The minimum acceptable difference between the upper and lower trim points.",
              *StandardMemberHelp(u"MINIMUM_TRIM_DIFFERENTIAL"));
}

// Members as (name, variable, description); `help` is the standard help unless given.
struct MemberRow {
    // name is a member name, variable is the variable its Item refers to, and description is the
    // member's expected description text.
    std::string name, variable, description;
    // When set, this replaces the standard help. Rows for PROPERTIES must set it, because
    // PROPERTIES has no standard help and value() on an empty optional throws
    // std::bad_optional_access.
    std::optional<std::string> help = std::nullopt;
};

// Builds the expected "Members" array in row order, with every Item as ref(variable, 0) and each
// help taken from the row or else from the standard help of the member name.
json members(const std::vector<MemberRow>& rows) {
    json a = json::array();
    for (const auto& r : rows) {
        // Looked up for every row, but dereferenced only when the row gives no help, since the
        // conditional evaluates only the branch it picks.
        auto standard = dm::StandardMemberHelp(rt::u16(r.name));
        a.push_back({{"Name", r.name},
                     {"Item", ref(r.variable, 0)},
                     {"Description", r.description},
                     {"Help", r.help ? *r.help : rt::utf8(standard.value())}});
    }
    return a;
}

TEST_F(Structure, DeviceVariableZeroHasTheThirtyTemplateMembers) {
    // Run twice; members(rows) below has one entry per name, so the second description must not
    // add a second set of members.
    ASSERT_EQ(S_OK, runCollection(dm::CollectionAttrs_device_variable_0, "device_variable_0"));
    ASSERT_EQ(S_OK, runCollection(dm::CollectionAttrs_device_variable_0, "device_variable_0"));
    // Targets follow the order of DeviceVariableMemberName. "Units_var0" appears at indices 1, 17
    // and 21, so three members point at one variable, and "loop_current" is the one target without
    // the _var0 ending.
    const char* targets[30] = {"Value_var0", "Units_var0", "PDQ_var0", "LS_var0", "Status_var0",
                               "Classification_var0", "Family_var0", "USL_var0", "LSL_var0", "MinimumSpan_var0",
                               "DampingValue_var0", "Simulated_var0", "UpdatePeriod_int_var0", "loop_current",
                               "percentRange_var0", "upperRange_value_var0", "lowerRange_value_var0", "Units_var0",
                               "alarm_select_code_var0", "transfer_function_var0", "SerialNumber_var0",
                               "Units_var0", "LowerTrimPoint_var0", "UpperTrimPoint_var0", "TrimSupport_var0",
                               "MinimumLTP_var0", "MaximumLTP_var0", "MinimumUTP_var0", "MaximumUTP_var0",
                               "MinimumTrimDiff_var0"};
    std::vector<MemberRow> rows;
    // Dereferencing the standard description is sound for these 30 names, because the vocabulary
    // test requires each of them to have one.
    for (int k = 0; k < 30; ++k) {
        auto name = rt::utf8(dm::DeviceVariableMemberName[k]);
        rows.push_back({name, targets[k], rt::utf8(*dm::StandardMemberDescription(dm::DeviceVariableMemberName[k]))});
    }
    auto v = view(hart::ItemKindCollection, "device_variable_0");
    // Unlike the two block collections, this collection carries a label.
    EXPECT_EQ("Uncorrected flow rate", v["Label"]);
    EXPECT_EQ(members(rows), v["Members"]);
    // Spot checks of the standard texts that are empty: member 0's description and the helps of
    // members 11 and 12 are taken over as "", not replaced by some default.
    EXPECT_EQ("", v["Members"][0]["Description"]);
    // Member 1's description keeps all of its language sections.
    EXPECT_EQ("Unit|fr|Unit? phys|de|Phys.Einheit|kt|tanni", v["Members"][1]["Description"]);
    EXPECT_EQ("", v["Members"][11]["Help"]);
    EXPECT_EQ("", v["Members"][12]["Help"]);
}

// Expected members of currentConcentration_collection, 24 rows in view order. DIGITAL_UNITS and
// TRIM_POINT_UNITS name the same variable, as do MINIMUM_SPAN and MINIMUM_TRIM_DIFFERENTIAL, and
// ANALOG_VALUE names loop_current. PROPERTIES is given the help " " because it has no standard
// help.
const std::vector<MemberRow> ConcentrationMembers = {
    {"DIGITAL_VALUE", "currentConcentrationValue", ""},
    {"DIGITAL_UNITS", "currentConcentrationUnits", "Units temp"},
    {"DATA_QUALITY", "currentConcentrationDataQuality", "PDQ"},
    {"LIMIT_STATUS", "currentConcentrationLimitStatus", "Limit_Status_temp"},
    {"DEVICE_FAMILY_STATUS", "currentConcentrationFamilyStatus", "Family_Status_temp"},
    {"CLASSIFICATION", "currentConcentrationClassification", "Classification_temp"},
    {"LOWER_SENSOR_LIMIT", "currentConcentrationLsl", "LSL|fr|MinG|de|Unt.Me?b.grenze|kt|.b.LSL.e."},
    {"UPPER_SENSOR_LIMIT", "currentConcentrationUsl", "USL|fr|MaxG|de|Ob.Me?b.grenze|kt|.b.USL.e."},
    {"MINIMUM_SPAN", "currentConcentrationMinSpan", "Min span|fr|EMR mini|de|Min.Me?spanne|kt|saisyou supann"},
    {"DAMPING_VALUE", "currentConcentrationDamping", "Damp|fr|Amort|de|D?mpfung|kt|dannpinngu"},
    {"CONFIG_UNITS", "currentConcentrationConfigUnits", "Units temp"},
    {"SENSOR_SERIAL_NUMBER", "currentConcentrationSerialNumber",
     "Snsr s/n|fr|N\u00B0 s?rie capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
    {"PROPERTIES", "currentConcentrationProperties", "Properties", " "},
    {"DEVICE_FAMILY", "currentConcentrationFamily", "Device family"},
    {"TRIM_POINT_SUPPORT", "currentConcentrationTrimPointsSupported", "Trim support"},
    {"TRIM_POINT_UNITS", "currentConcentrationUnits", "Trim unit|fr|Unit? ajustage|de|Abgleicheinheit|kt|torimu tanni"},
    {"MINIMUM_LOWER_TRIM_POINT", "currentConcentrationMinimumLTP", "Min lower trim"},
    {"MAXIMUM_LOWER_TRIM_POINT", "currentConcentrationMaximumLTP", "Max lower trim"},
    {"MINIMUM_UPPER_TRIM_POINT", "currentConcentrationMinimumUTP", "Min upper trim"},
    {"MAXIMUM_UPPER_TRIM_POINT", "currentConcentrationMaximumUTP", "Max upper trim"},
    {"MINIMUM_TRIM_DIFFERENTIAL", "currentConcentrationMinSpan", "Min trim diff"},
    {"LOWER_TRIM_POINT", "currentConcentrationLTP", "Lower trim"},
    {"UPPER_TRIM_POINT", "currentConcentrationUTP", "Upper trim"},
    {"ANALOG_VALUE", "loop_current", "AO1|fr|SA1|de|AA1|kt|.b.AO1.e."},
};

// Expected members of sensorTemperature_collection: the same 23 names as the concentration block
// minus ANALOG_VALUE. Bracketed descriptions such as "[Minimum_Span]" are expected as literal
// text.
const std::vector<MemberRow> TemperatureMembers = {
    {"DIGITAL_VALUE", "sensorTemperatureValue", ""},
    {"DIGITAL_UNITS", "sensorTemperatureUnits", "Units_temp"},
    {"DATA_QUALITY", "sensorTemperatureDataQuality", "[Process_Data_Quality]"},
    {"LIMIT_STATUS", "sensorTemperatureLimitStatus", "Limit_Status_temp"},
    {"DEVICE_FAMILY_STATUS", "sensorTemperatureFamilyStatus", "Family_Status_temp"},
    {"CLASSIFICATION", "sensorTemperatureClassification", "Classification_temp"},
    {"LOWER_SENSOR_LIMIT", "sensorTemperatureLsl", "[lower_sensor_limit]"},
    {"UPPER_SENSOR_LIMIT", "sensorTemperatureUsl", "[upper_sensor_limit]"},
    {"MINIMUM_SPAN", "sensorTemperatureMinSpan", "[Minimum_Span]"},
    {"DAMPING_VALUE", "sensorTemperatureDamping", "[Damping_Value]"},
    {"CONFIG_UNITS", "sensorTemperatureConfigUnits", "Units_temp"},
    {"SENSOR_SERIAL_NUMBER", "sensorTemperatureSerialNumber", "[Sensor_Serial_Number]"},
    {"PROPERTIES", "sensorTemperatureProperties", "[Properties]", "[variable_properties_help]"},
    {"DEVICE_FAMILY", "sensorTemperatureFamily", "[Device_Family]"},
    {"TRIM_POINT_SUPPORT", "sensorTemperatureTrimPointsSupported", "Trim support"},
    {"TRIM_POINT_UNITS", "sensorTemperatureUnits", "Trim unit|fr|Unit? ajustage|de|Abgleicheinheit|kt|torimu tanni"},
    {"MINIMUM_LOWER_TRIM_POINT", "sensorTemperatureMinimumLTP", "Min lower trim"},
    {"MAXIMUM_LOWER_TRIM_POINT", "sensorTemperatureMaximumLTP", "Max lower trim"},
    {"MINIMUM_UPPER_TRIM_POINT", "sensorTemperatureMinimumUTP", "Min upper trim"},
    {"MAXIMUM_UPPER_TRIM_POINT", "sensorTemperatureMaximumUTP", "Max upper trim"},
    {"MINIMUM_TRIM_DIFFERENTIAL", "sensorTemperatureMinSpan", "Min trim diff"},
    {"LOWER_TRIM_POINT", "sensorTemperatureLTP", "Lower trim"},
    {"UPPER_TRIM_POINT", "sensorTemperatureUTP", "Upper trim"},
};

TEST_F(Structure, BlockCollectionsNameTheirVariablesWithoutALabel) {
    // Two passes over both collections; the exact comparisons below fail if a second description
    // appends members.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(S_OK, runCollection(dm::CollectionAttrs_currentConcentration_collection,
                                      "currentConcentration_collection"));
        ASSERT_EQ(S_OK, runCollection(dm::CollectionAttrs_sensorTemperature_collection, "sensorTemperature_collection"));
    }
    // The expected object holds only "Members", so the view must carry no "Label" key at all.
    EXPECT_EQ(view(hart::ItemKindCollection, "currentConcentration_collection"),
              (json{{"Members", members(ConcentrationMembers)}}));
    EXPECT_EQ(view(hart::ItemKindCollection, "sensorTemperature_collection"),
              (json{{"Members", members(TemperatureMembers)}}));
}

// ---------------------------------------------------------------------------
// Menu
// ---------------------------------------------------------------------------

TEST_F(Structure, UploadMenuNamesFiveVariablesWithoutLookingThemUp) {
    // None of the five is registered; two descriptions leave five entries.
    ASSERT_EQ(S_OK, runMenu(dm::MenuAttrs_upload_variables, "upload_variables"));
    // A second description of the same menu; the expected entries below are still five.
    ASSERT_EQ(S_OK, runMenu(dm::MenuAttrs_upload_variables, "upload_variables"));
    json entries = json::array();
    // Each entry carries only an Item of kind 0, with no label or other attribute.
    for (const char* name : {"final_assembly_number", "tag", "descriptor", "message", "date"})
        entries.push_back({{"Item", ref(name, 0)}});
    EXPECT_EQ(view(hart::ItemKindMenu, "upload_variables"), (json{{"Label", "write variables"}, {"Entries", entries}}));
    // The trace is not cleared in this test, so a count of zero GetVariable calls over both runs
    // shows the entries are built from the names alone. That is why variables that are not
    // registered still appear.
    EXPECT_EQ(0u, rt::trace().count("GetVariable"));
}

// ---------------------------------------------------------------------------
// PV unit relation
// ---------------------------------------------------------------------------

struct RelationCase {
    // Shown in the trace to name the failing case.
    const char* what;
    // Whether dynamic_variables gets an element 0 pointing at currentConcentration_collection.
    bool withElement = true;
    // The members handed to currentConcentration_collection for this case.
    std::vector<Session::Member> members;
    json unit;                          // null: not put
    std::vector<std::string> list;      // member variables, in order
    // The reports expected from one description; the test doubles them for its two runs.
    std::vector<std::string> reports;
};

// DIGITAL_UNITS supplies the unit; the other four, in this order, are the variables expected in
// the relation's member list when all of them resolve.
const std::vector<Session::Member> AllMembers = {
    {"DIGITAL_UNITS", "currentConcentrationUnits"},  {"DIGITAL_VALUE", "currentConcentrationValue"},
    {"UPPER_SENSOR_LIMIT", "currentConcentrationUsl"}, {"LOWER_SENSOR_LIMIT", "currentConcentrationLsl"},
    {"MINIMUM_SPAN", "currentConcentrationMinSpan"},
};

// Copies AllMembers in order, leaving out every member with that name; a name that is not there
// gives a full copy.
std::vector<Session::Member> without(const std::string& name) {
    std::vector<Session::Member> out;
    for (const auto& m : AllMembers)
        if (m.name != name) out.push_back(m);
    return out;
}
// Removes the member and appends it again with the new item and kind, so the replaced member moves
// to the end of the list.
std::vector<Session::Member> replaced(const std::string& name, const std::string& item, std::int32_t kind) {
    auto out = without(name);
    out.push_back({name, item, kind});
    return out;
}

TEST_F(Structure, PvUnitRelationResolvesThroughDynamicVariables) {
    // The two report texts: one for a reference that resolves to no item, one for a reference that
    // resolves to something other than variables.
    const std::string nothing = "reference evaluates to Nothing", notVariables = "reference must evaluate to variables";
    const std::vector<std::string> all = {"currentConcentrationValue", "currentConcentrationUsl",
                                          "currentConcentrationLsl", "currentConcentrationMinSpan"};
    // "no element 0" gives ten reports per description, two for each first argument from 979 to
    // 983, and an empty list. A member that is missing or names a menu is dropped from the list
    // with one report. A DIGITAL_UNITS problem keeps the list whole but leaves the unit at its
    // earlier value.
    const RelationCase cases[] = {
        {"all members", true, AllMembers, ref("currentConcentrationUnits", 0), all, {}},
        {"no element 0", false, AllMembers, nullptr, {},
         {message(979, 27, nothing), message(979, 27, nothing), message(980, 27, nothing), message(980, 27, nothing),
          message(981, 27, nothing), message(981, 27, nothing), message(982, 27, nothing), message(982, 27, nothing),
          message(983, 27, nothing), message(983, 27, nothing)}},
        {"no MINIMUM_SPAN", true, without("MINIMUM_SPAN"), ref("currentConcentrationUnits", 0),
         {all[0], all[1], all[2]}, {message(983, 27, nothing)}},
        {"UPPER_SENSOR_LIMIT names a menu", true, replaced("UPPER_SENSOR_LIMIT", "some_menu", hart::ItemKindMenu),
         ref("currentConcentrationUnits", 0), {all[0], all[2], all[3]}, {message(981, 27, notVariables)}},
        {"no DIGITAL_UNITS", true, without("DIGITAL_UNITS"), nullptr, all, {message(979, 27, nothing)}},
        {"DIGITAL_UNITS names a collection", true,
         replaced("DIGITAL_UNITS", "currentConcentration_collection", hart::ItemKindCollection), nullptr, all,
         {message(979, 27, notVariables)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session = std::make_unique<Session>();
        kernel = session->kernel();
        cm = session->componentModel();
        // Every member variable is registered even when a case drops it from the collection, so a
        // missing member can come only from the collection.
        for (const auto& m : AllMembers) session->addVariable(m.item);
        // Registered so that the replaced UPPER_SENSOR_LIMIT refers to an existing menu and yields
        // the "must evaluate to variables" report rather than "Nothing".
        session->addMenu("some_menu");
        session->addCollection("currentConcentration_collection", c.members);
        // Without element 0 the array is still registered, just empty. The last test differs:
        // there dynamic_variables is not registered at all.
        session->addArray("dynamic_variables", c.withElement ? std::vector<Session::Element>{{0, "currentConcentration_collection"}}
                                                             : std::vector<Session::Element>{});
        // The relation keeps the unit variable it held when the unit does not resolve.
        auto relation = session->addUnitRelation("pvUnitRelation");
        // A unit set before the run; cases with a null expected unit check that it is still
        // "earlierUnits" afterwards.
        relation->unitVariable = rt::MakeRef(u"earlierUnits", 0);
        // Two descriptions of the same relation; the member list must still hold each variable
        // once.
        ASSERT_EQ(S_OK, runRelation(dm::UnitSpecifier_pvUnitRelation, "pvUnitRelation"));
        ASSERT_EQ(S_OK, runRelation(dm::UnitSpecifier_pvUnitRelation, "pvUnitRelation"));
        json list = json::array();
        for (const auto& m : c.list) list.push_back(ref(m, 0));
        auto v = view(hart::ItemKindUnitRelation, "pvUnitRelation");
        // A null unit in the case means the earlier unit is expected to survive. For example, the
        // "no DIGITAL_UNITS" case expects ref("earlierUnits", 0).
        EXPECT_EQ(c.unit.is_null() ? ref("earlierUnits", 0) : c.unit, v["UnitVariable"]);
        EXPECT_EQ(list, v["Members"]);
        // The case lists one run's reports; appending a copy gives the expected sequence for both
        // runs in run order, so a single 983 message becomes two.
        auto expected = c.reports;
        expected.insert(expected.end(), c.reports.begin(), c.reports.end());  // two descriptions
        EXPECT_EQ(expected, reports());
    }
}

// With dynamic_variables not registered the run fails and reports nothing, just as
// dynamic_variables fails without transmitter_variables.
TEST_F(Structure, PvUnitRelationWithoutDynamicVariablesFailsAndReportsNothing) {
    EXPECT_TRUE(FAILED(runRelation(dm::UnitSpecifier_pvUnitRelation, "pvUnitRelation")));
    EXPECT_TRUE(reports().empty());
}

}  // namespace
}  // namespace dvtest
