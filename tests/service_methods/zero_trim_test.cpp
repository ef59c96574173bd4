// zero_trim: the zero calibration with commands 171, 170 and 43.
#include "service_fixture.h"

namespace service_test {
namespace {

// Expected locals record for zero_trim; it precedes each user prompt and the delay.
const std::string ZeroLocals =
    "zero_trim: PublishLocals(status:BYREF|DISPATCH, choice:BYREF|I4, selection:BYREF|I4, "
    "currentConcentrationValue_mask:BYREF|R4, internal_timer_mask:BYREF|I4)";
// Ends at the arrow so each test appends the answer index; 0 is Yes.
const std::string StartQuestion =
    "zero_trim: SelectFromList(\"Start sensor calibration procedure|ru|Запустить процедуру калибровки датчика\", "
    "I2:0, \"Yes;No|ru|Да;Нет\") -> ";
const std::string Completion =
    "zero_trim: Acknowledge(\"Sensor calibration completion|ru|Завершение калибровки датчика\", I2:0) -> 0";

using ZeroTrimTest = ServiceTest;

// Yes sets resetId and waits, then sends 171. It reads the concentration, sends 170, reads the
// timer, shows both readings, sends 43 and ends through ProcessAbort.
TEST_F(ZeroTrimTest, YesResetsTheTimerShowsTheReadingsSetsTheZeroAndReturnsToNormal) {
    session->script().choices = {0};
    session->setValue("currentConcentrationValue", Variant::r8(0.125));
    session->setValue("internal_timer", Variant::i4(42));
    EXPECT_EQ(S_OK, run(u"zero_trim"));
    EXPECT_EQ((Lines{"zero_trim: SetDeviceStatusHandling(255, 0)", "zero_trim: SetResponseCodesHandling(0)",
                     "zero_trim: SetXmtrDeviceStatusHandling(255, 0)", "zero_trim: SetXmtrResponseCodesHandling(0)",
                     ZeroLocals, "zero_trim: " + LoopWarning,
                     "zero_trim: AddAbortMethod(\"return_to_normal\") -> True", ZeroLocals, StartQuestion + "0",
                     ZeroLocals, "zero_trim: Acknowledge(\"Provide zero gas|ru|Подайте нулевой газ\", I2:0) -> 0",
                     "zero_trim: IAssign(\"resetId\", 1) -> True", ZeroLocals, "zero_trim: Delay(1, \"\", I2:0)",
                     "zero_trim: Send(171, status) -> 0 [0, 0]",
                     "zero_trim: FloatValue(\"currentConcentrationValue\") -> 0.125", "zero_trim: SendCommand(170) -> 0",
                     "zero_trim: IntValue(\"internal_timer\") -> 42", ZeroLocals,
                     "zero_trim: Acknowledge(\"Current concetration: %{currentConcentrationValue_mask}.\r\n Second "
                     "Counter from the Start : %{internal_timer_mask}\", I2:0) -> 0",
                     "zero_trim: Send(43, status) -> 0 [0, 0]", ZeroLocals, Completion, "zero_trim: ProcessAbort()",
                     "return_to_normal: PublishLocals(disp_string1:BYREF|DISPATCH, slen1:BYREF|I4)",
                     ReturnToNormalNote}),
              flow());
    // resetId was assigned as the 16-bit integer 1 by the IAssign in the flow.
    EXPECT_EQ("I2:1", rt::render(session->value("resetId")));
}

class ZeroTrimNoTest : public ZeroTrimTest, public ::testing::WithParamInterface<int> {};

// Answers 1 (No), 2 and -1 all skip the calibration; the run ends with the start question,
// ProcessAbort and return_to_normal's note.
TEST_P(ZeroTrimNoTest, AnyAnswerButYesSendsNothingAndReturnsToNormal) {
    session->script().choices = {GetParam()};
    EXPECT_EQ(S_OK, run(u"zero_trim"));
    const Lines lines = flow();
    EXPECT_EQ((Lines{StartQuestion + std::to_string(GetParam()), "zero_trim: ProcessAbort()",
                     "return_to_normal: PublishLocals(disp_string1:BYREF|DISPATCH, slen1:BYREF|I4)",
                     ReturnToNormalNote}),
              Lines(lines.end() - 4, lines.end()));
    EXPECT_EQ(0u, count("IAssign"));
    // Nothing ever assigned resetId, so it stays empty.
    EXPECT_EQ(VT_EMPTY, session->value("resetId").vt);
}

INSTANTIATE_TEST_SUITE_P(Answers, ZeroTrimNoTest, ::testing::Values(1, 2, -1));

// Response code 16 on command 43 makes Send return -1; the code is shown and ProcessAbort follows
// directly.
TEST_F(ZeroTrimTest, ARefusedZeroShowsItsCodeAndEndsWithoutTheCompletionText) {
    session->script().choices = {0};
    answer(43, {16});
    EXPECT_EQ(S_OK, run(u"zero_trim"));
    EXPECT_EQ((Lines{"171", "170", "43"}), commands());
    const Lines lines = flow();
    EXPECT_EQ((Lines{"zero_trim: Send(43, status) -> -1 [16, 0]", "zero_trim: DisplayResponseStatus(43, 16)",
                     "zero_trim: ProcessAbort()",
                     "return_to_normal: PublishLocals(disp_string1:BYREF|DISPATCH, slen1:BYREF|I4)",
                     ReturnToNormalNote}),
              Lines(lines.end() - 5, lines.end()));
}

// A nonzero response code on 171 does not stop the run; the completion text is still the fourth
// Acknowledge, after the warning, the zero-gas prompt and the readings.
TEST_F(ZeroTrimTest, OnlyTheZeroCommandsResponseIsTested) {
    session->script().choices = {0};
    answer(171, {6});
    EXPECT_EQ(S_OK, run(u"zero_trim"));
    EXPECT_EQ((Lines{"171", "170", "43"}), commands());
    EXPECT_EQ(0u, count("DisplayResponseStatus"));
    EXPECT_EQ(Completion, calls("Acknowledge").at(3));
}

// Run as an abort method, the refused zero still reaches the completion text, with ProcessAbort
// recorded twice; the single context shows no abort method ran.
TEST_F(ZeroTrimTest, AsAnAbortMethodARefusedZeroGoesOnToTheCompletionText) {
    session->script().choices = {0};
    answer(43, {16});
    EXPECT_EQ(S_OK, run(u"zero_trim", true));
    EXPECT_EQ(Completion, calls("Acknowledge").back());
    EXPECT_EQ(2u, count("ProcessAbort"));
    EXPECT_EQ(1u, contexts().size());
}

// A zero that the device does not answer is no zero set: run as an abort method, which the
// abort does not stop, the run still ends there, without the completion text.
TEST_F(ZeroTrimTest, AsAnAbortMethodAnUnansweredZeroEndsTheRunWithoutTheCompletionText) {
    // Command 43 gets no answer at all, so Send returns -3 and nothing is recorded after it.
    session->script().choices = {0};
    session->script().sends[43] = {{.answered = false}};
    EXPECT_EQ(S_OK, run(u"zero_trim", true));
    EXPECT_EQ((Lines{"171", "170", "43"}), commands());
    EXPECT_EQ("zero_trim: Send(43, status) -> -3 [no answer]", flow().back());
    EXPECT_EQ(0u, count("ProcessAbort"));
    EXPECT_EQ(1u, contexts().size());
}

// The abort runs what is queued at that moment: nothing at the warning, return_to_normal
// from the start question on.
struct AbortCase {
    // Step after which the script injects the abort, counted as in the set_current step list.
    int step;
    // Commands sent before the abort took effect.
    Lines sent;
    Lines ran;
};
void PrintTo(const AbortCase& c, std::ostream* os) { *os << "abort after step " << c.step; }

class ZeroTrimAbortTest : public ZeroTrimTest, public ::testing::WithParamInterface<AbortCase> {};

// An injected abort ends the run before zero_trim reaches its own ProcessAbort, so none is
// recorded.
TEST_P(ZeroTrimAbortTest, AnAbortRunsTheQueuedMethodAndEndsTheRun) {
    session->script().choices = {0};
    session->script().abortAfterStep = GetParam().step;
    EXPECT_EQ(S_OK, run(u"zero_trim"));
    EXPECT_EQ(GetParam().sent, commands());
    EXPECT_EQ(GetParam().ran, abortMethods());
    EXPECT_EQ(0u, count("ProcessAbort"));
}

INSTANTIATE_TEST_SUITE_P(Steps, ZeroTrimAbortTest,
                         ::testing::Values(AbortCase{5, {}, {}},                               // the warning
                                           AbortCase{7, {}, {"return_to_normal"}},             // the start question
                                           AbortCase{11, {"171"}, {"return_to_normal"}},       // command 171
                                           AbortCase{14, {"171", "170"}, {"return_to_normal"}}  // found at the readings
                                           ));

}  // namespace
}  // namespace service_test
