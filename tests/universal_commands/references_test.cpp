// Member references of the universal commands: how each way of failing is reported (the
// exact messages, in order, with line and column), that the data item is still added with
// its mask, and which failures end the description instead.
#include "commands_fixture.h"

#include "core/reference_error.h"

namespace cmdtest {
namespace {

using Items = std::vector<std::string>;
using Reports = std::vector<std::string>;

TEST(ReferenceErrorMessage, AlignsLineAndColumnAndNamesTheSource) {
    using dm::ReferenceReason;
    struct Case {
        dm::DdPosition at;
        ReferenceReason reason;
        std::string text;
    };
    const Case cases[] = {
        {{dm::DdSourcePath::Universal, 793, 116}, ReferenceReason::Nothing,
         R"(C:\\Orvel_v14_tulo\\import\\Orvel_UNIV5_rev1.DDL: 793,116: reference evaluates to Nothing)"},
        {{dm::DdSourcePath::Universal, 1330, 111}, ReferenceReason::MustBeVariable,
         R"(C:\\Orvel_v14_tulo\\import\\Orvel_UNIV5_rev1.DDL:1330,111: reference must evaluate to variable)"},
        {{dm::DdSourcePath::CommonPracticeMethods, 63, 85}, ReferenceReason::Nothing,
         R"(C:\\Orvel_v14_tulo\\import\\Orvel_CMN7_2_rev1.DDL:  63, 85: reference evaluates to Nothing)"},
        {{dm::DdSourcePath::CommonPractice, 3903, 100}, ReferenceReason::MustBeCollections,
         R"(C:\\Orvel_v14_tulo\\import\\Orvel_COMMON7_rev1.DDL:3903,100: reference must evaluate to collections)"},
        {{dm::DdSourcePath::Device, 6983, 81}, ReferenceReason::MustBeVariableMethod,
         R"(dd\\Orvel_DTM_v1:6983, 81: reference must evaluate to Variable)"},
        {{dm::DdSourcePath::Device, 979, 27}, ReferenceReason::MustBeVariables,
         R"(dd\\Orvel_DTM_v1: 979, 27: reference must evaluate to variables)"},
        {{dm::DdSourcePath::Device, 5, 7}, ReferenceReason::MustBeMenuEntry,
         R"(dd\\Orvel_DTM_v1:   5,  7: reference must evaluate to variables, menus, edit displays, or methods )"},
        // Numbers wider than their field are written whole.
        {{dm::DdSourcePath::Device, 12345, 1234}, ReferenceReason::Nothing,
         R"(dd\\Orvel_DTM_v1:12345,1234: reference evaluates to Nothing)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, rt::utf8(dm::ReferenceErrorMessage(c.at, c.reason)));
}

// Command 1 against fixtures that break its two references in each way a lookup can fail.
TEST_F(CommandsTest, ReadPvReportsEachFailedCheckAndStillAddsTheItem) {
    struct Case {
        std::string what;
        DeviceArrays arrays;
        Items reply;
        Reports reports;
    };
    DeviceArrays noElement;
    noElement.dynamic = {{1, "currentConcentration_collection"}};
    DeviceArrays noUnits;
    std::erase_if(noUnits.concentration, [](const auto& m) { return m.name == "DIGITAL_UNITS"; });
    DeviceArrays valueIsMenu;
    for (auto& m : valueIsMenu.concentration)
        if (m.name == "DIGITAL_VALUE") m = {"DIGITAL_VALUE", "overview_menu", hart::ItemKindMenu};
    DeviceArrays valueUnregistered;  // the member names an item the runtime does not have
    for (auto& m : valueUnregistered.concentration)
        if (m.name == "DIGITAL_VALUE") m = {"DIGITAL_VALUE", "noSuchCollection", hart::ItemKindCollection};

    const Case cases[] = {
        {"resolves", {}, {"response_code", "device_status", "currentConcentrationUnits", "currentConcentrationValue"},
         {}},
        {"no element 0", noElement, {"response_code", "device_status", "Nothing", "Nothing"},
         {nothingAt(" 793,116"), nothingAt(" 793,116"), nothingAt(" 793, 78"), nothingAt(" 793, 78")}},
        {"no member DIGITAL_UNITS", noUnits,
         {"response_code", "device_status", "Nothing", "currentConcentrationValue"},
         {nothingAt(" 793, 78")}},
        {"DIGITAL_VALUE names a menu", valueIsMenu,
         {"response_code", "device_status", "currentConcentrationUnits", "Nothing"},
         {notVariableAt(" 793,116")}},
        {"DIGITAL_VALUE names an unknown item", valueUnregistered,
         {"response_code", "device_status", "currentConcentrationUnits", "Nothing"},
         {nothingAt(" 793,116")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.arrays);
        ASSERT_EQ(S_OK, describe("read_pv"));
        CommandView v = view(command("read_pv"));
        ASSERT_EQ(1u, v.transactions.size());
        EXPECT_EQ(c.reply, v.transactions[0].reply);
        EXPECT_EQ(c.reports, reports());
        EXPECT_EQ(4u, v.codes.size()) << "the description goes on after a failed reference";
    }
}

// With this device's arrays, commands 8 and 15 name members that do not exist; every
// description reports them, last wire position first.
TEST_F(CommandsTest, ClassificationAndOutputInfoReportTheirUnresolvableMembers) {
    build();
    ASSERT_EQ(S_OK, describe("read_dynamic_variable_classification"));
    EXPECT_EQ((Reports{nothingAt(" 991, 54"), nothingAt(" 991, 54"),                           // element 3, no DEVICE_VARIABLE
                       nothingAt(" 990, 38"), nothingAt(" 990, 54"), nothingAt(" 990, 54"),  // no element 2
                       nothingAt(" 989, 38"), nothingAt(" 989, 54"), nothingAt(" 989, 54")}),  // no element 1
              reports());
    ASSERT_EQ(S_OK, describe("read_pv_output_info"));
    EXPECT_EQ(10u, reports().size());
    EXPECT_EQ(nothingAt("1330,111"), reports()[8]);
    EXPECT_EQ(nothingAt("1330, 69"), reports()[9]);
    ASSERT_EQ(S_OK, describe("read_pv_sensor_info"));
    EXPECT_EQ(10u, reports().size()) << "command 14 resolves everything";
}

// The second member of a chain: DEVICE_VARIABLE resolving to a collection that lacks
// CLASSIFICATION, or whose CLASSIFICATION is no variable.
TEST_F(CommandsTest, ChainOfTwoMembersReportsAtTheMemberColumn) {
    DeviceArrays arrays;
    arrays.transmitter = {{0, "currentConcentration_collection"}, {1, "currentConcentration_collection"},
                          {2, "currentConcentration_collection"}, {3, "sensorTemperature_collection"}};
    arrays.concentration.push_back({"DEVICE_VARIABLE", "sensorTemperature_collection", hart::ItemKindCollection});
    arrays.temperature = {{"CLASSIFICATION", "root_menu", hart::ItemKindMenu}};
    build(arrays);
    ASSERT_EQ(S_OK, describe("read_dynamic_variable_classification"));
    EXPECT_EQ((Items{"response_code", "device_status", "currentConcentrationClassification", "Nothing", "Nothing",
                     "Nothing"}),
              view(command("read_dynamic_variable_classification")).transactions[0].reply);
    // 3: no DEVICE_VARIABLE in the temperature collection; 2 and 1: CLASSIFICATION is a menu.
    EXPECT_EQ((Reports{nothingAt(" 991, 54"), nothingAt(" 991, 54"), notVariableAt(" 990, 54"),
                       notVariableAt(" 989, 54")}),
              reports());
}

// Command 9 indexes transmitter_variables by the current values of its four codes.
TEST_F(CommandsTest, DeviceVariablesFollowTheCurrentCodes) {
    DeviceArrays arrays;
    arrays.codes[1] = 1;  // device_variable_code_2 names no element
    build(arrays);
    ASSERT_EQ(S_OK, describe("read_device_variables_and_status"));
    auto reply = view(command("read_device_variables_and_status")).transactions[0].reply;
    ASSERT_EQ(31u, reply.size());
    EXPECT_EQ((Items{"device_variable_code_2 info index", "Nothing", "Nothing", "Nothing", "Nothing &0xC0",
                     "Nothing &0x30", "Nothing &0x0F"}),
              Items(reply.begin() + 10, reply.begin() + 17));
    EXPECT_EQ("currentConcentrationValue", reply[6]);
    EXPECT_EQ("currentConcentrationValue", reply[20]);
    EXPECT_EQ("sensorTemperatureValue", reply[27]);
    Reports expected;
    for (int line : {1088, 1087, 1086, 1085, 1084, 1083})
        for (int twice = 0; twice < 2; ++twice) expected.push_back(nothingAt(std::to_string(line) + ", 59"));
    EXPECT_EQ(expected, reports());

    // A new description follows the codes as they are now.
    session->setValue("device_variable_code_2", Variant::i2(0));
    session->setValue("device_variable_code_4", Variant::i2(0));
    ASSERT_EQ(S_OK, describe("read_device_variables_and_status"));
    auto second = view(command("read_device_variables_and_status")).transactions[1].reply;
    EXPECT_EQ("currentConcentrationValue", second[13]);
    EXPECT_EQ("currentConcentrationValue", second[27]);
    EXPECT_EQ(12u, reports().size());
}

// The order of the runtime calls of one variable-indexed member reference.
TEST_F(CommandsTest, VariableIndexIsReadAfterTheArrayHandleAndPassedOnUnchanged) {
    DeviceArrays arrays;
    build(arrays);
    session->setValue("device_variable_code_4", Variant::str(u"3"));
    ASSERT_EQ(S_OK, describe("read_device_variables_and_status"));
    std::vector<std::string> steps;
    std::string index;
    for (const auto& call : rt::trace().calls()) {
        if (call.member == "GetArray") steps.clear();
        steps.push_back(call.kind + "." + call.member);
        if (call.member == "GetArrayElement" && index.empty()) index = call.args.at(1);
        if (call.member == "Add" && call.kind == "DataItemList" && steps.front() == "Kernel.GetArray") break;
    }
    EXPECT_EQ((std::vector<std::string>{"Kernel.GetArray", "ArrayItem.get_Handle", "ItemRef.Init", "Kernel.GetVariable",
                                        "VariableItem.get_Value", "ItemHandle.get_Array", "Kernel.GetArrayElement",
                                        "ItemHandle.get_Collection", "Kernel.GetCollectionMember",
                                        "ItemHandle.get_Reference", "ItemRef.get_Kind", "DataItem.putref_Reference",
                                        "DataItem.put_Mask", "Transaction.get_Reply", "DataItemList.Add"}),
              steps);
    EXPECT_EQ("BSTR:\"3\"", index) << "the value goes to the runtime as VariableItem.Value gave it";
    EXPECT_EQ("sensorTemperatureFamilyStatus &0x0F",
              view(command("read_device_variables_and_status")).transactions[0].reply.back());
    EXPECT_EQ(24u, rt::trace().count("GetVariable")) << "each member reference reads its code anew";
}

// Failures the description cannot go on from: they end it with a failure HRESULT and no
// report; number and operation stay set, the transaction never joins the command.
TEST_F(CommandsTest, MissingArrayOrNonCollectionElementEndsTheDescription) {
    struct Case {
        std::string what, command;
        DeviceArrays arrays;
    };
    DeviceArrays noArrays;
    noArrays.withArrays = false;
    DeviceArrays elementIsVariable;
    elementIsVariable.dynamic = {{0, "currentConcentrationValue", hart::ItemKindVariable}};
    const Case cases[] = {
        {"no array dynamic_variables", "read_pv", noArrays},
        {"no array transmitter_variables", "read_device_variables_and_status", noArrays},
        {"element 0 is a variable", "read_pv", elementIsVariable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.arrays);
        EXPECT_TRUE(FAILED(describe(c.command)));
        CommandView v = view(command(c.command));
        EXPECT_TRUE(v.number.has_value());
        EXPECT_TRUE(v.operation.has_value());
        EXPECT_TRUE(v.transactions.empty());
        EXPECT_FALSE(v.hasResponseCodes);
        EXPECT_TRUE(reports().empty());
    }
}

// A code variable that is not registered ends command 9 (its value is needed).
TEST_F(CommandsTest, MissingCodeVariableEndsCommand9) {
    build();
    session.reset();
    session.emplace();
    session->addCommand("read_device_variables_and_status");
    session->addCollection("currentConcentration_collection", ConcentrationMembers);
    session->addArray("transmitter_variables", {{0, "currentConcentration_collection"}});
    EXPECT_TRUE(FAILED(describe("read_device_variables_and_status")));
    EXPECT_TRUE(view(command("read_device_variables_and_status")).transactions.empty());
}

}  // namespace
}  // namespace cmdtest
