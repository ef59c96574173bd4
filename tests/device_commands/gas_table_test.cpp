// Command 129 read_gas: its member references follow the current value of setNumber into
// table_of_gases, every failed check is reported with its exact message, line and column,
// the item is still added, and failures that are no reference failures end the description.
#include "device_commands_fixture.h"

namespace devcmd {
namespace {

using Reports = std::vector<std::string>;

std::string message(int line, int column, const std::string& reason) {
    char position[16];
    std::snprintf(position, sizeof position, "%4d,%3d", line, column);
    return std::string(R"(dd\\Orvel_DTM_v1:)") + position + ": " + reason;
}
// The reason given when a reference resolves to no item, as with an unmatched setNumber, a missing
// member or an unknown item name.
const std::string Nothing = "reference evaluates to Nothing";
// The reason given when a reference resolves to an item that is not a variable, such as the menu
// in ReadGasReportsABrokenMemberOnce.
const std::string NotVariable = "reference must evaluate to variable";

// Where each member reference of the reply stands: GAS1..GAS4 on 6133..6136, the 52 bytes
// on 6150..6201; column 39 for GAS2..GAS4 and the second to fourth member of each run.
struct Site {
    // The collection member's name as the reference names it, such as "GAS2" or "GAS_UINT_3_5".
    std::string member;
    // The position the report carries for this reference; the column is 51 or 39, as the rule
    // above gives.
    int line, column;
};
// Returns the 56 references in the order their reports come out, which is the reverse of reply
// order: GAS4 down to GAS1, then run 4 byte 13 down to run 1 byte 1. Lines are 6132+place for
// names and 6150+13*(run-1)+k-1 for bytes. For example, GAS_UINT_2_4 gives 6150+13+3 = 6166 at
// column 39, and GAS_UINT_3_5 gives 6180 at column 51.
std::vector<Site> sitesInMakingOrder() {
    std::vector<Site> out;
    for (int place = 4; place >= 1; --place) out.push_back({"GAS" + std::to_string(place), 6132 + place, place == 1 ? 51 : 39});
    for (int run = 4; run >= 1; --run)
        for (int k = 13; k >= 1; --k)
            out.push_back({"GAS_UINT_" + std::to_string(run) + "_" + std::to_string(k), 6150 + 13 * (run - 1) + k - 1,
                           k >= 2 && k <= 4 ? 39 : 51});
    return out;
}

// Precondition: the command holds at least t+1 transactions; transaction 0 carries the gas names
// and transaction 1 carries the bytes.
Items replyOf(const json& c, std::size_t t) { return renderList(c["Transactions"][t], "Reply"); }

// build() puts group g at element 4*(g-1), so setNumber 0, 12 and 28 select groups 1, 4 and 8.
// Every group maps its GAS_UINT members to the same gas_uint variables, so only the four names in
// transaction 0 show which group was chosen.
TEST_F(DeviceCommandsTest, ReadGasNamesTheGroupThatSetNumberSelects) {
    for (int group : {1, 4, 8}) {
        SCOPED_TRACE(group);
        GasTable table;
        table.setNumber = Variant::ui1(static_cast<std::uint8_t>(4 * (group - 1)));
        build(table);
        ASSERT_EQ(S_OK, describe("read_gas"));
        const json c = command("read_gas");
        ASSERT_EQ(2u, c["Transactions"].size());
        Items names = {"response_code", "device_status"};
        for (int place = 1; place <= 4; ++place)
            names.push_back("gasAscii_" + std::to_string(group) + "_" + std::to_string(place));
        EXPECT_EQ(names, replyOf(c, 0));
        const Items bytes = replyOf(c, 1);
        // 54 = the two status items + 4 runs * 13 bytes. Byte (run, k) sits at 2+13*(run-1)+k-1,
        // so gas_uint_2_1 lands at 15 and gas_uint_4_13 lands at 53.
        ASSERT_EQ(54u, bytes.size());
        EXPECT_EQ("gas_uint_1_1", bytes[2]);
        EXPECT_EQ("gas_uint_1_13", bytes[14]);
        EXPECT_EQ("gas_uint_2_1", bytes[15]);
        EXPECT_EQ("gas_uint_4_13", bytes[53]);
        EXPECT_TRUE(reports().empty());
    }
}

// Elements sit only at 0, 4, ..., 28, so setNumber 1 or 32 matches none, and each of the 56
// references evaluates to Nothing and is reported twice in a row.
TEST_F(DeviceCommandsTest, ReadGasWithoutSuchElementReportsEveryReferenceTwice) {
    Reports expected;
    for (const auto& s : sitesInMakingOrder())
        for (int twice = 0; twice < 2; ++twice) expected.push_back(message(s.line, s.column, Nothing));
    // Each site is listed twice. expected[6] is the first copy for the fourth site, GAS1 at
    // 6133,51. expected[111] is the second copy for the last site, byte (1,1) at 6150,51.
    ASSERT_EQ(112u, expected.size());
    EXPECT_EQ(R"(dd\\Orvel_DTM_v1:6136, 39: reference evaluates to Nothing)", expected[0]);
    EXPECT_EQ(R"(dd\\Orvel_DTM_v1:6133, 51: reference evaluates to Nothing)", expected[6]);
    EXPECT_EQ(R"(dd\\Orvel_DTM_v1:6150, 51: reference evaluates to Nothing)", expected[111]);

    for (std::uint8_t setNumber : {1, 32}) {
        SCOPED_TRACE(setNumber);
        GasTable table;
        table.setNumber = Variant::ui1(setNumber);
        build(table);
        ASSERT_EQ(S_OK, describe("read_gas"));
        EXPECT_EQ(expected, reports());
        const json c = command("read_gas");
        ASSERT_EQ(2u, c["Transactions"].size());
        // The unresolved references still take their places as "Nothing", so both replies keep
        // their full length.
        EXPECT_EQ((Items{"response_code", "device_status", "Nothing", "Nothing", "Nothing", "Nothing"}), replyOf(c, 0));
        Items bytes(54, "Nothing");
        bytes[0] = "response_code";
        bytes[1] = "device_status";
        EXPECT_EQ(bytes, replyOf(c, 1));
        for (std::size_t t = 0; t < 2; ++t)
            EXPECT_EQ(Items{"setNumber info"}, renderList(c["Transactions"][t], "Request"));
        // read_gas has no device codes of its own, so only code 0 is put.
        EXPECT_EQ(1u, c["ResponseCodes"].size());
    }
}

// A group whose collection lacks a member, or whose member names no variable: one report
// for that reference alone, at its own line and column.
TEST_F(DeviceCommandsTest, ReadGasReportsABrokenMemberOnce) {
    // One broken member. The edit is applied to every group, because the lambdas ignore the group.
    // transaction and position locate the Nothing it leaves in the reply.
    struct Case {
        std::string what;
        std::function<void(int, std::vector<Session::Member>&)> edit;
        std::size_t transaction, position;
        Reports reports;
    };
    const Case cases[] = {
        {"no GAS3",
         [](int, auto& members) { std::erase_if(members, [](const auto& m) { return m.name == "GAS3"; }); }, 0, 4,
         {message(6135, 39, Nothing)}},
        {"GAS_UINT_2_4 names a menu",
         [](int, auto& members) {
             for (auto& m : members)
                 if (m.name == "GAS_UINT_2_4") m = {"GAS_UINT_2_4", "gas_menu", hart::ItemKindMenu};
         },
         1, 2 + 13 + 3, {message(6166, 39, NotVariable)}},
        {"GAS_UINT_3_5 names an unknown item",
         [](int, auto& members) {
             for (auto& m : members)
                 if (m.name == "GAS_UINT_3_5") m.item = "gas_uint_unknown";
         },
         1, 2 + 26 + 4, {message(6180, 51, Nothing)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GasTable table;
        table.edit = c.edit;
        build(table);
        // Registers the item the edited GAS_UINT_2_4 member names, so that its reference resolves
        // to a menu and draws the not-a-variable report. It is added in every case.
        session->addMenu("gas_menu");
        ASSERT_EQ(S_OK, describe("read_gas"));
        EXPECT_EQ(c.reports, reports());
        const Items reply = replyOf(command("read_gas"), c.transaction);
        ASSERT_LT(c.position, reply.size());
        EXPECT_EQ("Nothing", reply[c.position]);
        // A broken member shortens no reply: 6 items in transaction 0, 54 in transaction 1.
        EXPECT_EQ(c.transaction == 0 ? 6u : 54u, reply.size());
    }
}

// Nothing is kept between descriptions: a second one follows setNumber as it is then.
TEST_F(DeviceCommandsTest, ReadGasResolvesAnewOnEveryDescription) {
    // The first description uses setNumber 0, which selects group 1. The value 20 is element
    // 4*(6-1), which selects group 6. Transactions append, so the second description's pair lands
    // at 2 and 3.
    ASSERT_EQ(S_OK, describe("read_gas"));
    session->setValue("setNumber", Variant::ui1(20));
    ASSERT_EQ(S_OK, describe("read_gas"));
    const json c = command("read_gas");
    ASSERT_EQ(4u, c["Transactions"].size());
    EXPECT_EQ("gasAscii_1_1", replyOf(c, 0)[2]);
    EXPECT_EQ("gasAscii_6_1", replyOf(c, 2)[2]);
    EXPECT_EQ("gasAscii_6_4", replyOf(c, 2)[5]);
    EXPECT_TRUE(reports().empty());
}

// The runtime calls of one member reference, and setNumber's value passed on as it is.
TEST_F(DeviceCommandsTest, ReadGasLooksUpArrayAndIndexForEachReference) {
    GasTable table;
    // A string value: the test checks that it reaches GetArrayElement unconverted and still
    // selects element 12, which is group 4.
    table.setNumber = Variant::str(u"12");
    build(table);
    ASSERT_EQ(S_OK, describe("read_gas"));
    std::vector<std::string> steps;
    std::string index;
    // steps is cleared at each GetArray, so when the loop breaks at the first DataItemList.Add, it
    // holds the calls for exactly one reference. index keeps the second argument of the first
    // GetArrayElement.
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
    EXPECT_EQ("BSTR:\"12\"", index);
    // GAS4, the last name in the reply at position 2+3, resolves into group 4.
    EXPECT_EQ("gasAscii_4_4", replyOf(command("read_gas"), 0)[5]);
    // 56 = 4 names + 52 bytes. The array and setNumber are looked up afresh for every reference,
    // never cached.
    EXPECT_EQ(56u, rt::trace().count("GetArray", "Kernel"));
    EXPECT_EQ(56u, rt::trace().count("GetVariable", "Kernel"));
}

// No gas table or no setNumber is no reference failure: the description ends with a
// failure and reports nothing; number and operation stay, no transaction joins.
TEST_F(DeviceCommandsTest, ReadGasWithoutTableOrSetNumberFails) {
    // Each case leaves out one item that every reference needs, rather than breaking a single
    // reference.
    struct Case {
        std::string what;
        GasTable table;
    };
    GasTable noArray;
    noArray.withArray = false;
    GasTable noSetNumber;
    noSetNumber.withSetNumber = false;
    for (const auto& c : {Case{"no table_of_gases", noArray}, Case{"no setNumber", noSetNumber}}) {
        SCOPED_TRACE(c.what);
        build(c.table);
        // Such a failure ends the description, unlike a reference failure, which is reported and
        // lets the description go on.
        EXPECT_TRUE(FAILED(describe("read_gas")));
        EXPECT_TRUE(reports().empty());
        const json cmd = command("read_gas");
        // The command number is put before the lookups, so it stays even though no transaction is
        // appended.
        EXPECT_EQ(129, cmd.value("Number", -1));
        EXPECT_EQ(0u, cmd["Transactions"].size());
        EXPECT_FALSE(cmd.contains("ResponseCodes"));
    }
}

}  // namespace
}  // namespace devcmd
