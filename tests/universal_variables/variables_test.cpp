// The universal variables' own records: bits with status and output classes, texts read
// from code tables, index values, and the texts the records fix character for character.
#include "variables_fixture.h"

namespace vartest {
namespace {

using namespace dm;

// Test fixture whose helpers read a variable's type object: masks and codes return keys in stored
// order, so vector comparisons also check order; bit and entry find one entry or give nullptr.
class UniversalVariables : public VariablesTest {
protected:
    // Walks bitValues in the order the description appended them.
    static std::vector<std::int32_t> masks(const ComPtr<rt::VariableItemObject>& v) {
        std::vector<std::int32_t> out;
        for (auto& [mask, bit] : typeOf(v)->bitValues) out.push_back(mask);
        return out;
    }
    // Linear scan that returns the first pair whose mask matches, or nullptr when no bit carries
    // that mask.
    static rt::BitEnumValueObject* bit(const ComPtr<rt::VariableItemObject>& v, std::int32_t mask) {
        for (auto& [m, b] : typeOf(v)->bitValues)
            if (m == mask) return rt::impl<rt::BitEnumValueObject>(b);
        return nullptr;
    }
    // Duplicate codes would appear twice, since every stored pair is copied.
    static std::vector<std::int32_t> codes(const ComPtr<rt::VariableItemObject>& v) {
        std::vector<std::int32_t> out;
        for (auto& [code, e] : typeOf(v)->enumValues) out.push_back(code);
        return out;
    }
    // Gives nullptr for an absent code; the private_label_distributor test relies on this to show
    // that code 75 was not added.
    static rt::EnumValueObject* entry(const ComPtr<rt::VariableItemObject>& v, std::int32_t code) {
        for (auto& [c, e] : typeOf(v)->enumValues)
            if (c == code) return rt::impl<rt::EnumValueObject>(e);
        return nullptr;
    }
    // Status flags set True, and output classes as (kind, manual, bad); nullopt for no set.
    struct Classes {
        // Indices whose flag is True, in the order the set's flags are iterated.
        std::vector<int> status;
        // flags.at(0) and flags.at(1) fill the manual and bad places; at throws if an output class
        // holds fewer than two flags.
        std::vector<std::tuple<int, bool, bool>> outputs;
        // Defaulted equality compares both vectors element by element, so order and count must
        // match.
        bool operator==(const Classes&) const = default;
    };
    static std::optional<Classes> classesOf(rt::BitEnumValueObject* b) {
        // Treats an unset optional and one holding a null pointer alike, which is how "no set"
        // differs from a set with no flags True.
        if (!b->statusClasses || !*b->statusClasses) return std::nullopt;
        auto* set = rt::impl<rt::StatusClassSetObject>(*b->statusClasses);
        Classes c;
        for (auto [i, on] : set->flags)
            if (on) c.status.push_back(i);
        for (auto& o : rt::impl<rt::OutputClassListObject>(*set->outputClasses)->entries) {
            auto* oc = rt::impl<rt::OutputClassObject>(o);
            c.outputs.emplace_back(*oc->outputKind, oc->flags.at(0), oc->flags.at(1));
        }
        return c;
    }
};

// device_status gets eight bits, each with its own status or output classes, and no entry reads a
// code table.
TEST_F(UniversalVariables, DeviceStatusBitsCarryTheirStatusAndOutputClasses) {
    ASSERT_EQ(S_OK, describe(&VarAttrs_device_status, "device_status"));
    auto v = var("device_status");
    EXPECT_EQ(5, typeOf(v)->typeCode);
    EXPECT_EQ(128, typeOf(v)->maxBitValue);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 4, 8, 16, 32, 64, 128}), masks(v));
    // A std::map iterates its keys in ascending order, so masks 1 to 128 are checked in turn.
    const std::map<int, Classes> expected = {
        {1, {{}, {{hart::OutputDynamicVariable, false, true}}}},
        {2, {{}, {{hart::OutputDynamicVariable, false, true}}}},
        {4, {{}, {{hart::OutputAnalogOutput, false, true}}}},
        {8, {{}, {{hart::OutputAnalogOutput, true, false}}}},
        {16, {{hart::StatusMore}, {}}},
        {32, {{hart::StatusMisc}, {}}},
        {64, {{hart::StatusMisc, hart::StatusIgnoreInTemporaryMaster}, {}}},
        {128, {{hart::StatusMore}, {}}},
    };
    for (auto& [mask, classes] : expected) {
        auto* b = bit(v, mask);
        EXPECT_EQ(classes, classesOf(b)) << mask;
        EXPECT_EQ(u"", b->help);
        // action and classFlags must be present but hold a null pointer: written, not left unset.
        EXPECT_TRUE(b->action && !*b->action);
        EXPECT_TRUE(b->classFlags && !*b->classFlags);
    }
    // Compared exactly, including its one non-ASCII character.
    EXPECT_EQ(u"Device status|de|Ger\u0434testatus", v->label);
    // Bit 64's two status classes are written 5, then 15.
    auto flags = rt::trace().of("put_Flag", "StatusClassSet");
    // Bits 1 to 8 write no status flag; 16 and 32 write one each, 64 writes two and 128 writes
    // one, so 5 in all, and bit 64's two calls fall at indices 2 and 3.
    ASSERT_EQ(5u, flags.size());
    EXPECT_EQ("5", flags[2].args[0]);
    EXPECT_EQ("15", flags[3].args[0]);
    // Two descriptions share no entry object.
    auto firstBit = typeOf(v)->bitValues[0].second;
    ASSERT_EQ(S_OK, describe(&VarAttrs_device_status, "device_status"));
    EXPECT_NE(firstBit.get(), bit(v, 1));
}

