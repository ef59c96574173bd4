// Reading the gas table: the names of all eight groups, the gas presence scan over the
// raw name bytes, the flags of the gases found, and the flags that withdraw the method
// and offer the gas library selection.
#include "device_methods_fixture.h"

#include <algorithm>

namespace device_methods_test {
namespace {

using GasTableTest = DeviceMethodsTest;

std::string flagOf(int gas) {
    return "gasAscii_" + std::to_string((gas - 1) / 4 + 1) + "_" + std::to_string((gas - 1) % 4 + 1) + "_flag";
}

// The gas flags assigned during the run, by gas number.
std::vector<int> flaggedGases(const Lines& assignments) {
    std::vector<int> gases;
    for (int gas = 1; gas <= 32; ++gas)
        for (const auto& a : assignments)
            if (a == "IAssign(\"" + flagOf(gas) + "\", 1) -> True") gases.push_back(gas);
    return gases;
}

TEST_F(GasTableTest, AFullTableIsReadTwiceAndEveryGasIsFlagged) {
    gasTable({Full, Full, Full, Full, Full, Full, Full, Full}, 8);
    EXPECT_EQ(S_OK, run(u"read_table_of_gases"));
    const Lines lines = dialog();
    EXPECT_EQ((Lines{"SetDeviceStatusHandling(255, 0)", "SetResponseCodesHandling(0)",
                     "SetXmtrDeviceStatusHandling(255, 0)", "SetXmtrResponseCodesHandling(0)",
                     "IAssign(\"setNumber\", 0) -> True", "Send(129)", "IAssign(\"setNumber\", 4) -> True",
                     "Send(129)"}),
              Lines(lines.begin(), lines.begin() + 8));
    EXPECT_EQ(8u, count("Send"));
    EXPECT_EQ(8u, count("SendCommandTrans"));
    EXPECT_EQ(416u, count("IntValue"));
    // Each group's 52 bytes are read right after its send, gas 1 byte 1 first.
    const auto reads = session->dialog().of("IntValue");
    EXPECT_EQ("\"gas_uint_1_1\"", reads.at(0).args.at(0));
    EXPECT_EQ("\"gas_uint_1_13\"", reads.at(12).args.at(0));
    EXPECT_EQ("\"gas_uint_4_13\"", reads.at(51).args.at(0));
    EXPECT_EQ("\"gas_uint_1_1\"", reads.at(52).args.at(0));

    std::vector<int> all(32);
    for (int gas = 1; gas <= 32; ++gas) all[gas - 1] = gas;
    EXPECT_EQ(all, flaggedGases(only({"IAssign"})));
    EXPECT_EQ((Lines{"IAssign(\"gasAscii_8_4_flag\", 1) -> True", "IAssign(\"gasAscii_show_flag\", 1) -> True",
                     "IAssign(\"library_gas_flag\", 1) -> True", "IAssign(\"read_library_gas_flag\", 1) -> True",
                     "SaveValues() -> 0", "ProcessAbort()"}),
              Lines(lines.end() - 6, lines.end()));
    EXPECT_EQ("I2:1", value("gasAscii_5_3_flag"));
}

struct ScanCase {
    const char* name;
    std::vector<GroupBytes> table;  // the device's groups 1 to 8
    Lines groupsRead;               // setNumber of each transaction-1 read
    std::vector<int> flagged;
};
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class GasPresenceScanTest : public GasTableTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(GasPresenceScanTest, ReadsGroupsUpToTheFirstEmptyOneAndFlagsThePresentGases) {
    const ScanCase& c = GetParam();
    gasTable(c.table, 8);
    EXPECT_EQ(S_OK, run(u"read_table_of_gases"));
    Lines groupsRead;
    const auto entries = session->dialog().entries;
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].builtin == "SendCommandTrans") {
            EXPECT_EQ((std::vector<std::string>{"129", "1"}), entries[i].args);
            groupsRead.push_back(entries[i - 1].args.at(1));  // the setNumber assigned just before
        }
    EXPECT_EQ(c.groupsRead, groupsRead);
    EXPECT_EQ(c.flagged, flaggedGases(only({"IAssign"})));
    // The method withdraws itself and offers the selection whatever the scan found.
    EXPECT_EQ("I2:1", value("read_library_gas_flag"));
    EXPECT_EQ("I2:1", value("library_gas_flag"));
    EXPECT_EQ("I2:1", value("gasAscii_show_flag"));
    EXPECT_EQ(1u, count("SaveValues"));
}

const GroupBytes SecondEmpty{0x41, 0, 0x43, 0x44};

