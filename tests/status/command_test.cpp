// Command 48 as the runtime holds it after its description: the two transactions with
// their 25 status bytes in wire order, the INFO qualifiers of transaction 1, the constant
// byte, the six response codes with their exact texts, the order in which lists are put
// and filled, and a description that depends on no current value.
#include "status_fixture.h"

namespace statustest {
namespace {

constexpr const char* Command = "read_additional_device_status";

// The 25 additional status bytes by data-byte number; "" is the constant byte 0.
const std::vector<std::string> StatusBytes{
    "device_specific_status_0",  "device_specific_status_1",  "device_specific_status_2",
    "device_specific_status_3",  "device_specific_status_4",  "device_specific_status_5",
    "extended_fld_device_status", "",                          "standardized_status_0",
    "standardized_status_1",     "analog_channel_saturated1", "standardized_status_2",
    "standardized_status_3",     "analog_channel_fixed1",     "device_specific_status_14",
    "device_specific_status_15", "device_specific_status_16", "device_specific_status_17",
    "device_specific_status_18", "device_specific_status_19", "device_specific_status_20",
    "device_specific_status_21", "device_specific_status_22", "device_specific_status_23",
    "device_specific_status_24",
};

json reference(const std::string& name, bool info) {
    json j = {{"Kind", 1}, {"Mask", 0}, {"Reference", {{"kind", 0}, {"name", name}}}};
    if (info) j["IsInfo"] = true;
    return j;
}
json constantZero() { return {{"Constant", {{"value", 0}, {"vt", "I2"}}}, {"Kind", 0}}; }

json statusItems(bool info) {
    json a = json::array();
    for (const auto& name : StatusBytes) a.push_back(name.empty() ? constantZero() : reference(name, info));
    return a;
}
json reply(bool info) {
    json a = json::array({reference("response_code", false), reference("device_status", false)});
    for (const auto& item : statusItems(info)) a.push_back(item);
    return a;
}

class Command48 : public StatusTest {
protected:
    json described() { return view(hart::ItemKindCommand, Command); }
};

TEST_F(Command48, TwoTransactionsCarryTheStatusBytesInWireOrder) {
    ASSERT_EQ(S_OK, describeCommand(Command));
    const json t0 = {{"Number", 0}, {"Request", json::array()}, {"Reply", reply(false)}};
    const json t1 = {{"Number", 1}, {"Request", statusItems(true)}, {"Reply", reply(true)}};
    auto j = described();
    EXPECT_EQ(48, j["Number"]);
    EXPECT_EQ(0, j["Operation"]);
    ASSERT_EQ(2u, j["Transactions"].size());
    EXPECT_EQ(t0, j["Transactions"][0]);
    EXPECT_EQ(t1, j["Transactions"][1]);
    // One byte per item: each reply is 27 bytes, transaction 1's request 25; the constant
    // stands at data byte 7, and status group N at data byte N.
    EXPECT_EQ(27u, j["Transactions"][1]["Reply"].size());
    EXPECT_EQ(constantZero(), j["Transactions"][1]["Request"][7]);
    EXPECT_EQ(reference("device_specific_status_14", true), j["Transactions"][1]["Request"][14]);
    EXPECT_EQ(reference("device_specific_status_5", true), j["Transactions"][1]["Reply"][5 + 2]);
    EXPECT_EQ(0u, rt::trace().count("put_IsIndex"));
}

TEST_F(Command48, SixResponseCodesWithTheirTexts) {
    ASSERT_EQ(S_OK, describeCommand(Command));
    auto code = [](int c, int type, const std::string& text) {
        return json{{"Code", c}, {"Description", text}, {"Help", ""}, {"Type", type}};
    };
    const json expected = json::array({
        code(0, 0, "No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"),
        code(5, 3,
             "Too few data bytes received|fr|Trop peu d'octets re?us|de|Zu wenig Datenbytes empfang"
             "|kt|tadasiku tuusinnsaremasenndesita"),
        code(6, 6,
             "Field device specific error|fr|Erreur sp?cifique instrument|de|Feldger?te-spez.Fehler"
             "|kt|fwi-rudodebaisu era-"),
        code(8, 2, "Update In progress|fr|Mise ? jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu"),
        code(14, 2, "Status bytes mismatch"),
        code(16, 4, "Access restricted|fr|Acc?s limit?|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"),
    });
    EXPECT_EQ(expected, described()["ResponseCodes"]);
}

TEST_F(Command48, ListsArePutAndFilledInOrder) {
    ASSERT_EQ(S_OK, describeCommand(Command));
    // The list-level steps only: lists put, transactions added, items counted between.
    std::vector<std::string> steps;
    int items = 0;
    auto flush = [&] {
        if (items) steps.push_back(std::to_string(items) + " items");
        items = 0;
    };
    for (const auto& c : rt::trace().calls()) {
        if (c.kind == "DataItemList" && c.member == "Add") {
            ++items;
            continue;
        }
        const bool step = c.member == "put_Number" || c.member == "put_Operation" || c.member == "putref_Request" ||
                          c.member == "putref_Reply" || (c.kind == "TransactionList" && c.member == "Add") ||
                          c.member == "putref_ResponseCodes" || (c.kind == "ResponseCodeList" && c.member == "Add");
        if (!step) continue;
        flush();
        steps.push_back(c.kind + "." + c.member + (c.member == "put_Number" ? "(" + c.args.at(0) + ")" : ""));
    }
    flush();
    const std::vector<std::string> expected{
        "CommandItem.put_Number(48)", "CommandItem.put_Operation",
        "Transaction.put_Number(0)",  "Transaction.putref_Request", "Transaction.putref_Reply", "27 items",
        "TransactionList.Add",
        "Transaction.put_Number(1)",  "Transaction.putref_Request", "25 items", "Transaction.putref_Reply", "27 items",
        "TransactionList.Add",
        "CommandItem.putref_ResponseCodes",
        "ResponseCodeList.Add", "ResponseCodeList.Add", "ResponseCodeList.Add",
        "ResponseCodeList.Add", "ResponseCodeList.Add", "ResponseCodeList.Add"};
    EXPECT_EQ(expected, steps);
    // Every item goes to the front, through the list read anew from its transaction.
    const auto adds = rt::trace().of("Add", "DataItemList");
    ASSERT_EQ(79u, adds.size());
    for (const auto& add : adds) EXPECT_EQ((std::vector<std::string>{add.args.at(0), "1", "0"}), add.args);
    EXPECT_EQ(79u, rt::trace().count("get_Request") + rt::trace().count("get_Reply"));
}

TEST_F(Command48, DescriptionDependsOnNoCurrentValueAndResolvesNothing) {
    ASSERT_EQ(S_OK, describeCommand(Command));
    auto first = described();
    for (const auto& name : StatusBytes)
        if (!name.empty()) session->setValue(name, Variant::i2(255));
    rt::trace().clear();
    ASSERT_EQ(S_OK, describeCommand(Command));
    auto second = described();
    // The runtime keeps the transactions of both descriptions; the second pair repeats
    // the first.
    ASSERT_EQ(4u, second["Transactions"].size());
    EXPECT_EQ(first["Transactions"][0], second["Transactions"][2]);
    EXPECT_EQ(first["Transactions"][1], second["Transactions"][3]);
    EXPECT_EQ(first["ResponseCodes"], second["ResponseCodes"]);
    for (const auto& c : rt::trace().calls()) EXPECT_NE("Kernel", c.kind) << c.text();
    EXPECT_TRUE(reports().empty());
}

TEST_F(Command48, FailureEndsTheDescriptionAndKeepsWhatWasPut) {
    constexpr HRESULT Refused = hr(0x80041234);
    rt::faults().failMember("putref_Reply", Refused);  // transaction 0's reply list
    EXPECT_EQ(Refused, describeCommand(Command));
    auto j = described();
    EXPECT_EQ(48, j["Number"]);
    EXPECT_EQ(json::array(), j["Transactions"]);
    EXPECT_EQ(0u, rt::trace().count("Add", "DataItemList"));
}

}  // namespace
}  // namespace statustest