TEST_F(UniversalVariables, CommStatusAndDeviceFlags) {
    // device_flags takes its bit texts from flag_assignment; comm_status needs no table.
    addTable("flag_assignment", {{1, u"Multisnsr dev", u"Multi Sensor Field Device"},
                                 {2, u"Command #39, EEPROM cntrl, required"},
                                 {4, u"Protocol bridge dev"}});
    ASSERT_EQ(S_OK, describe(&VarAttrs_comm_status, "comm_status"));
    ASSERT_EQ(S_OK, describe(&VarAttrs_device_flags, "device_flags"));
    auto comm = var("comm_status");
    EXPECT_EQ(64, typeOf(comm)->maxBitValue);
    // comm_status has no bit for masks 1 and 4, and its highest mask matches maxBitValue.
    EXPECT_EQ((std::vector<std::int32_t>{2, 8, 16, 32, 64}), masks(comm));
    EXPECT_EQ((Classes{{hart::StatusHardware, hart::StatusCorrectable}, {}}), classesOf(bit(comm, 8)));
    // Neither a label nor any handling flag is written for comm_status.
    EXPECT_FALSE(comm->label.has_value());
    EXPECT_TRUE(comm->handling.empty());
    auto flags = var("device_flags");
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 4}), masks(flags));
    for (auto m : {1, 2, 4}) {
        auto* b = bit(flags, m);
        EXPECT_TRUE(b->statusClasses && !*b->statusClasses) << "no set, not an empty one";
        // The first row's help is non-empty, so an empty help shows it was not copied.
        EXPECT_EQ(u"", b->help) << "the table's help is not copied";
    }
    // The description text, unlike the help, is copied from the table row of the same code.
    EXPECT_EQ(u"Command #39, EEPROM cntrl, required", bit(flags, 2)->descriptionText);
}