INSTANTIATE_TEST_SUITE_P(
    Tables, GasPresenceScanTest,
    ::testing::Values(
        ScanCase{"FirstGroupEmpty", {Empty, Full, Full, Full, Full, Full, Full, Full}, {"0"}, {}},
        ScanCase{"ThirdGroupEmpty",
                 {Full, Full, Empty, Full, Full, Full, Full, Full},
                 {"0", "4", "8"},
                 {1, 2, 3, 4, 5, 6, 7, 8}},
        ScanCase{"EmptyPlaceInsideAGroup",
                 {SecondEmpty, Empty, Full, Full, Full, Full, Full, Full},
                 {"0", "4"},
                 {1, 3, 4}},
        ScanCase{"LastGroupTotalNotTested",
                 {Full, Full, Full, Full, Full, Full, Full, Empty},
                 {"0", "4", "8", "12", "16", "20", "24", "28"},
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                  28}}),
    [](const auto& info) { return std::string(info.param.name); });

// Group 3 holds gases, but its raw-byte read is refused and the variables still hold
// group 2's bytes: the refusal is shown, the group counts as absent, no group after it is
// read, and the gases found are flagged; the incomplete table can be read again, so the
// method stays offered.
TEST_F(GasTableTest, ARefusedGroupReadIsShownAndLeavesTheMethodOffered) {
    for (bool inAbort : {false, true}) {
        SCOPED_TRACE(inAbort ? "as an abort method" : "");
        session->dialog().clear();
        session->setValue("read_library_gas_flag", Variant::i2(0));
        gasTableFailingAt(3, {6, 0}, 8);
        EXPECT_EQ(S_OK, run(u"read_table_of_gases", inAbort));
        EXPECT_EQ((Lines{"0", "4", "8"}), groupsRead());
        EXPECT_EQ(2u * 52u + 1u, count("IntValue"));  // the bytes of groups 1 and 2, the response code
        EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}), flaggedGases(only({"IAssign"})));
        const Lines lines = dialog();
        const auto refused = std::find(lines.begin(), lines.end(), "SendCommandTrans(129, 1) -> -1");
        ASSERT_NE(lines.end(), refused);
        EXPECT_EQ((Lines{"IntValue(\"response_code\") -> 6", "DisplayResponseStatus(129, 6)",
                         "IAssign(\"gasAscii_1_1_flag\", 1) -> True"}),
                  Lines(refused + 1, refused + 4));
        EXPECT_EQ((Lines{"IAssign(\"gasAscii_2_4_flag\", 1) -> True", "IAssign(\"gasAscii_show_flag\", 1) -> True",
                         "IAssign(\"library_gas_flag\", 1) -> True", "SaveValues() -> 0", "ProcessAbort()"}),
                  Lines(lines.end() - 5, lines.end()));
        EXPECT_EQ("I2:0", value("read_library_gas_flag"));
    }
}

// A read that the device does not answer ends the method right after it, run as an abort
// method too: no further send, no flag, nothing saved, and the method stays offered.
struct UnansweredReadCase {
    const char* name;
    std::size_t send;  // the unanswered send of command 129, counted from 1: 1-8 names, 9- groups
    bool inAbort;
    Lines lastLines;
};
void PrintTo(const UnansweredReadCase& c, std::ostream* os) { *os << c.name; }

class UnansweredReadTest : public GasTableTest, public ::testing::WithParamInterface<UnansweredReadCase> {};

TEST_P(UnansweredReadTest, AnUnansweredReadAbortsTheMethodAndKeepsItOffered) {
    const auto& c = GetParam();
    session->setValue("read_library_gas_flag", Variant::i2(0));
    gasTable({Full, Full, Full, Full, Full, Full, Full, Full}, 8);
    auto& answers = session->script().sends[129];
    answers.assign(c.send - 1, {0, 0});
    answers.push_back({.answered = false});
    answers.push_back({0, 0});
    EXPECT_EQ(S_OK, run(u"read_table_of_gases", c.inAbort));
    const Lines lines = dialog();
    ASSERT_LE(c.lastLines.size(), lines.size());
    EXPECT_EQ(c.lastLines, Lines(lines.end() - static_cast<std::ptrdiff_t>(c.lastLines.size()), lines.end()));
    EXPECT_EQ(0u, count("SaveValues"));
    EXPECT_EQ(0u, count("DisplayResponseStatus"));
    EXPECT_EQ("I2:0", value("read_library_gas_flag"));
}

