// The trim reset, the device reset and the self test, and the items they rely on.
#include "methods_fixture.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace methods_test {
namespace {

using Lines = std::vector<std::string>;

// ---------------------------------------------------------------------------
// device_variable_trim_reset
// ---------------------------------------------------------------------------
class TrimResetTest : public MethodsTest {
protected:
    // Starts each trim test with trim code 0 and known concentration trim points; the collection
    // test reads 1.5 and 99 back through FVarValue, so changing them here changes its expected
    // lines.
    void SetUp() override {
        MethodsTest::SetUp();
        session->setValue("device_variable_trim_code", Variant::i2(0));
        session->setValue("currentConcentrationLTP", Variant::r4(1.5f));
        session->setValue("currentConcentrationUTP", Variant::r4(99.0f));
    }
    // Gathers the first argument of each Send builtin in dialog order, so a test compares the
    // sequence of sent command numbers, such as {"80", "83", "80"} when the reset is confirmed.
    std::vector<std::string> sends() const {
        std::vector<std::string> out;
        for (const auto& e : session->dialog().of("Send")) out.push_back(e.args.at(0));
        return out;
    }
};

// The PublishLocals line the method emits before each user interaction; it appears three times in
// the expected opening lines, so a change to the method's locals changes every one of them.
const std::string TrimLocals =
    "device_variable_trim_reset: PublishLocals(status:BYREF|DISPATCH, disp_string1:BYREF|DISPATCH, "
    "disp_string2:BYREF|DISPATCH, ack:BYREF|UI1, var_id:BYREF|ARRAY|I4, slen1:BYREF|I4, slen2:BYREF|I4, "
    "lower_trim_point:BYREF|R4, upper_trim_point:BYREF|R4)";

// Choice 0 answers the "Yes;No" list with Yes, and the scripted value 3 is what GetDevVarValue
// returns for the trim code; the set-up value -20 and var id 42 then show up in the reads checked
// below.
TEST_F(TrimResetTest, YesResetsAndReadsTheTrimPointsAgain) {
    session->script().choices = {0};
    session->script().values = {Variant::i2(3)};
    session->setValue("sensorTemperatureLTP", Variant::r4(-20.0f));
    session->script().varIds[u"sensorTemperatureUnits"] = 42;
    EXPECT_EQ(S_OK, run(u"device_variable_trim_reset"));
    // One send before the question, one after Yes and one more read afterwards.
    EXPECT_EQ((Lines{"80", "83", "80"}), sends());
    // Only the first eleven dialog lines are fixed: four status-handling set-ups, the loop
    // warning, the abort method registration, the second warning and the value prompt, with the
    // locals line between them.
    const Lines lines = dialog();
    EXPECT_EQ((Lines{"device_variable_trim_reset: SetDeviceStatusHandling(255, 0)",
                     "device_variable_trim_reset: SetResponseCodesHandling(0)",
                     "device_variable_trim_reset: SetXmtrDeviceStatusHandling(255, 0)",
                     "device_variable_trim_reset: SetXmtrResponseCodesHandling(0)", TrimLocals,
                     "device_variable_trim_reset: Acknowledge(\"WARN-Loop should be removed from automatic control\", "
                     "I2:0) -> 0",
                     "device_variable_trim_reset: AddAbortMethod(\"return_to_normal\") -> True", TrimLocals,
                     "device_variable_trim_reset: Acknowledge(\"WARN-This will affect sensor calibration\", I2:0) -> 0",
                     TrimLocals,
                     "device_variable_trim_reset: GetDevVarValue(\"Select fld dev var sensor to trim\", I2:0, "
                     "\"device_variable_trim_code\") -> 0 I2:3"}),
              Lines(lines.begin(), lines.begin() + 11));
    // Each trim-point reference reads the code anew, right before its builtin.
    Lines reads;
    // Only the three lookup builtins are kept; the expected order has IVarValue -> 3 before each
    // of the lower point, upper point and units lookups, so reading the code once and reusing it
    // would drop two of the six lines. sensorTemperatureUTP was never set and reads 0.
    for (const auto& e : session->dialog().entries)
        if (e.builtin == "IVarValue" || e.builtin == "FVarValue" || e.builtin == "VarId") reads.push_back(e.text());
    EXPECT_EQ((Lines{"device_variable_trim_reset: IVarValue(\"device_variable_trim_code\") -> 3",
                     "device_variable_trim_reset: FVarValue(\"sensorTemperatureLTP\") -> -20",
                     "device_variable_trim_reset: IVarValue(\"device_variable_trim_code\") -> 3",
                     "device_variable_trim_reset: FVarValue(\"sensorTemperatureUTP\") -> 0",
                     "device_variable_trim_reset: IVarValue(\"device_variable_trim_code\") -> 3",
                     "device_variable_trim_reset: VarId(\"sensorTemperatureUnits\") -> 42"}),
              reads);
    // The prompt is passed with its %{...} placeholders unexpanded and the var id array by
    // reference; the returned index 0 is the Yes answer.
    EXPECT_EQ((Lines{"device_variable_trim_reset: SelectFromList(\"Current trimpoints: %{lower_trim_point} and "
                     "%{upper_trim_point} %{0}.\r\n\r\nDo you want to reset them?\", BYREF|ARRAY|I4, \"Yes;No\") -> 0"}),
              calls("SelectFromList"));
    // A single context means return_to_normal never ran.
    EXPECT_EQ(1u, contexts().size());
}

// Choice 1 is No, which ends the method after the first send; the last line is compared on its
// first 42 characters, which is the 26-character method name, ": " and the 14-character builtin
// name.
TEST_F(TrimResetTest, NoEndsAfterTheFirstReadWithoutAbortMethod) {
    session->script().choices = {1};
    EXPECT_EQ(S_OK, run(u"device_variable_trim_reset"));
    EXPECT_EQ((Lines{"80"}), sends());
    EXPECT_EQ("device_variable_trim_reset: SelectFromList", dialog().back().substr(0, 42));
    // No second context, so the abort method registered earlier did not run.
    EXPECT_EQ(1u, contexts().size());
}

// Response code 5 to the first send is shown, followed by the 2-second aborting delay, and no trim
// point is read; the abort method registered before the send then runs as a second context.
TEST_F(TrimResetTest, ARefusedReadAbortsThroughReturnToNormal) {
    answer(80, {5});
    EXPECT_EQ(S_OK, run(u"device_variable_trim_reset"));
    EXPECT_EQ((Lines{"device_variable_trim_reset: DisplayResponseStatus(80, 5)"}), calls("DisplayResponseStatus"));
    EXPECT_EQ((Lines{"device_variable_trim_reset: Delay(2, \"Aborting method due to last error\", I2:0)"}),
              calls("Delay"));
    EXPECT_EQ(0u, count("FVarValue"));
    EXPECT_EQ((Lines{"\"device_variable_trim_reset\"", "\"return_to_normal\""}), contexts());
}

// Code 16 to the reset send after Yes stops the method before the third send, and return_to_normal
// runs.
TEST_F(TrimResetTest, ARefusedResetAbortsWithoutReadingAgain) {
    session->script().choices = {0};
    answer(83, {16});
    EXPECT_EQ(S_OK, run(u"device_variable_trim_reset"));
    EXPECT_EQ((Lines{"80", "83"}), sends());
    EXPECT_EQ((Lines{"device_variable_trim_reset: DisplayResponseStatus(83, 16)"}), calls("DisplayResponseStatus"));
    EXPECT_EQ((Lines{"\"device_variable_trim_reset\"", "\"return_to_normal\""}), contexts());
}

// Run as an abort method (second argument true), the refused read calls ProcessAbort once but does
// not stop: both trim points are still read and the question is asked, where choice 1 ends it.
TEST_F(TrimResetTest, AsAnAbortMethodARefusedReadGoesOnToTheQuestion) {
    session->script().choices = {1};
    answer(80, {5});
    EXPECT_EQ(S_OK, run(u"device_variable_trim_reset", true));
    EXPECT_EQ(1u, count("ProcessAbort"));
    EXPECT_EQ(2u, count("FVarValue"));
    EXPECT_EQ(1u, count("SelectFromList"));
}

// Aborting at step 6 stops the method right after the loop warning and before AddAbortMethod is
// reached, so there is no send and nothing to run on abort.
TEST_F(TrimResetTest, AnAbortAtTheLoopWarningSendsNothingAndRunsNoAbortMethod) {
    session->script().abortAfterStep = 6;  // four set-ups, the text, its acknowledgement
    EXPECT_EQ(S_OK, run(u"device_variable_trim_reset"));
    EXPECT_EQ(0u, count("Send"));
    EXPECT_EQ(1u, contexts().size());
}

// Element 0 of transmitter_variables is made a variable, so each reference through it that expects
// a collection reports once at its source position and yields !Nothing!: two FVarValue reads and
// one VarId.
TEST_F(TrimResetTest, AnElementThatIsNoCollectionFailsEachReferenceOnce) {
    session->script().choices = {1};
    session->addArray("transmitter_variables", {{0, "loop_current", hart::ItemKindVariable}});
    EXPECT_EQ(S_OK, run(u"device_variable_trim_reset"));
    // Diagnostics start with the source path holding doubled backslashes, then line and column;
    // the raw string keeps those backslashes as written.
    const std::string path = R"(C:\\Orvel_v14_tulo\\import\\Orvel_COMMON7_rev1.DDL:)";
    Lines messages;
    for (const auto& m : session->diagnostics()) messages.push_back(rt::utf8(m));
    EXPECT_EQ((Lines{path + "3903, 60: reference must evaluate to collections",
                     path + "3904, 60: reference must evaluate to collections",
                     path + "3909, 48: reference must evaluate to collections"}),
              messages);
    EXPECT_EQ((Lines{"device_variable_trim_reset: FVarValue(\"!Nothing!\") -> 0",
                     "device_variable_trim_reset: FVarValue(\"!Nothing!\") -> 0"}),
              calls("FVarValue"));
    EXPECT_EQ((Lines{"device_variable_trim_reset: VarId(\"!Nothing!\") -> 0"}), calls("VarId"));
}

// With the trim code still 0, the concentration collection is used; it has no units member, so
// only the units reference at 3909, 88 reports Nothing while both trim points read the SetUp
// values.
TEST_F(TrimResetTest, ACollectionWithoutUnitsReportsOnlyThatMember) {
    session->script().choices = {1};
    session->addCollection("currentConcentration_collection",
                           {{"LOWER_TRIM_POINT", "currentConcentrationLTP"},
                            {"UPPER_TRIM_POINT", "currentConcentrationUTP"}});
    EXPECT_EQ(S_OK, run(u"device_variable_trim_reset"));
    ASSERT_EQ(1u, session->diagnostics().size());
    EXPECT_EQ(R"(C:\\Orvel_v14_tulo\\import\\Orvel_COMMON7_rev1.DDL:3909, 88: reference evaluates to Nothing)",
              rt::utf8(session->diagnostics()[0]));
    EXPECT_EQ((Lines{"device_variable_trim_reset: FVarValue(\"currentConcentrationLTP\") -> 1.5",
                     "device_variable_trim_reset: FVarValue(\"currentConcentrationUTP\") -> 99"}),
              calls("FVarValue"));
}

// ---------------------------------------------------------------------------
// device_master_reset
// ---------------------------------------------------------------------------
using MasterResetTest = MethodsTest;

// The locals line of device_master_reset; it repeats before each of its user interactions.
const std::string ResetLocals =
    "device_master_reset: PublishLocals(status:BYREF|DISPATCH, xmtr_status:BYREF|DISPATCH, "
    "disp_string1:BYREF|DISPATCH, x:BYREF|I4, number_of_tries:BYREF|I4, slen1:BYREF|I4)";

// Even a clean reset ends with ProcessAbort, so return_to_normal runs after the OK message.
TEST_F(MasterResetTest, ACleanResetIsReportedAndEndsThroughReturnToNormal) {
    EXPECT_EQ(S_OK, run(u"device_master_reset"));
    Lines lines = dialog();
    ASSERT_EQ(15u, lines.size());
    // After this erase the line at index 9 moves to 8, so the next erase removes the GetMoreStatus
    // line and not the line after Send.
    lines.erase(lines.begin() + 7);  // Send names its buffer object
    lines.erase(lines.begin() + 8);  // so does GetMoreStatus
    EXPECT_EQ((Lines{ResetLocals,
                     "device_master_reset: Acknowledge(\"WARN-Loop should be removed from automatic control\", I2:0) "
                     "-> 0",
                     "device_master_reset: AddAbortMethod(\"return_to_normal\") -> True", ResetLocals,
                     "device_master_reset: Acknowledge(\"About to perform device reset\", I2:0) -> 0", ResetLocals,
                     "device_master_reset: PutMessage(\"Device reset in progress, please wait...\", I2:0)",
                     "device_master_reset: SetNoDeviceHandling(2)", ResetLocals,
                     "device_master_reset: Acknowledge(\"Device reset OK\", I2:0) -> 0",
                     "device_master_reset: ProcessAbort()",
                     "return_to_normal: PublishLocals(disp_string1:BYREF|DISPATCH, slen1:BYREF|I4)",
                     "return_to_normal: Acknowledge(\"NOTE-Loop may be returned to automatic control\", I2:0) -> 0"}),
              lines);
}

// One case of the poll test: answers for the additional-status reads, the number of reads
// expected, and the lines expected between the first read and the ProcessAbort.
struct PollCase {
    const char* name;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> answers;  // response code, data byte 0
    std::size_t polls;
    Lines outcome;  // what is shown after the polls, before the process abort
};
// Makes googletest name the case in failure output instead of printing its bytes.
void PrintTo(const PollCase& c, std::ostream* os) { *os << c.name; }

class MasterResetPollTest : public MethodsTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(MasterResetPollTest, PollsWhileBusyAtMostElevenTimesAndShowsTheOutcome) {
    // Each pair becomes one scripted read whose response bytes are the code and 0, with the given
    // data byte 0.
    for (auto [code, data0] : GetParam().answers) session->script().moreStatus.push_back({{code, 0}, {data0}});
    EXPECT_EQ(S_OK, run(u"device_master_reset"));
    EXPECT_EQ(GetParam().polls, count("GetMoreStatus"));
    // Lines are kept only after the first GetMoreStatus and before ProcessAbort, leaving out
    // further reads, locals and dictionary lookups, so only what the user is shown remains.
    Lines shown;
    bool after = false;
    for (const auto& e : session->dialog().entries) {
        if (e.builtin == "ProcessAbort") break;
        if (after && e.builtin != "GetMoreStatus" && e.builtin != "PublishLocals" && e.builtin != "GetDictionaryString")
            shown.push_back(e.text());
        after = after || e.builtin == "GetMoreStatus";
    }
    EXPECT_EQ(GetParam().outcome, shown);
}

// The expected outcome when polling stops at its limit of eleven reads, as in UpdateForever.
const std::string Busy = "device_master_reset: Acknowledge(\"Device may be stuck in Device Reset.\", I2:0) -> 0";
// BusyThenClean: three 32s then 0 give four reads and the OK message. Refused: code 6 shows
// DisplayResponseStatus(48, 6) and the aborting delay. StatusBits: data byte 34 = 2 + 32 shows one
// DisplayXmtrStatus per set bit, lowest first, and 255 shows all eight.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, MasterResetPollTest,
    ::testing::Values(
        PollCase{"BusyThenClean", {{32, 0}, {32, 0}, {32, 0}, {0, 0}}, 4,
                 {"device_master_reset: Acknowledge(\"Device reset OK\", I2:0) -> 0"}},
        PollCase{"UpdateForever", {{8, 0}}, 11, {Busy}},
        PollCase{"Refused", {{6, 0}}, 1,
                 {"device_master_reset: DisplayResponseStatus(48, 6)",
                  "device_master_reset: Delay(2, \"Aborting method due to last error\", I2:0)"}},
        PollCase{"StatusBits", {{0, 34}}, 1,
                 {"device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 2)",
                  "device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 32)"}},
        PollCase{"BitWithoutText", {{0, 1}}, 1,
                 {"device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 1)"}},
        PollCase{"AllBits", {{0, 255}}, 1,
                 {"device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 1)",
                  "device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 2)",
                  "device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 4)",
                  "device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 8)",
                  "device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 16)",
                  "device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 32)",
                  "device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 64)",
                  "device_master_reset: DisplayXmtrStatus(\"device_specific_status_0\", 128)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Code 16 to the reset send ends the method before the no-device handling is set and before any
// poll, with return_to_normal run afterwards.
TEST_F(MasterResetTest, ARefusedResetAbortsBeforeAnyPoll) {
    answer(42, {16});
    EXPECT_EQ(S_OK, run(u"device_master_reset"));
    EXPECT_EQ((Lines{"device_master_reset: DisplayResponseStatus(42, 16)"}), calls("DisplayResponseStatus"));
    EXPECT_EQ(1u, count("Delay"));
    EXPECT_EQ(0u, count("SetNoDeviceHandling"));
    EXPECT_EQ(0u, count("GetMoreStatus"));
    EXPECT_EQ((Lines{"\"device_master_reset\"", "\"return_to_normal\""}), contexts());
}

// As an abort method the refusal does not stop it: polling goes on, and ProcessAbort is called
// twice, once after the refusal and once at the end as in the clean reset.
TEST_F(MasterResetTest, AsAnAbortMethodARefusedResetGoesOnPolling) {
    answer(42, {16});
    EXPECT_EQ(S_OK, run(u"device_master_reset", true));
    EXPECT_EQ(1u, count("SetNoDeviceHandling"));
    EXPECT_EQ(1u, count("GetMoreStatus"));
    EXPECT_EQ(2u, count("ProcessAbort"));
    EXPECT_EQ(1u, contexts().size());
}

// While the device resets it may not answer: with the no-device handling at Retry the
// runtime sends command 48 again and the poll goes on; a device that never answers again
// aborts the method through return_to_normal. Run as an abort method, the method ends
// there too, without claiming the reset went well.
TEST_F(MasterResetTest, AnUnansweredPollIsRetriedBeforeTheMethodAborts) {
    for (bool inAbort : {false, true}) {
        for (bool answersAgain : {true, false}) {
            SCOPED_TRACE(std::string(answersAgain ? "answers again" : "never answers again") +
                         (inAbort ? " as an abort method" : ""));
            // The fixture is shared by all four iterations, so the dialog and trace are cleared to
            // count each run alone.
            session->dialog().clear();
            rt::trace().clear();
            auto& reads = session->script().moreStatus;
            // The first rt::NoDeviceRetries reads go unanswered and one more read follows,
            // answered with code 0 only when answersAgain; GetMoreStatus is still counted once,
            // since the retries are made by the runtime within that call.
            reads.assign(rt::NoDeviceRetries, {{}, {}, false});
            reads.push_back({{0, 0}, {0}, answersAgain});
            EXPECT_EQ(S_OK, run(u"device_master_reset", inAbort));
            EXPECT_EQ(1u, count("GetMoreStatus"));
            const Lines acks = calls("Acknowledge");
            // The OK message and the closing ProcessAbort appear only when the device answers
            // again.
            EXPECT_EQ(answersAgain ? 1 : 0,
                      std::count(acks.begin(), acks.end(),
                                 "device_master_reset: Acknowledge(\"Device reset OK\", I2:0) -> 0"));
            EXPECT_EQ(answersAgain ? 1u : 0u, count("ProcessAbort"));
            // return_to_normal runs as a second context only when the method is not itself running
            // as the abort method.
            const Lines ran = inAbort ? Lines{"\"device_master_reset\""}
                                      : Lines{"\"device_master_reset\"", "\"return_to_normal\""};
            EXPECT_EQ(ran, contexts());
        }
    }
}

// ---------------------------------------------------------------------------
// Self_Test_Method
// ---------------------------------------------------------------------------
struct SelfTestCase {
    const char* name;
    // Response code given to the send of 41; 0 means it was accepted.
    std::uint8_t selfTestResponse;
    // One scripted read per entry, each with empty data.
    std::vector<std::uint8_t> reads;  // response codes of the additional-status reads
    std::size_t polls;
    // Collected from the first Delay on, without reads and locals.
    Lines ending;  // what is shown after the wait
};

void PrintTo(const SelfTestCase& c, std::ostream* os) { *os << c.name; }

class SelfTestTest : public MethodsTest, public ::testing::WithParamInterface<SelfTestCase> {};

TEST_P(SelfTestTest, PollsWhileBusyAtMostFiveTimesAndPassesOnlyOnRealSuccess) {
    const auto& c = GetParam();
    answer(41, {c.selfTestResponse});
    // Each read gets the listed response code and no data bytes.
    for (auto code : c.reads) session->script().moreStatus.push_back({{code, 0}, {}});
    EXPECT_EQ(S_OK, run(u"Self_Test_Method"));
    EXPECT_EQ(c.polls, count("GetMoreStatus"));
    Lines ending;
    // Lines are kept once the Delay has been seen, skipping reads and locals, so the ending holds
    // only the final message or refusal.
    bool after = false;
    for (const auto& e : session->dialog().entries) {
        if (after && e.builtin != "GetMoreStatus" && e.builtin != "PublishLocals") ending.push_back(e.text());
        after = after || e.builtin == "Delay";
    }
    EXPECT_EQ(c.ending, ending);
    // A refused self test is shown once, before the wait.
    std::size_t refusals = 0;
    // Only refusals of the send of 41 are counted; read failures shown as
    // DisplayResponseStatus(48, ...) are not.
    for (const auto& e : session->dialog().of("DisplayResponseStatus")) refusals += e.args.at(0) == "41";
    EXPECT_EQ(c.selfTestResponse != 0 ? 1u : 0u, refusals);
}

const std::string Passed = "Self_Test_Method: Acknowledge(\"Self test passed\", I2:0) -> 0";
// BusyFourTimes: four 32s then 0 use all five reads and pass. StuckInSelfTest: a single queued 32
// still gives five reads and the stuck message. Codes 8 and 14 on the read pass, while 2, 6, 16
// and 64 end with DisplayResponseStatus(48, code).
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SelfTestTest,
    ::testing::Values(
        SelfTestCase{"PassesAtOnce", 0, {0}, 1, {Passed}},
        SelfTestCase{"BusyFourTimes", 0, {32, 32, 32, 32, 0}, 5, {Passed}},
        SelfTestCase{"StuckInSelfTest", 0, {32}, 5,
                     {"Self_Test_Method: PutMessage(\"Aborting test. Device may be stuck in self test\", I2:0)"}},
        SelfTestCase{"ReadWarning", 0, {8}, 1, {Passed}},
        SelfTestCase{"ReadRefused", 0, {16}, 1, {"Self_Test_Method: DisplayResponseStatus(48, 16)"}},
        // Every error code of the last read fails it, not only those command 48 lists.
        SelfTestCase{"ReadErrorCode64", 0, {64}, 1, {"Self_Test_Method: DisplayResponseStatus(48, 64)"}},
        SelfTestCase{"ReadErrorCode2", 0, {2}, 1, {"Self_Test_Method: DisplayResponseStatus(48, 2)"}},
        SelfTestCase{"ReadStatusMismatchWarning", 0, {14}, 1, {Passed}},
        SelfTestCase{"BusyThenError", 0, {32, 6}, 2, {"Self_Test_Method: DisplayResponseStatus(48, 6)"}},
        // A refused self test never passes; its refusal is not shown again at the end.
        SelfTestCase{"SelfTestRefused", 16, {0}, 1, {}},
        SelfTestCase{"SelfTestRefusedReadWarning", 6, {8}, 1, {}},
        SelfTestCase{"SelfTestAndReadRefused", 16, {64}, 1, {"Self_Test_Method: DisplayResponseStatus(48, 64)"}},
        SelfTestCase{"SelfTestRefusedAndStuck", 6, {32}, 5,
                     {"Self_Test_Method: PutMessage(\"Aborting test. Device may be stuck in self test\", I2:0)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A self test whose command or additional-status read the device does not answer is
// aborted by the runtime right there: it neither passes nor goes on polling. Run as an
// abort method, which the abort does not stop, it ends there just the same.
TEST_F(MethodsTest, AnUnansweredSendAbortsTheSelfTest) {
    struct Case {
        const char* name;
        bool selfTestAnswered;
        std::vector<std::optional<std::uint8_t>> reads;  // no value: not answered
        // How many GetMoreStatus calls are made before the unanswered send.
        std::size_t polls;
    };
    for (const bool inAbort : {false, true}) {
        for (const Case& c : {Case{"SelfTest", false, {0}, 0}, Case{"FirstRead", true, {std::nullopt}, 1},
                              Case{"ReadAfterBusy", true, {32, 32, std::nullopt}, 3}}) {
            SCOPED_TRACE(std::string(c.name) + (inAbort ? " as an abort method" : ""));
            session->dialog().clear();
            auto& script = session->script();
            using Answer = rt::MethodScript::SendAnswer;
            // The send of 41 gets a default answer or one marked unanswered; the designated
            // initializer leaves its other fields at their defaults.
            script.sends[41] = {c.selfTestAnswered ? Answer{} : Answer{.answered = false}};
            script.moreStatus.clear();
            for (const auto& code : c.reads)
                script.moreStatus.push_back({{code.value_or(0), 0}, {}, code.has_value()});
            EXPECT_EQ(S_OK, run(u"Self_Test_Method", inAbort));
            EXPECT_EQ(c.polls, count("GetMoreStatus"));
            EXPECT_EQ(0u, count("DisplayResponseStatus"));
            // The last dialog entry must be the unanswered send itself, so nothing is shown after
            // it.
            const auto& last = session->dialog().entries.back();
            EXPECT_TRUE(last.noAnswer) << last.text();
            // A Delay appears only when the self test was answered and polling began; with polls 0
            // there is none.
            EXPECT_EQ(c.polls ? 1u : 0u, count("Delay"));
            EXPECT_EQ(0u, count("PutMessage"));
            EXPECT_EQ((Lines{"Self_Test_Method: Acknowledge(\"About to perform self test\", I2:0) -> 0"}),
                      calls("Acknowledge"));
        }
    }
}

// A refused self test is shown right after the acknowledgement and before the 15-second wait, and
// only the device-status handling is set up first.
TEST_F(MethodsTest, SelfTestMakesOnlyTheDeviceStatusSetUpAndShowsARefusalBeforeWaiting) {
    answer(41, {6});
    EXPECT_EQ(S_OK, run(u"Self_Test_Method"));
    Lines lines = dialog();
    const std::string locals =
        "Self_Test_Method: PublishLocals(number_of_retries:BYREF|I4, status:BYREF|DISPATCH, "
        "xmtr_status:BYREF|DISPATCH)";
    // Index 3 is the Send line, after the set-up, the locals and the acknowledgement.
    lines.erase(lines.begin() + 3);  // Send names its buffer object
    EXPECT_EQ((Lines{"Self_Test_Method: SetDeviceStatusHandling(255, 0)", locals,
                     "Self_Test_Method: Acknowledge(\"About to perform self test\", I2:0) -> 0",
                     "Self_Test_Method: DisplayResponseStatus(41, 6)", locals,
                     "Self_Test_Method: Delay(15, \"Performing self test\", I2:0)"}),
              Lines(lines.begin(), lines.begin() + 6));
}

// ---------------------------------------------------------------------------
// Attributes
// ---------------------------------------------------------------------------
TEST_F(MethodsTest, MethodAttributesAreLabelThenHelp) {
    // The expected order of the members set on each method item; three of the seven methods set a
    // label only.
    const std::vector<std::pair<std::u16string, Lines>> expected = {
        {u"loop_test", {"put_Label", "put_Help"}},
        {u"leave_fixed_current_mode", {"put_Label", "put_Help"}},
        {u"return_to_normal", {"put_Label"}},
        {u"warning_message", {"put_Label"}},
        {u"device_variable_trim_reset", {"put_Label", "put_Help"}},
        {u"device_master_reset", {"put_Label", "put_Help"}},
        {u"Self_Test_Method", {"put_Label"}},
    };
    for (const auto& [name, members] : expected) {
        // Cleared for each method so the trace holds only the calls of its description.
        rt::trace().clear();
        ASSERT_EQ(S_OK, session->describe(hart::ItemKindMethod, name));
        Lines made;
        // Only calls on MethodItem objects are kept, so members set on other objects do not
        // disturb the order.
        for (const auto& c : rt::trace().calls())
            if (c.kind == "MethodItem") made.push_back(c.member);
        EXPECT_EQ(members, made) << rt::utf8(name);
    }
    rt::trace().clear();
    ASSERT_EQ(S_OK, session->describe(hart::ItemKindMethod, u"Self_Test_Method"));
    // The label is passed as one quoted string holding all its language variants, unsplit.
    EXPECT_EQ("\"Self test|fr|Autotest|de|Selbsttest|kt|seruhu tesuto\"", rt::trace().of("put_Label").at(0).args.at(0));
}

TEST_F(MethodsTest, TrimCodeIndexesTheElementsOfTransmitterVariables) {
    ASSERT_EQ(S_OK, session->describe(hart::ItemKindVariable, u"device_variable_trim_code"));
    Lines flags, values;
    // Each class flag is recorded as index=value, in the order set.
    for (const auto& c : rt::trace().of("put_Flag", "ClassFlags")) flags.push_back(c.args.at(0) + "=" + c.args.at(1));
    for (const auto& c : rt::trace().of("Add", "IndexValueList")) values.push_back(c.args.at(0));
    // The last of the 14 flags set is 12, set to True.
    EXPECT_EQ("12=True", flags.back());
    EXPECT_EQ(14u, flags.size());
    // The index values 0 and 3 are the two trim codes the trim tests use, 0 from their SetUp and 3
    // from the Yes test.
    EXPECT_EQ((Lines{"I2:0", "I2:3"}), values);
    // Only the first put_TypeCode and put_Size calls are checked.
    EXPECT_EQ("6", rt::trace().of("put_TypeCode").at(0).args.at(0));
    EXPECT_EQ("1", rt::trace().of("put_Size").at(0).args.at(0));
}

}  // namespace
}  // namespace methods_test