TEST_F(UniversalVariables, StatusBitTextsComeFromTheCodeTableAtEachDescription) {
    addTable("standardized_status_3_codes",
             {{1, u"Capacity Denied", u"The device was unable..."}, {4, u"Bandwidth allocation pending"},
              {8, u"Block transfer pending"}});
    // The table is read when the description runs, not when the variable is registered.
    ASSERT_EQ(S_OK, describe(&VarAttrs_standardized_status_3, "standardized_status_3"));
    auto v = var("standardized_status_3");
    EXPECT_EQ((std::vector<std::int32_t>{1, 4, 8}), masks(v));
    EXPECT_EQ(u"Capacity Denied", bit(v, 1)->descriptionText);
    // The table's help for code 1 is dropped, as for device_flags.
    EXPECT_EQ(u"", bit(v, 1)->help);
    EXPECT_EQ((Classes{{hart::StatusData}, {}}), classesOf(bit(v, 1)));
    EXPECT_EQ(u"", v->help);
    // One GetVariable per bit: masks 1, 4 and 8 make 3 reads.
    EXPECT_EQ(3u, rt::trace().count("GetVariable"));

    // A table without the value of one mask ends the description at that bit.
    addTable("analog_channel_fixed_codes", {{1, u"Secondary Analog Channel Fixed"}});
    EXPECT_TRUE(FAILED(describe(&VarAttrs_analog_channel_fixed1, "analog_channel_fixed1")));
    auto fixed = var("analog_channel_fixed1");
    // Mask 1 is found and added, then the next mask has no table row and the description stops;
    // the bit already added stays.
    EXPECT_EQ((std::vector<std::int32_t>{1}), masks(fixed));
    // The bit keeps its output class even though the description failed later.
    EXPECT_EQ((Classes{{}, {{hart::OutputAnalogOutput, true, false}}}), classesOf(bit(fixed, 1)));
    // A missing table fails at the first bit.
    EXPECT_TRUE(FAILED(describe(&VarAttrs_extended_fld_device_status, "extended_fld_device_status")));
    // No bit is added, yet maxBitValue 4 was already written, so the type's bound is put before
    // any bit.
    EXPECT_TRUE(masks(var("extended_fld_device_status")).empty());
    EXPECT_EQ(4, typeOf(var("extended_fld_device_status"))->maxBitValue);
}

TEST_F(UniversalVariables, IndexValuesFollowTheArrayElements) {
    // The array's elements (indices 0 and 3) become the index values of variables that refer to
    // it.
    session->addArray("transmitter_variables", {{0, "currentConcentration_collection"}, {3, "sensorTemperature_collection"}});
    ASSERT_EQ(S_OK, describe(&VarAttrs_device_variable_code_1, "device_variable_code_1"));
    ASSERT_EQ(S_OK, describe(&VarAttrs_primary_variable_code, "primary_variable_code"));
    // A second description of the same variable still yields two values, so index values are
    // replaced, not appended.
    ASSERT_EQ(S_OK, describe(&VarAttrs_primary_variable_code, "primary_variable_code"));
    for (auto name : {"device_variable_code_1", "primary_variable_code"}) {
        auto* values = rt::impl<rt::IndexValueListObject>(typeOf(var(name))->indexValues);
        ASSERT_NE(nullptr, values) << name;
        ASSERT_EQ(2u, values->values.size()) << name;
        // Values appear in the rendering rt::render gives them, in the array's element order.
        EXPECT_EQ("I2:0", rt::render(values->values[0]));
        EXPECT_EQ("I2:3", rt::render(values->values[1]));
        EXPECT_EQ(6, typeOf(var(name))->typeCode);
    }
    EXPECT_FALSE(var("device_variable_code_1")->label.has_value());
    // Only primary_variable_code carries a post-edit action, with one entry.
    auto* actions = rt::impl<rt::ItemRefListObject>(var("primary_variable_code")->postEditActions);
    ASSERT_EQ(1u, actions->list.entries.size());
    EXPECT_EQ(u"warning_message", rt::impl<rt::ItemRefObject>(actions->list.entries[0])->name);

    // Elements listed 3 then 0 must stay in that order (not sorted), and an empty array must give
    // an empty list.
    session->addArray("reversed", {{3, "b"}, {0, "a"}});
    session->addArray("empty", {});
    for (auto [array, expected] : {std::pair{u"reversed", std::vector<std::string>{"I2:3", "I2:0"}},
                                   std::pair{u"empty", std::vector<std::string>{}}}) {
        // The init-capture copies the loop's binding into the lambda; the builder then puts only
        // an Index type naming the array.
        ASSERT_EQ(S_OK, describeWith(rt::utf8(array), [&, array = array](VariableDescription d) { d.type(Index{.array = array}); }));
        std::vector<std::string> got;
        for (auto& val : rt::impl<rt::IndexValueListObject>(typeOf(var(rt::utf8(array)))->indexValues)->values)
            got.push_back(rt::render(val));
        EXPECT_EQ(expected, got);
    }
}