INSTANTIATE_TEST_SUITE_P(
    Reads, UnansweredReadTest,
    ::testing::Values(UnansweredReadCase{"FirstNameRead", 1, false, {"IAssign(\"setNumber\", 0) -> True", "Send(129)"}},
                      UnansweredReadCase{"ThirdNameRead", 3, false, {"IAssign(\"setNumber\", 8) -> True", "Send(129)"}},
                      UnansweredReadCase{"FirstGroupRead", 9, false, {"SendCommandTrans(129, 1) -> -3"}},
                      UnansweredReadCase{"ThirdGroupRead", 11, false, {"SendCommandTrans(129, 1) -> -3"}},
                      UnansweredReadCase{"ThirdNameReadAsAbortMethod", 3, true,
                                         {"IAssign(\"setNumber\", 8) -> True", "Send(129)"}},
                      UnansweredReadCase{"ThirdGroupReadAsAbortMethod", 11, true, {"SendCommandTrans(129, 1) -> -3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GasTableTest, OneNonZeroByteMakesAGasPresentAndAnEmptyPlaceKeepsItsFlag) {
    session->setValue("gasAscii_1_2_flag", Variant::i2(1));  // from an earlier reading
    reply(129, {});
    std::map<std::u16string, Variant> bytes;
    for (int k = 1; k <= 4; ++k)
        for (int j = 1; j <= 13; ++j)
            bytes[u"gas_uint_" + rt::u16(std::to_string(k)) + u"_" + rt::u16(std::to_string(j))] = Variant::i2(0);
    bytes[u"gas_uint_1_1"] = Variant::i2(1);
    bytes[u"gas_uint_4_7"] = Variant::i2(255);
    for (int i = 1; i < 8; ++i) reply(129, {});
    reply(129, bytes);
    gasTable({Empty});
    EXPECT_EQ(S_OK, run(u"read_table_of_gases"));
    EXPECT_EQ((std::vector<int>{1, 4}), flaggedGases(only({"IAssign"})));
    EXPECT_EQ("I2:1", value("gasAscii_1_2_flag"));
    EXPECT_EQ(2u, count("SendCommandTrans"));  // group 1 held gases, so group 2 is read
}

// The refused name is missing from the table: the scan and the rest go on, but the method
// stays offered, so that the table can be read again.
TEST_F(GasTableTest, ARefusedNameReadIsShownTheNextGroupIsStillReadAndTheMethodStaysOffered) {
    session->setValue("read_library_gas_flag", Variant::i2(0));
    gasTable({Full, Full, Full, Full, Full, Full, Full, Full}, 8);
    auto& answers = session->script().sends[129];
    answers.assign(8, {0, 0});
    answers[2] = {5, 0};
    EXPECT_EQ(S_OK, run(u"read_table_of_gases"));
    EXPECT_EQ(8u, count("SendCommandTrans"));
    EXPECT_EQ(32u, flaggedGases(only({"IAssign"})).size());
    EXPECT_EQ(1u, count("SaveValues"));
    EXPECT_EQ("I2:0", value("read_library_gas_flag"));
    const Lines lines = dialog();
    EXPECT_EQ((Lines{"IAssign(\"setNumber\", 0) -> True", "Send(129)", "IAssign(\"setNumber\", 4) -> True",
                     "Send(129)", "IAssign(\"setNumber\", 8) -> True", "Send(129)", "DisplayResponseStatus(129, 5)",
                     "IAssign(\"setNumber\", 12) -> True", "Send(129)"}),
              Lines(lines.begin() + 4, lines.begin() + 13));
    EXPECT_EQ(8u, count("Send"));
}

TEST_F(GasTableTest, AnAbortAtANameReadEndsBeforeTheScanAndKeepsTheMethodOffered) {
    session->setValue("read_library_gas_flag", Variant::i2(0));
    answer(129, {5});
    session->script().abortAfterStep = 7;  // four set-ups, setNumber, the send, its status display
    EXPECT_EQ(S_OK, run(u"read_table_of_gases"));
    EXPECT_EQ(1u, count("Send"));
    EXPECT_EQ(0u, count("SendCommandTrans"));
    EXPECT_EQ(0u, count("SaveValues"));
    EXPECT_EQ("I2:0", value("read_library_gas_flag"));
}

TEST_F(GasTableTest, AnAbortAtARawByteReadEndsBeforeAnyFlag) {
    gasTable({Full, Full}, 8);
    session->script().abortAfterStep = 4 + 16 + 1 + 1;  // set-ups, the name reads, setNumber, the send
    EXPECT_EQ(S_OK, run(u"read_table_of_gases"));
    EXPECT_EQ(1u, count("SendCommandTrans"));
    EXPECT_EQ(0u, count("IntValue"));
    const Lines lines = dialog();
    EXPECT_EQ((Lines{"IAssign(\"setNumber\", 0) -> True", "SendCommandTrans(129, 1) -> 0"}),
              Lines(lines.end() - 2, lines.end()));
}

TEST_F(GasTableTest, ASumOutsideSixteenBitsEndsTheRunWithOverflow) {
    reply(129, {});
    for (int i = 1; i < 8; ++i) reply(129, {});
    reply(129, {{u"gas_uint_2_1", Variant::i2(30000)}, {u"gas_uint_2_2", Variant::i2(30000)}});
    EXPECT_EQ(DISP_E_OVERFLOW, run(u"read_table_of_gases"));
    EXPECT_EQ(0u, count("SaveValues"));
    EXPECT_EQ(Lines{}, only({"ProcessAbort"}));
}

}  // namespace
}  // namespace device_methods_test
