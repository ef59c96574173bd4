// The order in which a device command fills its CommandItem, and what a failing runtime call
// leaves behind: command 169, whose second half is described by a function of its own.
#include "device_commands_fixture.h"

namespace devcmd {
namespace {

std::vector<std::string> outline() {
    std::vector<std::string> out;
    for (const auto& call : rt::trace().calls()) {
        const std::string step = call.kind + "." + call.member;
        if (step == "CommandItem.put_Number" || step == "CommandItem.put_Operation" ||
            step == "Transaction.put_Number" || step == "ResponseCode.put_Code")
            out.push_back(step + "(" + call.args.at(0) + ")");
        else if (step == "TransactionList.Add" || step == "CommandItem.putref_ResponseCodes" ||
                 step == "ResponseCodeList.Add")
            out.push_back(step);
    }
    return out;
}

TEST_F(DeviceCommandsTest, WriteServiceVariablesFillsItsTransactionsThenItsCodes) {
    ASSERT_EQ(S_OK, describe("write_service_variables"));
    const auto steps = outline();
    std::vector<std::string> expected = {"CommandItem.put_Number(169)", "CommandItem.put_Operation(1)"};
    for (int t = 0; t < 4; ++t) {
        expected.push_back("Transaction.put_Number(" + std::to_string(t) + ")");
        expected.push_back("TransactionList.Add");
    }
    expected.push_back("CommandItem.putref_ResponseCodes");
    for (int code = 0; code < 3; ++code) {
        expected.push_back("ResponseCode.put_Code(" + std::to_string(code) + ")");
        expected.push_back("ResponseCodeList.Add");
    }
    EXPECT_EQ(expected, steps);
}

// A failure in the second half ends the description with that failure; transactions 0 and
// 1 stay appended, nothing is reported.
TEST_F(DeviceCommandsTest, FailureInTheSecondHalfOfWriteServiceVariablesKeepsTheFirstHalf) {
    constexpr HRESULT Injected = hr(0x80041234);
    ASSERT_EQ(S_OK, describe("write_service_variables"));
    long third = 0, seen = 0;
    const auto& calls = rt::trace().calls();
    for (std::size_t n = 0; n < calls.size() && !third; ++n)
        if (calls[n].kind == "Transaction" && calls[n].member == "put_Number" && ++seen == 3)
            third = static_cast<long>(n) + 1;
    ASSERT_NE(0, third);

    build();
    rt::faults().failCall(third, Injected);
    EXPECT_EQ(Injected, describe("write_service_variables"));
    const json c = command("write_service_variables");
    ASSERT_EQ(2u, c["Transactions"].size());
    EXPECT_EQ((Items{"response_code", "device_status", "I2:1", "valuedUpperValue"}),
              renderList(c["Transactions"][1], "Reply"));
    EXPECT_FALSE(c.contains("ResponseCodes"));
    EXPECT_TRUE(reports().empty());
}

}  // namespace
}  // namespace devcmd