TEST_F(UniversalVariables, MissingArrayFailsAfterWhatWasPutBefore) {
    // No transmitter_variables array is registered here, so the Index type cannot be built and the
    // description fails.
    EXPECT_TRUE(FAILED(describe(&VarAttrs_transmitter_variable_code, "transmitter_variable_code")));
    auto v = var("transmitter_variable_code");
    // help, typeCode and size were written before the failure and stay; the case table below shows
    // this record puts class after type, so the class step is never reached.
    EXPECT_TRUE(v->help.has_value());
    EXPECT_EQ(6, typeOf(v)->typeCode);
    EXPECT_EQ(1, typeOf(v)->size);
    EXPECT_FALSE(typeOf(v)->indexArray);
    EXPECT_TRUE(rt::impl<rt::ClassFlagsObject>(v->classFlags)->flags.empty()) << "class flags neither cleared nor set";
}

TEST_F(UniversalVariables, EnumerationTextsFromCodeTables) {
    // Code 0's text holds several language parts separated by '|' and must be copied whole.
    addTable("write_protect_code", {{0, u"No|fr|Non|de|Nein|kt|.b.No.e.", u"Not Write Protected"},
                                    {1, u"Yes"}, {250, u"Not used"}, {251, u"None"}, {252, u"Unknown"},
                                    {253, u"Spcl"}});
    ASSERT_EQ(S_OK, describe(&VarAttrs_write_protect, "write_protect"));
    auto wp = var("write_protect");
    // Codes come in table order, including the 250 to 253 block.
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 250, 251, 252, 253}), codes(wp));
    EXPECT_EQ(u"No|fr|Non|de|Nein|kt|.b.No.e.", entry(wp, 0)->descriptionText);
    EXPECT_EQ(u"", entry(wp, 0)->help);

    // 113 codes, then 229, then 250 to 253: 118 rows in all.
    std::vector<TableRow> companies;
    for (int c = 1; c <= 113; ++c) companies.push_back({c, u"company"});
    companies.push_back({229, u"TLO"});
    for (int c = 250; c <= 253; ++c) companies.push_back({c, u"reserved"});
    addTable("company_identification_code", companies);
    // Clearing the trace leaves only the two descriptions' reads to be counted.
    rt::trace().clear();
    ASSERT_EQ(S_OK, describe(&VarAttrs_private_label_distributor, "private_label_distributor"));
    ASSERT_EQ(S_OK, describe(&VarAttrs_private_label_distributor, "private_label_distributor"));
    // 160 reads for two descriptions is 80 per description, one for each of the 80 codes kept.
    EXPECT_EQ(160u, rt::trace().count("GetVariable"));
    auto pld = var("private_label_distributor");
    EXPECT_EQ(80u, codes(pld).size());
    EXPECT_EQ(u"TLO", entry(pld, 229)->descriptionText);
    // Code 75 is in the table but not among the codes this record asks for.
    EXPECT_EQ(nullptr, entry(pld, 75));

    // Without code 100 the description fails with the entries 1 to 74 added.
    std::vector<TableRow> without100;
    for (auto& r : companies)
        if (r.code != 100) without100.push_back(r);
    // Every row except code 100, so a lookup of 100 fails.
    addTable("short_table", without100);
    // Registered beforehand so that describeWith and the assertions below use the same object.
    auto partial = var("partial");
    EXPECT_TRUE(FAILED(describeWith("partial", [](VariableDescription d) {
        // Codes are looked up in the listed order: 1 and 74 are found and added, 100 is missing
        // and ends the description, and 229 is never read.
        d.label(u"x").type(Enumerated{.size = 1, .max = 253, .entries = tableEntries(u"short_table", {1, 74, 100, 229})});
    })));
    EXPECT_EQ((std::vector<std::int32_t>{1, 74}), codes(partial));
    // The max comes from the Enumerated value itself, so it is written even though the entries
    // failed.
    EXPECT_EQ(253, typeOf(partial)->maxEnumValue);
}

