// The threshold type methods: read the thresholds and show a threshold's bit of
// thresholdLevel through its state variable; write the edited state back as the bit.
#include "device_methods_fixture.h"

namespace device_methods_test {
namespace {

using ThresholdTest = DeviceMethodsTest;

// Every run of these methods begins with these four handling calls. The tests put them first in
// the expected dialog, `lines.begin() + 4` skips them, and they are four of the five steps counted
// before an abort.
const Lines SetUps{"SetResponseCodesHandling(0)", "SetDeviceStatusHandling(255, 0)",
                   "SetXmtrDeviceStatusHandling(255, 0)", "SetXmtrResponseCodesHandling(0)"};

// thresholdLevel 5 is binary 101, so threshold 1's bit (value 1) is set and threshold12State gets
// 2. The expected trace is the four set-ups, command 167, reading thresholdLevel, assigning the
// state, saving and ProcessAbort.
TEST_F(ThresholdTest, ReadMethodDerivesTheStateFromTheBitReadByCommand167) {
    session->setValue("thresholdLevel", Variant::i2(5));
    EXPECT_EQ(S_OK, run(u"show_threshold1_settings_pre"));
    Lines expected = SetUps;
    expected.insert(expected.end(), {"Send(167)", "IntValue(\"thresholdLevel\") -> 5",
                                     "IAssign(\"threshold12State\", 2) -> True", "SaveValues() -> 0", "ProcessAbort()"});
    EXPECT_EQ(expected, dialog());
    EXPECT_EQ(1u, contexts());
}

// One read case: the method, the state variable it assigns, and that variable as value() renders
// it, type and number.
struct ReadCase {
    const char16_t* method;
    const char* state;
    const char* derived;
};

// Each case starts again from thresholdLevel 5 because a read method assigns a state from the bit
// it reads.
TEST_F(ThresholdTest, EachReadMethodTestsItsOwnBit) {
    // thresholdLevel 5: bits 1 and 4 set, bit 2 clear.
    for (const auto& c : {ReadCase{u"show_threshold1_settings_pre", "threshold12State", "I2:2"},
                          ReadCase{u"show_threshold2_settings_pre", "threshold12State", "I2:1"},
                          ReadCase{u"show_threshold3_settings_pre", "threshold3State", "I2:2"}}) {
        session->setValue("thresholdLevel", Variant::i2(5));
        EXPECT_EQ(S_OK, run(c.method));
        // The method name is streamed into the failure message so a failing case shows which
        // method it came from.
        EXPECT_EQ(c.derived, value(c.state)) << rt::utf8(c.method);
    }
}

// answer(167, {9}) makes the read come back with response code 9. The method shows that status and
// still derives the state from the 4 already held, whose bit 4 is set, so threshold3State becomes
// 2.
TEST_F(ThresholdTest, ReadMethodShowsARefusedReadAndDerivesFromTheValueHeld) {
    answer(167, {9});
    session->setValue("thresholdLevel", Variant::i2(4));
    EXPECT_EQ(S_OK, run(u"show_threshold3_settings_pre"));
    const Lines lines = dialog();
    EXPECT_EQ((Lines{"Send(167)", "DisplayResponseStatus(167, 9)", "IntValue(\"thresholdLevel\") -> 4",
                     "IAssign(\"threshold3State\", 2) -> True", "SaveValues() -> 0", "ProcessAbort()"}),
              Lines(lines.begin() + 4, lines.end()));
}

// The abort lands on the fifth step, the send of 167, so no state is assigned and nothing is
// saved.
TEST_F(ThresholdTest, AnAbortAtTheReadEndsTheMethodWithoutSaving) {
    session->script().abortAfterStep = 5;  // the four set-ups and the send
    EXPECT_EQ(S_OK, run(u"show_threshold1_settings_pre"));
    EXPECT_EQ(0u, count("IAssign"));
    EXPECT_EQ(0u, count("SaveValues"));
}

// One write case. A state of 2 sets the method's bit and a state of 1 clears it, as the table
// below shows.
struct WriteCase {
    const char16_t* method;
    const char* state;
    std::int16_t level;       // thresholdLevel before the run
    std::int16_t stateValue;  // the state variable as the user left it
    std::int16_t written;     // thresholdLevel as written with command 166
};

// From 7, state 1 clears bit 1, 2 or 4, giving 6, 5 or 3. From 0, state 2 sets the bit, giving 1,
// 2 or 4. The method reads the state twice, assigns the new level, sends 166 then 167, and
// re-derives the state from the value read back.
TEST_F(ThresholdTest, WriteMethodSetsOrClearsItsBitWritesAndReadsBack) {
    const std::vector<WriteCase> cases{
        {u"show_threshold1_settings_post", "threshold12State", 7, 1, 6},
        {u"show_threshold2_settings_post", "threshold12State", 7, 1, 5},
        {u"show_threshold3_settings_post", "threshold3State", 7, 1, 3},
        {u"show_threshold1_settings_post", "threshold12State", 0, 2, 1},
        {u"show_threshold2_settings_post", "threshold12State", 0, 2, 2},
        {u"show_threshold3_settings_post", "threshold3State", 0, 2, 4},
    };
    for (const auto& c : cases) {
        // The trace is cleared per case so each expected list starts at the set-ups.
        session->dialog().clear();
        session->setValue("thresholdLevel", Variant::i2(c.level));
        session->setValue(c.state, Variant::i2(c.stateValue));
        EXPECT_EQ(S_OK, run(c.method));
        const std::string state = "\"" + std::string(c.state) + "\"";
        const std::string stateValue = std::to_string(c.stateValue), written = std::to_string(c.written);
        Lines expected = SetUps;
        expected.insert(expected.end(), {"IntValue(\"thresholdLevel\") -> " + std::to_string(c.level),
                                         "IntValue(" + state + ") -> " + stateValue,
                                         "IntValue(" + state + ") -> " + stateValue,
                                         "IAssign(\"thresholdLevel\", " + written + ") -> True", "Send(166)",
                                         "Send(167)", "IntValue(\"thresholdLevel\") -> " + written,
                                         "IAssign(" + state + ", " + stateValue + ") -> True", "SaveValues() -> 0",
                                         "ProcessAbort()"});
        EXPECT_EQ(expected, dialog()) << rt::utf8(c.method);
    }
}

// Command 166 answers with response code 1, and 167 returns 0. The written 2 is shown as refused,
// and threshold12State follows the 0 read back, becoming 1 although it was set to 2. The six lines
// checked start after the four set-ups and the three IntValue reads (index 7). The 15 lines are
// these 7, the checked 6, SaveValues and ProcessAbort.
TEST_F(ThresholdTest, ARefusedWriteIsShownAndTheStateFollowsTheValueReadBack) {
    session->setValue("thresholdLevel", Variant::i2(0));
    session->setValue("threshold12State", Variant::i2(2));
    answer(166, {1});
    reply(166, {});
    reply(167, {{u"thresholdLevel", Variant::i2(0)}});  // the device kept its old types
    EXPECT_EQ(S_OK, run(u"show_threshold2_settings_post"));
    const Lines lines = dialog();
    ASSERT_EQ(15u, lines.size());
    EXPECT_EQ((Lines{"IAssign(\"thresholdLevel\", 2) -> True", "Send(166)", "DisplayResponseStatus(166, 1)",
                     "Send(167)", "IntValue(\"thresholdLevel\") -> 0", "IAssign(\"threshold12State\", 1) -> True"}),
              Lines(lines.begin() + 7, lines.begin() + 13));
}

// A state of 0 marks a type that was never read. With threshold12State 2, methods 1 and 2 each set
// their bit and send 166 and 167: 4 becomes 5, then 7. threshold3State 0 makes method 3 publish
// its locals, show the message and abort before any send, so the level stays 7.
TEST_F(ThresholdTest, AWriteBeforeTheTypeWasReadAsksForTheReadAndSendsNothing) {
    // threshold12State was read (by threshold 1's read method), threshold3State was not.
    session->setValue("thresholdLevel", Variant::i2(4));
    session->setValue("threshold12State", Variant::i2(2));
    session->setValue("threshold3State", Variant::i2(0));
    for (const auto* method : {u"show_threshold1_settings_post", u"show_threshold2_settings_post"}) {
        session->dialog().clear();
        EXPECT_EQ(S_OK, run(method));
        EXPECT_EQ(2u, count("Send")) << rt::utf8(method);
        EXPECT_EQ(0u, count("Acknowledge")) << rt::utf8(method);
    }
    EXPECT_EQ("I2:7", value("thresholdLevel"));

    session->dialog().clear();
    EXPECT_EQ(S_OK, run(u"show_threshold3_settings_post"));
    Lines expected = SetUps;
    expected.insert(expected.end(),
                    {"IntValue(\"thresholdLevel\") -> 7", "IntValue(\"threshold3State\") -> 0",
                     "PublishLocals(status:BYREF|DISPATCH, selection:BYREF|I4, thresholdLevel_mask:BYREF|I4)",
                     "Acknowledge(\"Read the type of threshold first!\", I2:0) -> 0", "ProcessAbort()"});
    EXPECT_EQ(expected, dialog());
    EXPECT_EQ("I2:7", value("thresholdLevel"));
}

// Run as an abort method (second argument true), the message is still shown, but the method goes
// on. State 0 is handled like a set request: 0 becomes 4, and the read-back assigns
// threshold3State 2. ProcessAbort is logged twice.
TEST_F(ThresholdTest, AsAnAbortMethodAWriteBeforeTheReadGoesOnAndSetsTheBit) {
    session->setValue("thresholdLevel", Variant::i2(0));
    session->setValue("threshold3State", Variant::i2(0));
    EXPECT_EQ(S_OK, run(u"show_threshold3_settings_post", true));
    EXPECT_EQ((Lines{"Acknowledge(\"Read the type of threshold first!\", I2:0) -> 0",
                     "IAssign(\"thresholdLevel\", 4) -> True", "Send(166)", "Send(167)",
                     "IAssign(\"threshold3State\", 2) -> True"}),
              only({"Acknowledge", "IAssign", "Send"}));
    EXPECT_EQ(2u, count("ProcessAbort"));
}

}  // namespace
}  // namespace device_methods_test
