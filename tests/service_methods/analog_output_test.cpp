// calibrate4mA and calibrate20mA: the DAC trims of the analog output (commands 40, then 45
// or 46).
#include "service_fixture.h"

namespace service_test {
namespace {

// One row per calibration method. It holds the name as text and as UTF-16 for run(), the fixed
// current as the trace renders it, the trim command number as text, the start prompt, and the DD
// lines at which reference failures are reported.
struct Point {
    const char* method;
    const char16_t* wide;
    const char* current;
    const char* trimCommand;
    const char* startPrompt;
    int lines[3];  // DD lines of the assignment, the read-back and the copy of the analog value
};
// The 4 mA point is trimmed with command 45 and the 20 mA point with 46; both fix the current with
// command 40 first.
const Point Point4mA{"calibrate4mA", u"calibrate4mA", "4", "45",
                     "Start the 4mA output calibration procedure|ru|Запустить процедуру калибровки токового выхода",
                     {7042, 7055, 7058}};
const Point Point20mA{"calibrate20mA", u"calibrate20mA", "20", "46",
                      "Start the 20mA output calibration procedure|ru|Запустить процедуру калибровки токового выхода",
                      {7097, 7110, 7113}};

// Lets googletest print a failing parameter by its method name.
void PrintTo(const Point& p, std::ostream* os) { *os << p.method; }

class CalibrationTest : public ServiceTest, public ::testing::WithParamInterface<Point> {
protected:
    // Prefixes a trace line with the method, so line("ProcessAbort()") gives "calibrate4mA:
    // ProcessAbort()".
    std::string line(const std::string& rest) const { return std::string(GetParam().method) + ": " + rest; }
};

TEST_P(CalibrationTest, TheOutputIsFixedTrimmedWithTheEnteredCurrentAndReleased) {
    const Point& p = GetParam();
    // Choice 0 answers Yes to the start question, and the scripted 4.25 answers the prompt for the
    // analog value.
    session->script().choices = {0};
    session->script().values = {Variant::r4(4.25f)};
    EXPECT_EQ(S_OK, run(p.wide));
    const std::string locals = line("PublishLocals(status:BYREF|DISPATCH, choice:BYREF|I4)");
    Lines lines = flow();
    // The trace goes on with leave_fixed_current_mode after ProcessAbort, so only the first 23
    // lines are compared in full and the last one is checked on its own.
    ASSERT_LE(23u, lines.size());
    // The abort method is swapped before command 40: return_to_normal is queued first, then
    // leave_fixed_current_mode is added, and only after that is return_to_normal removed.
    EXPECT_EQ((Lines{line("SetDeviceStatusHandling(255, 0)"), line("SetResponseCodesHandling(0)"),
                     line("SetXmtrDeviceStatusHandling(255, 0)"), line("SetXmtrResponseCodesHandling(0)"), locals,
                     line(LoopWarning), line("AddAbortMethod(\"return_to_normal\") -> True"), locals,
                     line("SelectFromList(\"" + std::string(p.startPrompt) + "\", I2:0, \"Yes;No|ru|Да;Нет\") -> 0"),
                     line("AssignFloat(\"loop_current\", " + std::string(p.current) + ") -> True"),
                     line("AddAbortMethod(\"leave_fixed_current_mode\") -> True"),
                     line("RemoveAbortMethod(\"return_to_normal\") -> True"), line("Send(40, status) -> 0 [0, 0]"),
                     line("FloatValue(\"loop_current\") -> " + std::string(p.current)),
                     line("FAssign(\"localAOValue\", " + std::string(p.current) + ") -> True"), locals,
                     line("GetDevVarValue(\"Input of additional value|ru|\", I2:0, \"localAOValue\") -> 0 R4:4.25"),
                     line("VAssign(\"loop_current\", \"localAOValue\") -> True"),
                     line("Send(" + std::string(p.trimCommand) + ", status) -> 0 [0, 0]"), locals,
                     line("Acknowledge(\"Press OK to finish analog output trim\", I2:0) -> 0"), line("ProcessAbort()"),
                     "leave_fixed_current_mode: AssignFloat(\"loop_current\", 0) -> True"}),
              Lines(lines.begin(), lines.begin() + 23));
    // Only leave_fixed_current_mode ran, through the ProcessAbort that closes the method.
    EXPECT_EQ((Lines{"leave_fixed_current_mode"}), abortMethods());
    EXPECT_EQ("leave_fixed_current_mode: Acknowledge(\"NOTE-Loop may be returned to automatic control\", I2:0) -> 0",
              lines.back());
}

// Choice 1 answers No. Nothing is assigned or sent, and return_to_normal, still queued, ends the
// run.
TEST_P(CalibrationTest, NoSendsNothingAndReturnsToNormal) {
    session->script().choices = {1};
    EXPECT_EQ(S_OK, run(GetParam().wide));
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(0u, count("AssignFloat"));
    EXPECT_EQ((Lines{"return_to_normal"}), abortMethods());
    EXPECT_EQ(ReturnToNormalNote, flow().back());
}

TEST_P(CalibrationTest, ARefusedFixedCurrentEndsThroughLeavingFixedCurrentMode) {
    session->script().choices = {0};
    // The first answer byte is the response code. Code 7 refuses the fixed current, the refusal is
    // shown once, and leave_fixed_current_mode then sends its own command 40.
    answer(40, {7, 0});
    EXPECT_EQ(S_OK, run(GetParam().wide));
    EXPECT_EQ((Lines{"40", "40"}), commands());  // the second is leave_fixed_current_mode's
    EXPECT_EQ((Lines{line("DisplayResponseStatus(40, 7)")}), calls("DisplayResponseStatus"));
    EXPECT_EQ((Lines{"leave_fixed_current_mode"}), abortMethods());
}

TEST_P(CalibrationTest, ARefusedTrimIsShownAndEndsWithoutTheFinishText) {
    const Point& p = GetParam();
    session->script().choices = {0};
    // The row holds the trim command as text, "45" or "46", so it is converted for answer().
    answer(std::stoi(p.trimCommand), {5});
    EXPECT_EQ(S_OK, run(p.wide));
    EXPECT_EQ((Lines{"40", p.trimCommand, "40"}), commands());
    EXPECT_EQ((Lines{line("DisplayResponseStatus(" + std::string(p.trimCommand) + ", 5)")}),
              calls("DisplayResponseStatus"));
    // Once the trim was refused, no Acknowledge may carry the finish text.
    for (const auto& shown : calls("Acknowledge")) EXPECT_EQ(std::string::npos, shown.find("Press OK"));
    EXPECT_EQ((Lines{"leave_fixed_current_mode"}), abortMethods());
}

// Run as an abort method, the run does not stop at refusals: both commands are refused, yet the
// value prompt and the finish text are still reached.
TEST_P(CalibrationTest, AsAnAbortMethodEveryStepRunsPastTheFailures) {
    session->script().choices = {0};
    answer(40, {7});
    answer(std::stoi(GetParam().trimCommand), {5});
    EXPECT_EQ(S_OK, run(GetParam().wide, true));
    // One ProcessAbort per refusal and one at the end.
    EXPECT_EQ(3u, count("ProcessAbort"));
    EXPECT_EQ(1u, count("GetDevVarValue"));
    EXPECT_EQ(line("Acknowledge(\"Press OK to finish analog output trim\", I2:0) -> 0"), calls("Acknowledge").back());
    EXPECT_EQ(1u, contexts().size());
}

// What an abort runs depends on the queue at that moment.
TEST_P(CalibrationTest, AnAbortRunsTheMethodQueuedAtThatStep) {
    // Steps count the builtins of the run. At step 5 nothing is queued yet, at step 7
    // return_to_normal is queued, and from command 40 on leave_fixed_current_mode has replaced it.
    const std::vector<std::pair<int, Lines>> cases = {
        {5, {}},                              // the warning
        {7, {"return_to_normal"}},            // the start question
        {11, {"leave_fixed_current_mode"}},   // command 40
        {14, {"leave_fixed_current_mode"}},   // the value input
    };
    for (const auto& [step, ran] : cases) {
        // Clears the recorded dialog and trace so that abortMethods() sees only this case's run.
        session->dialog().clear();
        rt::trace().clear();
        session->script().choices = {0};
        session->script().abortAfterStep = step;
        EXPECT_EQ(S_OK, run(GetParam().wide));
        EXPECT_EQ(ran, abortMethods()) << "abort after step " << step;
    }
}

// Each of the three statements that name the analog value resolves it anew and reports
// at its own position; the builtin then gets "!Nothing!".
TEST_P(CalibrationTest, EachReferenceToTheAnalogValueFailsAtItsOwnPosition) {
    const Point& p = GetParam();
    // Element 0 of the array is a variable rather than a collection, so each reference through it
    // fails.
    session->addArray("dynamic_variables", {{0, "loop_current", hart::ItemKindVariable}});
    session->script().choices = {0};
    EXPECT_EQ(S_OK, run(p.wide));
    const std::string reason = ": reference must evaluate to collections";
    // Each statement reports once, at its own DD line and column.
    EXPECT_EQ((Lines{DevicePath + std::to_string(p.lines[0]) + ", 43" + reason,
                     DevicePath + std::to_string(p.lines[1]) + ", 64" + reason,
                     DevicePath + std::to_string(p.lines[2]) + ", 38" + reason,
                     R"(C:\\Orvel_v14_tulo\\import\\Orvel_CMN7_2_rev1.DDL: 446, 63)" + reason}),
              messages());
    // at(0) picks the body's call. The builtins go on with "!Nothing!" and report False or 0
    // instead of stopping the method.
    EXPECT_EQ(line("AssignFloat(\"!Nothing!\", " + std::string(p.current) + ") -> False"), calls("AssignFloat").at(0));
    EXPECT_EQ(line("FloatValue(\"!Nothing!\") -> 0"), calls("FloatValue").at(0));
    EXPECT_EQ(line("VAssign(\"!Nothing!\", \"localAOValue\") -> False"), calls("VAssign").at(0));
    // Commands are still sent as in an undisturbed run.
    EXPECT_EQ((Lines{"40", p.trimCommand, "40"}), commands());
}

TEST_P(CalibrationTest, MissingMembersReportAtTheMemberColumns) {
    const Point& p = GetParam();
    // An empty collection makes each member lookup fail. The columns lie six past those of the
    // collection failure: 49 against 43, 70 against 64, and 44 against 38.
    session->addCollection("currentConcentration_collection", {});
    session->script().choices = {0};
    EXPECT_EQ(S_OK, run(p.wide));
    const std::string reason = ": reference evaluates to Nothing";
    // Only the first three messages are compared.
    const Lines all = messages();
    EXPECT_EQ((Lines{DevicePath + std::to_string(p.lines[0]) + ", 49" + reason,
                     DevicePath + std::to_string(p.lines[1]) + ", 70" + reason,
                     DevicePath + std::to_string(p.lines[2]) + ", 44" + reason}),
              Lines(all.begin(), all.begin() + 3));
}

TEST_P(CalibrationTest, AnArrayWithoutElementZeroIsSilent) {
    // An empty array reports nothing, yet the references still resolve to "!Nothing!".
    session->addArray("dynamic_variables", {});
    session->script().choices = {0};
    EXPECT_EQ(S_OK, run(GetParam().wide));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(2u, count("AssignFloat"));  // the body's and leave_fixed_current_mode's
    for (const auto& assigned : calls("AssignFloat")) EXPECT_NE(std::string::npos, assigned.find("!Nothing!"));
}

// Names the two instantiations after the methods.
INSTANTIATE_TEST_SUITE_P(Points, CalibrationTest, ::testing::Values(Point4mA, Point20mA),
                         [](const auto& info) { return std::string(info.param.method); });

}  // namespace
}  // namespace service_test