TEST_F(UniversalVariables, OwnTextsAndHelpsAsTheRecordsGiveThem) {
    ASSERT_EQ(S_OK, describe(&VarAttrs_tag, "tag"));
    ASSERT_EQ(S_OK, describe(&VarAttrs_manufacturer_id_H7, "manufacturer_id_H7"));
    ASSERT_EQ(S_OK, describe(&VarAttrs_response_code, "response_code"));
    ASSERT_EQ(S_OK, describe(&VarAttrs_longTag, "longTag"));
    // The help's exact length and one inner phrase check that the record's long text is kept in
    // full.
    EXPECT_EQ(1311u, var("tag")->help->size());
    EXPECT_NE(std::u16string::npos, var("tag")->help->find(u"Control System. This variable is also"));
    // Compared character for character as the record writes it, question marks included.
    EXPECT_EQ(u"Tag|fr|R?f?rence|de|Instr.kennzeichen|kt|tagu", var("tag")->label);
    EXPECT_EQ(8, typeOf(var("tag"))->typeCode);
    EXPECT_EQ(8, typeOf(var("tag"))->size);
    EXPECT_EQ(u"Vesk", entry(var("manufacturer_id_H7"), 24937)->descriptionText);
    // The single entry's code is also the type's maxEnumValue.
    EXPECT_EQ(24937, typeOf(var("manufacturer_id_H7"))->maxEnumValue);
    auto rc = var("response_code");
    EXPECT_EQ((std::vector<std::int32_t>{0}), codes(rc));
    EXPECT_EQ(0, typeOf(rc)->maxEnumValue);
    EXPECT_EQ(u"Success|fr|Succ?s|de|Erfolg|kt|seikou", entry(rc, 0)->descriptionText);
    // classesSet lists indices in ascending order, whatever order they were written in.
    EXPECT_EQ((std::vector<int>{hart::ClassDiagnostic, hart::ClassLocal}), classesSet(rc));
    EXPECT_EQ(u"Long tag", var("longTag")->label);
    EXPECT_EQ(7, typeOf(var("longTag"))->typeCode);
    EXPECT_EQ(32, typeOf(var("longTag"))->size);
    // A string type leaves scalingFactor unset.
    EXPECT_FALSE(typeOf(var("longTag"))->scalingFactor.has_value());
}

