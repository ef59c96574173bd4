// The command item scheme: the fixed order of its runtime calls, what a second description
// of the same command does, and that a failure at any runtime call ends the description
// with that failure and leaves nothing alive.
#include "commands_fixture.h"

namespace cmdtest {
namespace {

std::vector<std::string> steps() {
    std::vector<std::string> out;
    for (const auto& call : rt::trace().calls()) out.push_back(call.kind + "." + call.member);
    return out;
}

TEST_F(CommandsTest, SchemeCallsTheRuntimeInItsFixedOrder) {
    build();
    ASSERT_EQ(S_OK, describe("write_message"));
    const std::vector<std::string> item = {"DataItem.put_Kind", "ItemRef.Init", "DataItem.putref_Reference",
                                           "DataItem.put_Mask"};
    std::vector<std::string> expected = {"CommandItem.put_Number", "CommandItem.put_Operation",
                                         "Transaction.put_Number", "Transaction.putref_Request"};
    auto addItem = [&](const char* list) {
        expected.insert(expected.end(), item.begin(), item.end());
        expected.push_back(std::string("Transaction.get_") + list);
        expected.push_back("DataItemList.Add");
    };
    addItem("Request");
    expected.push_back("Transaction.putref_Reply");
    for (int i = 0; i < 3; ++i) addItem("Reply");
    expected.insert(expected.end(), {"CommandItem.get_Transactions", "TransactionList.Add",
                                     "CommandItem.putref_ResponseCodes"});
    for (int i = 0; i < 5; ++i)
        expected.insert(expected.end(), {"ResponseCode.put_Code", "ResponseCode.put_Type",
                                         "ResponseCode.put_Description", "ResponseCode.put_Help",
                                         "CommandItem.get_ResponseCodes", "ResponseCodeList.Add"});
    EXPECT_EQ(expected, steps());

    // Every insertion goes to the front of its list.
    for (const auto& add : rt::trace().of("Add", "DataItemList"))
        EXPECT_EQ((std::vector<std::string>{add.args.at(1), add.args.at(2)}), (std::vector<std::string>{"1", "0"}));
}

TEST_F(CommandsTest, ConstantItemCarriesOnlyKindAndI2Value) {
    build();
    ASSERT_EQ(S_OK, describe("read_pv_output_info"));
    auto constants = rt::trace().of("put_Constant", "DataItem");
    ASSERT_EQ(1u, constants.size());
    EXPECT_EQ("I2:255", constants[0].args.at(0));
}

TEST_F(CommandsTest, DescribingAgainAppendsATransactionAndReplacesTheCodes) {
    build();
    ASSERT_EQ(S_OK, describe("read_pv"));
    auto firstCodes = command("read_pv")->responseCodes;
    ASSERT_EQ(S_OK, describe("read_pv"));
    CommandView v = view(command("read_pv"));
    ASSERT_EQ(2u, v.transactions.size());
    EXPECT_EQ(v.transactions[0].reply, v.transactions[1].reply);
    EXPECT_EQ(0, v.transactions[1].number);
    EXPECT_EQ(4u, v.codes.size());
    EXPECT_NE(firstCodes.get(), command("read_pv")->responseCodes.get());
}

TEST_F(CommandsTest, UnknownNameDescribesNothing) {
    build();
    ASSERT_EQ(S_OK, describe("Read_PV"));
    EXPECT_TRUE(rt::trace().calls().empty());
}

// A failure at the n-th runtime call (or the n-th creation) of any command's description
// ends it with that very HRESULT, for every n; nothing is left alive.
TEST_F(CommandsTest, FailureAtEveryRuntimeCallEndsTheDescription) {
    DeviceArrays arrays;
    arrays.codes[1] = 1;  // so that command 9 reports as well
    const HRESULT planted = hr(0x80041234);
    for (const auto& name : UniversalCommands) {
        SCOPED_TRACE(name);
        build(arrays);
        ASSERT_EQ(S_OK, describe(name));
        const long calls = rt::faults().calls();
        const long creations = rt::faults().creations();
        ASSERT_GT(calls, 0);
        for (long n = 1; n <= calls + creations; ++n) {
            build(arrays);
            const bool creation = n > calls;
            if (creation)
                rt::faults().failCreationAt(n - calls, planted);
            else
                rt::faults().failCall(n, planted);
            ASSERT_EQ(planted, describe(name)) << (creation ? "creation " : "call ") << (creation ? n - calls : n);
            CommandView v = view(command(name));
            if (!v.codes.empty()) {
                EXPECT_EQ(1u, v.transactions.size());
            }
            session.reset();
            ASSERT_EQ(0, rt::LiveObjects()) << (creation ? "creation " : "call ") << n;
        }
    }
}

}  // namespace
}  // namespace cmdtest
