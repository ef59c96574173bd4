// loop_test and the fixed-current methods it queues.
#include "methods_fixture.h"

#include <deque>

namespace methods_test {
namespace {

using Lines = std::vector<std::string>;

// loop_test publishes its eight locals before each dialog builtin that follows its set-up, so this
// line recurs before every prompt.
const std::string LoopLocals =
    "loop_test: PublishLocals(status:BYREF|DISPATCH, choice:BYREF|I4, var_id:BYREF|ARRAY|I4, "
    "use_abort_method:BYREF|I4, disp_string1:BYREF|DISPATCH, disp_string2:BYREF|DISPATCH, slen1:BYREF|I4, "
    "slen2:BYREF|I4)";
// The options are indexed from 0: 4mA=0 up to 20mA=4, Other=5, End=6. A test appends the scripted
// choice to make the whole dialog line.
const std::string LevelChoice =
    "loop_test: SelectFromList(\"Choose analog output level\", I2:0, \"4mA;8mA;12mA;16mA;20mA;Other;End\") -> ";
// This is return_to_normal's only acknowledgement, and it is the last dialog line whenever the
// loop ends through it.
const std::string LoopNote =
    "return_to_normal: Acknowledge(\"NOTE-Loop may be returned to automatic control\", I2:0) -> 0";

using LoopTest = MethodsTest;

// Choosing End (6) at the first prompt skips every send. The set-up still warns, queues
// return_to_normal and sets four handlings. ProcessAbort then runs return_to_normal, which
// publishes its two locals and shows the note.
TEST_F(LoopTest, EndAtTheFirstPromptSendsNothingAndReturnsToNormal) {
    session->script().choices = {6};
    EXPECT_EQ(S_OK, run(u"loop_test"));
    EXPECT_EQ((Lines{LoopLocals,
                     "loop_test: Acknowledge(\"WARN-Loop should be removed from automatic control\", I2:0) -> 0",
                     "loop_test: AddAbortMethod(\"return_to_normal\") -> True",
                     "loop_test: SetResponseCodesHandling(0)",
                     "loop_test: SetDeviceStatusHandling(255, 0)",
                     "loop_test: SetXmtrDeviceStatusHandling(255, 0)",
                     "loop_test: SetXmtrResponseCodesHandling(0)",
                     LoopLocals,
                     LevelChoice + "6",
                     "loop_test: ProcessAbort()",
                     "return_to_normal: PublishLocals(disp_string1:BYREF|DISPATCH, slen1:BYREF|I4)",
                     LoopNote}),
              dialog());
}

// With choices 4 mA, 8 mA and End, each accepted level assigns loop_current and shows the
// fixed-output notice. Only the first success swaps return_to_normal for leave_fixed_current_mode,
// so there is one Remove and two Adds. The leaving method assigns 0.
TEST_F(LoopTest, TwoSuccessesSwapTheAbortMethodOnceAndEndByLeavingFixedCurrent) {
    session->script().choices = {0, 1, 6};
    EXPECT_EQ(S_OK, run(u"loop_test"));
    EXPECT_EQ((Lines{"loop_test: AssignFloat(\"loop_current\", 4) -> True",
                     "loop_test: AssignFloat(\"loop_current\", 8) -> True",
                     "leave_fixed_current_mode: AssignFloat(\"loop_current\", 0) -> True"}),
              calls("AssignFloat"));
    EXPECT_EQ(1u, count("RemoveAbortMethod"));
    EXPECT_EQ((Lines{"loop_test: AddAbortMethod(\"return_to_normal\") -> True",
                     "loop_test: AddAbortMethod(\"leave_fixed_current_mode\") -> True"}),
              calls("AddAbortMethod"));
    // The notice fills %0 from an id array, so its second argument is BYREF|ARRAY|I4 where plain
    // texts pass I2:0.
    const std::string fixed = "loop_test: Acknowledge(\"Fld dev output is fixed at %0 mA\", BYREF|ARRAY|I4) -> 0";
    EXPECT_EQ((Lines{"loop_test: Acknowledge(\"WARN-Loop should be removed from automatic control\", I2:0) -> 0",
                     fixed, fixed,
                     "leave_fixed_current_mode: Acknowledge(\"NOTE-Loop may be returned to automatic control\", "
                     "I2:0) -> 0"}),
              calls("Acknowledge"));
    EXPECT_EQ((Lines{"\"loop_test\"", "\"leave_fixed_current_mode\""}), contexts());
    // "End" aborts before a third send of the loop test; the leaving method sends once.
    EXPECT_EQ(3u, count("Send"));
}

// For 16 mA (choice 3), the device answers code 3. The code is shown and the user is asked again,
// with no Delay. No success swapped the abort method, so End runs return_to_normal.
TEST_F(LoopTest, TooHighBeforeAnySuccessIsShownAndTheUserChoosesAgain) {
    session->script().choices = {3, 6};
    answer(40, {3});
    EXPECT_EQ(S_OK, run(u"loop_test"));
    EXPECT_EQ((Lines{"loop_test: DisplayResponseStatus(40, 3)"}), calls("DisplayResponseStatus"));
    EXPECT_EQ(2u, count("SelectFromList"));
    EXPECT_EQ(0u, count("Delay"));
    EXPECT_EQ((Lines{"\"loop_test\"", "\"return_to_normal\""}), contexts());
}

// Code 7 for 12 mA is shown, then the method delays with its aborting text and aborts through
// return_to_normal. Only the last six lines are compared, because the set-up lines are covered
// elsewhere.
TEST_F(LoopTest, ErrorBeforeAnySuccessAbortsThroughReturnToNormal) {
    session->script().choices = {2};
    answer(40, {7});
    EXPECT_EQ(S_OK, run(u"loop_test"));
    const Lines lines = dialog();
    EXPECT_EQ((Lines{"loop_test: DisplayResponseStatus(40, 7)", LoopLocals,
                     "loop_test: Delay(2, \"Aborting method due to last error\", I2:0)", "loop_test: ProcessAbort()",
                     "return_to_normal: PublishLocals(disp_string1:BYREF|DISPATCH, slen1:BYREF|I4)", LoopNote}),
              Lines(lines.end() - 6, lines.end()));
}

// The leaving method then meets a device that keeps refusing: run as an abort method it
// gives up after ten passes and claims nothing.
TEST_F(LoopTest, ErrorAfterASuccessLeavesFixedCurrentModeWithinTenPasses) {
    // Command 40 is answered 0 for 4 mA, then 5 for 20 mA. The accepted first level swaps in
    // leave_fixed_current_mode, which the refused second level then runs.
    session->script().choices = {0, 4};
    answer(40, {0, 5});
    EXPECT_EQ(S_OK, run(u"loop_test"));
    EXPECT_EQ((Lines{"\"loop_test\"", "\"leave_fixed_current_mode\""}), contexts());
    // The dialog is counted per method to separate the leaving method's sends and acknowledgements
    // from the loop test's.
    std::size_t leaving = 0, shownByLeaving = 0;
    for (const auto& e : session->dialog().entries) {
        if (e.method != "leave_fixed_current_mode") continue;
        leaving += e.builtin == "Send";
        shownByLeaving += e.builtin == "Acknowledge";
    }
    EXPECT_EQ(10u, leaving);
    EXPECT_EQ(0u, shownByLeaving);
    EXPECT_EQ("loop_test: DisplayResponseStatus(40, 5)", calls("DisplayResponseStatus").at(0));
    EXPECT_EQ("loop_test: Delay(2, \"Aborting method due to last error\", I2:0)", calls("Delay").at(0));
}

// The device falls silent while the leaving method sends command 40, at once or after a
// refusal: the leaving method ends there, with no note that the loop is back in automatic
// control and no response code the device did not give.
TEST_F(LoopTest, AnUnansweredSendEndsTheLeavingMethodWithoutTheNote) {
    using Answer = rt::MethodScript::SendAnswer;
    // The three answers are accepted (code 0), refused (code 5) and silent (not answered at all).
    const Answer accepted{0, 0}, refused{5, 0}, silent{.answered = false};
    struct Case {
        const char* name;
        std::deque<Answer> answers;  // the loop test's send, then the leaving method's
        Lines shownCodes;
    };
    // The leaving method sends once per answer after the loop test's first. For example,
    // AfterARefusal has 3 answers and gives 2 sends, while AtOnce gives 1. Only the refusal's code
    // 5 is ever shown.
    for (const Case& c : {Case{"AtOnce", {accepted, silent}, {}},
                          Case{"AfterARefusal", {accepted, refused, silent},
                               {"leave_fixed_current_mode: DisplayResponseStatus(40, 5)"}}}) {
        SCOPED_TRACE(c.name);
        // Both cases share the session, so the dialog and trace are cleared, and each case
        // overwrites the choices and the queue for 40.
        session->dialog().clear();
        rt::trace().clear();
        session->script().choices = {0, 6};
        session->script().sends[40] = c.answers;
        EXPECT_EQ(S_OK, run(u"loop_test"));
        EXPECT_EQ((Lines{"\"loop_test\"", "\"leave_fixed_current_mode\""}), contexts());
        EXPECT_EQ(c.shownCodes, calls("DisplayResponseStatus"));
        std::size_t leavingSends = 0;
        for (const auto& e : session->dialog().entries) {
            EXPECT_FALSE(e.method == "leave_fixed_current_mode" && e.builtin == "Acknowledge") << e.text();
            leavingSends += e.method == "leave_fixed_current_mode" && e.builtin == "Send";
        }
        EXPECT_EQ(c.answers.size() - 1, leavingSends);
        // The unanswered send is the last thing the run does; no acknowledgement or response
        // display follows it.
        EXPECT_TRUE(session->dialog().entries.back().noAnswer) << session->dialog().entries.back().text();
    }
}

// Other (5) asks the user for loop_current through GetDevVarValue, which returns the scripted R4
// 9.5. The value is then stored in the session as VT_R4.
TEST_F(LoopTest, OtherAsksForTheAnalogValueItselfAndSendsIt) {
    session->script().choices = {5, 6};
    session->script().values = {Variant::r4(9.5f)};
    EXPECT_EQ(S_OK, run(u"loop_test"));
    EXPECT_EQ((Lines{"loop_test: GetDevVarValue(\"Output\", I2:0, \"loop_current\") -> 0 R4:9.5"}),
              calls("GetDevVarValue"));
    EXPECT_EQ(VT_R4, session->value("loop_current").vt);
}

// As an abort method, End still calls ProcessAbort twice, yet no abort method gets a context; the
// single Send is the one recorded.
TEST_F(LoopTest, AsAnAbortMethodEndStillSendsAndTheLoopEnds) {
    session->script().choices = {6};
    EXPECT_EQ(S_OK, run(u"loop_test", true));
    EXPECT_EQ((Lines{"loop_test: ProcessAbort()", "loop_test: ProcessAbort()"}), calls("ProcessAbort"));
    EXPECT_EQ(1u, count("Send"));
    EXPECT_EQ(1u, contexts().size());
}

// Run as an abort method, the loop test ends at a send the device does not answer: the
// code 3 of the answer before it is not shown again, nor is the output claimed fixed.
TEST_F(LoopTest, AsAnAbortMethodAnUnansweredSendEndsTheLoop) {
    // The first send answers code 3 for 16 mA. The second, for 4 mA, is unanswered and ends the
    // run, so the queued code 0 is never used. That gives two prompts, two sends, and only the
    // opening warning acknowledged.
    session->script().choices = {3, 0, 6};
    session->script().sends[40] = {{3, 0}, {.answered = false}, {0, 0}};
    EXPECT_EQ(S_OK, run(u"loop_test", true));
    EXPECT_EQ((Lines{"loop_test: DisplayResponseStatus(40, 3)"}), calls("DisplayResponseStatus"));
    EXPECT_EQ(2u, count("Send"));
    EXPECT_EQ(2u, count("SelectFromList"));
    EXPECT_EQ((Lines{"loop_test: Acknowledge(\"WARN-Loop should be removed from automatic control\", I2:0) -> 0"}),
              calls("Acknowledge"));
    EXPECT_TRUE(session->dialog().entries.back().noAnswer);
    EXPECT_EQ(1u, contexts().size());
}

// Each statement that names the analog value has its own position.
struct OptionCase {
    int option;
    const char* position;  // "line, column" of the statement
};
// The position strings carry their own leading padding, so none is printed after "at".
void PrintTo(const OptionCase& c, std::ostream* os) { *os << "option " << c.option << " at" << c.position; }

class LoopReferenceTest : public MethodsTest, public ::testing::WithParamInterface<OptionCase> {};

// dynamic_variables[0] is a plain variable, so the reference fails at the option's statement. Code
// 3 keeps the level unaccepted, and End follows, so exactly one diagnostic is expected.
TEST_P(LoopReferenceTest, EachOptionReportsAtItsOwnPosition) {
    session->addArray("dynamic_variables", {{0, "loop_current", hart::ItemKindVariable}});
    session->script().choices = {GetParam().option, 6};
    answer(40, {3});
    EXPECT_EQ(S_OK, run(u"loop_test"));
    ASSERT_EQ(1u, session->diagnostics().size());
    EXPECT_EQ(std::string(R"(C:\\Orvel_v14_tulo\\import\\Orvel_CMN7_2_rev1.DDL:)") + GetParam().position +
                  ": reference must evaluate to collections",
              rt::utf8(session->diagnostics()[0]));
}

// Positions are right-aligned to four characters before the comma, as "  63, 79". Other's
// statement is at column 103, the others at 79.
INSTANTIATE_TEST_SUITE_P(Options, LoopReferenceTest,
                         ::testing::Values(OptionCase{0, "  63, 79"}, OptionCase{1, "  67, 79"},
                                           OptionCase{2, "  71, 79"}, OptionCase{3, "  75, 79"},
                                           OptionCase{4, "  79, 79"}, OptionCase{5, "  84,103"}),
                         [](const auto& info) { return "option" + std::to_string(info.param.option); });

// The element is an empty collection, so ANALOG_VALUE evaluates to Nothing both at the assignment
// and at the notice's id. VarId then receives "!Nothing!" and returns 0. Only the first two
// diagnostics are compared.
TEST_F(LoopTest, TheFixedOutputNoticeTakesTheIdAtItsOwnPosition) {
    session->addCollection("other_collection", {});
    session->addArray("dynamic_variables", {{0, "other_collection"}});
    session->script().choices = {0, 6};
    EXPECT_EQ(S_OK, run(u"loop_test", true));
    const std::string path = R"(C:\\Orvel_v14_tulo\\import\\Orvel_CMN7_2_rev1.DDL:)";
    std::vector<std::string> messages;
    for (const auto& m : session->diagnostics()) messages.push_back(rt::utf8(m));
    EXPECT_EQ((Lines{path + "  63, 85: reference evaluates to Nothing",
                     path + " 118, 90: reference evaluates to Nothing"}),
              Lines(messages.begin(), messages.begin() + 2));
    EXPECT_EQ("loop_test: VarId(\"!Nothing!\") -> 0", calls("VarId").at(0));
}

using FixedCurrentTest = MethodsTest;

// An accepted first send leads to: assign 0, four handlings, locals, a 3-second delay, the send,
// locals again, then the note.
TEST_F(FixedCurrentTest, LeavingIsAcceptedAtOnce) {
    EXPECT_EQ(S_OK, run(u"leave_fixed_current_mode"));
    const std::string locals =
        "leave_fixed_current_mode: PublishLocals(status:BYREF|DISPATCH, var_id:BYREF|ARRAY|I4, "
        "disp_string1:BYREF|DISPATCH, slen1:BYREF|I4)";
    Lines lines = dialog();
    lines.erase(lines.begin() + 7);  // the Send line names the buffer object
    EXPECT_EQ((Lines{"leave_fixed_current_mode: AssignFloat(\"loop_current\", 0) -> True",
                     "leave_fixed_current_mode: SetResponseCodesHandling(0)",
                     "leave_fixed_current_mode: SetXmtrResponseCodesHandling(0)",
                     "leave_fixed_current_mode: SetDeviceStatusHandling(255, 0)",
                     "leave_fixed_current_mode: SetXmtrDeviceStatusHandling(255, 0)", locals,
                     "leave_fixed_current_mode: Delay(3, \"Returning fld dev to original output\", I2:0)", locals,
                     "leave_fixed_current_mode: Acknowledge(\"NOTE-Loop may be returned to automatic control\", "
                     "I2:0) -> 0"}),
              lines);
}

// Codes 6, 16 and 0 give three passes, each with a delay and a send. Only the refusals are shown.
// The ByteAt count is written per pass: three reads on each refused pass and two on the accepted
// one.
TEST_F(FixedCurrentTest, LeavingRepeatsUntilAcceptedReadingTheCodeAnewForEveryTest) {
    answer(40, {6, 16, 0});
    EXPECT_EQ(S_OK, run(u"leave_fixed_current_mode"));
    EXPECT_EQ(3u, count("Delay"));
    EXPECT_EQ(3u, count("Send"));
    EXPECT_EQ((Lines{"leave_fixed_current_mode: DisplayResponseStatus(40, 6)",
                     "leave_fixed_current_mode: DisplayResponseStatus(40, 16)"}),
              calls("DisplayResponseStatus"));
    EXPECT_EQ(1u, count("Acknowledge"));
    EXPECT_EQ(3u + 3u + 2u, rt::trace().count("ByteAt"));
}

// The user's abort ends the leaving method after its one send, so the note is never shown.
TEST_F(FixedCurrentTest, LeavingAbortedByTheUserShowsNoNote) {
    answer(40, {6});
    session->script().abortAfterStep = 9;  // after the first response display
    EXPECT_EQ(S_OK, run(u"leave_fixed_current_mode"));
    EXPECT_EQ(1u, count("Send"));
    EXPECT_EQ(0u, count("Acknowledge"));
}

// Each notice publishes its two locals and shows one text, with no handling calls in between.
TEST_F(FixedCurrentTest, TheNoticesShowOneTextAndMakeNoSetUp) {
    EXPECT_EQ(S_OK, run(u"return_to_normal"));
    EXPECT_EQ(S_OK, run(u"warning_message"));
    EXPECT_EQ((Lines{"return_to_normal: PublishLocals(disp_string1:BYREF|DISPATCH, slen1:BYREF|I4)", LoopNote,
                     "warning_message: PublishLocals(disp_string1:BYREF|DISPATCH, slen1:BYREF|I4)",
                     "warning_message: Acknowledge(\"WARN-Remove loop from automatic control before sending. You "
                     "may return loop to automatic control after sending.\", I2:0) -> 0"}),
              dialog());
}

}  // namespace
}  // namespace methods_test