// Each record fixes the order of its attribute groups and the classes it sets, in order;
// the orders differ from variable to variable.
TEST_F(UniversalVariables, GroupOrderAndClassesFollowEachRecord) {
    // The tables and the array make every listed description succeed, so each case gets its full
    // trace.
    addTable("device_profile_codes", {{1, u"a"}, {2, u"a"}, {3, u"a"}, {4, u"a"}, {129, u"a"}, {130, u"a"},
                                      {131, u"a"}, {132, u"a"}, {140, u"a"}, {141, u"a"}, {142, u"a"}, {144, u"a"}});
    addTable("loop_current_mode_codes", {{0, u"Disabled"}, {1, u"Enabled"}});
    addTable("write_protect_code", {{0, u"No"}, {1, u"Yes"}, {250, u"a"}, {251, u"a"}, {252, u"a"}, {253, u"a"}});
    addTable("standardized_status_2_codes", {{1, u"a"}, {2, u"a"}});
    addTable("analog_channel_saturated_codes", {{1, u"a"}, {2, u"a"}, {4, u"a"}, {8, u"a"}});
    session->addArray("transmitter_variables", {{0, "currentConcentration_collection"}});
    // groups lists attribute groups in trace order with adjacent repeats merged; classes lists the
    // class indices written True, in write order, as the trace renders them.
    struct Case {
        VarFn fn;
        const char* name;
        std::vector<std::string> groups;
        std::vector<std::string> classes;
    } cases[] = {
        {&VarAttrs_response_preambles_H7, "response_preambles_H7", {"label", "help", "class", "handling", "type"}, {"7"}},
        {&VarAttrs_config_change_counter_H7, "config_change_counter_H7", {"label", "help", "class", "handling", "type"}, {"8", "9"}},
        {&VarAttrs_manufacturer_id, "manufacturer_id", {"help", "label", "handling", "class", "type"}, {"7"}},
        {&VarAttrs_software_revision, "software_revision", {"help", "label", "handling", "class", "type"}, {"8"}},
        {&VarAttrs_manufacturer_id_H7, "manufacturer_id_H7", {"type", "label", "help", "class", "handling"}, {"7"}},
        {&VarAttrs_private_label_distributor_H7, "private_label_distributor_H7", {"type", "label", "help", "class", "handling"}, {"8"}},
        {&VarAttrs_device_profile_H7, "device_profile_H7", {"label", "help", "class", "handling", "type"}, {"8"}},
        {&VarAttrs_loop_current_mode, "loop_current_mode", {"label", "help", "class", "type"}, {"4"}},
        {&VarAttrs_write_protect, "write_protect", {"help", "label", "handling", "class", "type"}, {"8"}},
        {&VarAttrs_tag, "tag", {"help", "label", "class", "type"}, {"8"}},
        {&VarAttrs_final_assembly_number, "final_assembly_number", {"help", "label", "class", "type"}, {"8"}},
        {&VarAttrs_longTag, "longTag", {"label", "help", "class", "type"}, {"8"}},
        {&VarAttrs_response_preambles, "response_preambles", {"help", "label", "class", "type", "handling"}, {"7"}},
        {&VarAttrs_device_variable_code_5, "device_variable_code_5", {"class", "type"}, {"12"}},
        {&VarAttrs_fourth_variable_code, "fourth_variable_code", {"help", "label", "class", "type", "actions"}, {"7"}},
        {&VarAttrs_transmitter_variable_code, "transmitter_variable_code", {"help", "type", "class"}, {"12"}},
        {&VarAttrs_response_code, "response_code", {"help", "class", "type"}, {"12", "10"}},
        {&VarAttrs_comm_status, "comm_status", {"help", "class", "type"}, {"7", "9", "10"}},
        {&VarAttrs_device_status, "device_status", {"label", "help", "handling", "class", "type"}, {"7", "9", "10"}},
        {&VarAttrs_standardized_status_2, "standardized_status_2", {"label", "help", "class", "handling", "type"}, {"7", "9", "10"}},
        {&VarAttrs_analog_channel_saturated1, "analog_channel_saturated1", {"label", "help", "class", "handling", "type"}, {"8", "9", "10"}},
    };
    // Maps a trace call to its group: calls on ClassFlags objects or get_ClassFlags count as
    // class, calls on VariableType objects or putref_Type count as type, a few VariableItem
    // setters name the rest, and any other call is ignored.
    auto groupOf = [](const rt::Call& c) -> std::string {
        if (c.kind == "ClassFlags" || c.member == "get_ClassFlags") return "class";
        if (c.kind == "VariableType" || c.member == "putref_Type") return "type";
        if (c.kind != "VariableItem") return "";
        if (c.member == "put_Label") return "label";
        if (c.member == "put_Help") return "help";
        if (c.member == "put_Handling") return "handling";
        if (c.member == "put_PostEditActions" || c.member == "put_PreReadActions") return "actions";
        return "";
    };
    for (const auto& c : cases) {
        rt::trace().clear();
        ASSERT_EQ(S_OK, describe(c.fn, c.name)) << c.name;
        std::vector<std::string> groups, classes;
        for (const auto& call : rt::trace().calls()) {
            auto g = groupOf(call);
            // Only adjacent repeats merge, so a group that came back after another would be listed
            // twice; for example response_code records classes 12 then 10, in write order.
            if (!g.empty() && (groups.empty() || groups.back() != g)) groups.push_back(g);
            // args[0] is the class index and args[1] the written value; only True writes count.
            if (call.kind == "ClassFlags" && call.args.at(1) == "True") classes.push_back(call.args.at(0));
        }
        EXPECT_EQ(c.groups, groups) << c.name;
        EXPECT_EQ(c.classes, classes) << c.name;
    }
}

}  // namespace
}  // namespace vartest
