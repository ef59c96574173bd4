// set_current: the current output test that fixes the analog output by command 40.
#include "service_fixture.h"

namespace service_test {
namespace {

// Expected record of set_current publishing its locals; in the four-milliamp flow it appears
// before the loop warning, before the level list and before the continue text.
const std::string SetLocals =
    "set_current: PublishLocals(status:BYREF|DISPATCH, disp_string1:BYREF|DISPATCH, disp_string2:BYREF|DISPATCH, "
    "var_id:BYREF|ARRAY|I4, choice:BYREF|I4, slen1:BYREF|I4, slen2:BYREF|I4)";
// Ends at the arrow so each test appends the scripted answer index, such as LevelChoice + "0" for
// the 4mA entry.
const std::string LevelChoice =
    "set_current: SelectFromList(\"Choose analog output level\", I2:0, \"4mA;20mA;Other;End\") -> ";
// Shown only after command 40 has been sent; the End test checks that no Acknowledge carries this
// text.
const std::string ContinueText =
    "set_current: Acknowledge(\"Continue will exit Current Output Test|ru|Продолжите для завершения теста токового "
    "выхода\", I2:0) -> 0";

using SetCurrentTest = ServiceTest;

// Choice 0 picks 4mA; only the first 16 lines are compared because the abort method's lines follow
// ProcessAbort.
TEST_F(SetCurrentTest, FourMilliampsFixesTheOutputUntilTheUserContinues) {
    session->script().choices = {0};
    EXPECT_EQ(S_OK, run(u"set_current"));
    const Lines lines = flow();
    // Guards the iterator arithmetic lines.begin() + 16 below, which would run past the end on a
    // shorter flow.
    ASSERT_LE(16u, lines.size());
    // leave_fixed_current_mode is queued before return_to_normal is removed, and only then is
    // command 40 sent.
    EXPECT_EQ((Lines{"set_current: SetResponseCodesHandling(0)", "set_current: SetDeviceStatusHandling(255, 0)",
                     "set_current: SetXmtrDeviceStatusHandling(255, 0)", "set_current: SetXmtrResponseCodesHandling(0)",
                     SetLocals, "set_current: " + LoopWarning,
                     "set_current: AddAbortMethod(\"return_to_normal\") -> True", SetLocals, LevelChoice + "0",
                     "set_current: AssignFloat(\"loop_current\", 4) -> True",
                     "set_current: AddAbortMethod(\"leave_fixed_current_mode\") -> True",
                     "set_current: RemoveAbortMethod(\"return_to_normal\") -> True",
                     "set_current: Send(40, status) -> 0 [0, 0]", SetLocals, ContinueText,
                     "set_current: ProcessAbort()"}),
              Lines(lines.begin(), lines.begin() + 16));
    // ProcessAbort ran only the method still queued; return_to_normal was removed before the send
    // and so does not run.
    EXPECT_EQ((Lines{"leave_fixed_current_mode"}), abortMethods());
    // The list prompt and the choices pass through the dictionary, in this order.
    Lines looked;
    // flow() drops GetDictionaryString entries, so the lookups are read here straight from the
    // dialog and filtered to the body's own calls.
    for (const auto& e : session->dialog().of("GetDictionaryString"))
        if (e.method == "set_current") looked.push_back(e.args.at(0));
    EXPECT_EQ((Lines{"\"Choose analog output level|fr|Choisir le niveau de sortie analogique|de|Wert Analogausgang "
                     "w?hlen|kt|anarogusyuturyoku reberuwo senntakusitekudasai\"",
                     "\"4mA;20mA;Other;End|fr|4mA;20mA;Autre;Fin|de|4mA;20mA;Anderer Wert;Ende|kt|4.b.mA;20mA;.e."
                     "sonota;syuuryou\""}),
              looked);
}

// One row per list answer, with the values the script supplies and the assignments and value
// prompts expected from the body.
struct ChoiceCase {
    const char* name;
    // Index into "4mA;20mA;Other;End"; rows use 0, 1 and 2.
    int choice;
    // Values handed to the value prompt; empty for the fixed levels, which never ask.
    std::vector<Variant> typed;
    Lines assigned;  // the body's AssignFloat
    Lines asked;     // GetDevVarValue
};

// Makes gtest print a row by its name in failure messages.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class SetCurrentChoiceTest : public SetCurrentTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Whatever the level, the body assigns it once, sends command 40 exactly once and leaves only
// leave_fixed_current_mode queued.
TEST_P(SetCurrentChoiceTest, EachLevelIsAssignedSentOnceAndReleasedOnce) {
    const auto& c = GetParam();
    session->script().choices = {c.choice};
    session->script().values = {c.typed.begin(), c.typed.end()};
    EXPECT_EQ(S_OK, run(u"set_current"));
    Lines assigned;
    for (const auto& e : session->dialog().of("AssignFloat"))
        if (e.method == "set_current") assigned.push_back(e.text());
    EXPECT_EQ(c.assigned, assigned);
    EXPECT_EQ(c.asked, calls("GetDevVarValue"));
    Lines sentByBody;
    // Filtering to set_current leaves out any Send made by an abort method.
    for (const auto& e : session->dialog().of("Send"))
        if (e.method == "set_current") sentByBody.push_back(e.args.at(0));
    EXPECT_EQ((Lines{"40"}), sentByBody);
    EXPECT_EQ((Lines{"leave_fixed_current_mode"}), abortMethods());
}

// For Other, the typed R8 12.3456789 is assigned as 12.34567928314209, the value of the 32-bit
// float nearest to it; the lambda names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Levels, SetCurrentChoiceTest,
    ::testing::Values(
        ChoiceCase{"FourMilliamps", 0, {}, {"set_current: AssignFloat(\"loop_current\", 4) -> True"}, {}},
        ChoiceCase{"TwentyMilliamps", 1, {}, {"set_current: AssignFloat(\"loop_current\", 20) -> True"}, {}},
        ChoiceCase{"Other",
                   2,
                   {Variant::r8(12.3456789)},
                   {"set_current: AssignFloat(\"loop_current\", 12.34567928314209) -> True"},
                   {"set_current: GetDevVarValue(\"Output\", I2:0, \"loopCurrentLoc\") -> 0 R8:12.3456789"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Choice 3 is End: nothing is sent, and return_to_normal, still queued, is the method that runs.
TEST_F(SetCurrentTest, EndSendsNothingAndReturnsToNormalOnce) {
    session->script().choices = {3};
    EXPECT_EQ(S_OK, run(u"set_current"));
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ((Lines{"return_to_normal"}), abortMethods());
    for (const auto& shown : calls("Acknowledge")) EXPECT_EQ(std::string::npos, shown.find("Continue will exit"));
}

// Command 40 is answered with first status byte 3 for the 20mA choice; the refusal is reported
// once and the flow continues as if the level had been set.
TEST_F(SetCurrentTest, ARefusedLevelIsShownOnceAndTheOutputIsStillReleased) {
    session->script().choices = {1};
    answer(40, {3, 0});
    EXPECT_EQ(S_OK, run(u"set_current"));
    const Lines lines = flow();
    const auto shown = std::find(lines.begin(), lines.end(), "set_current: DisplayResponseStatus(40, 3)");
    ASSERT_NE(lines.end(), shown);
    // After the refusal, the continue text and ProcessAbort follow, and leave_fixed_current_mode
    // then assigns 0 to loop_current.
    EXPECT_EQ((Lines{SetLocals, ContinueText, "set_current: ProcessAbort()",
                     "leave_fixed_current_mode: AssignFloat(\"loop_current\", 0) -> True"}),
              Lines(shown + 1, shown + 5));
    EXPECT_EQ(1u, count("DisplayResponseStatus"));
    EXPECT_EQ((Lines{"leave_fixed_current_mode"}), abortMethods());
}

// Step 5 is the warning, with nothing queued yet; step 9 is the list, with return_to_normal
// queued; steps 13 and 14 are the send and the continue text, after the queue swap.
TEST_F(SetCurrentTest, AnAbortRunsTheMethodQueuedAtThatStep) {
    // Steps: four set-ups, warning, queue, two lookups, list, assignment, queue swap,
    // send, continue text.
    const std::vector<std::pair<int, Lines>> cases = {
        {5, {}},
        {9, {"return_to_normal"}},
        {13, {"leave_fixed_current_mode"}},
        {14, {"leave_fixed_current_mode"}},
    };
    for (const auto& [step, ran] : cases) {
        // The dialog and the trace are cleared so that each case is judged only on its own run.
        session->dialog().clear();
        rt::trace().clear();
        session->script().choices = {0};
        session->script().abortAfterStep = step;
        EXPECT_EQ(S_OK, run(u"set_current"));
        EXPECT_EQ(ran, abortMethods()) << "abort after step " << step;
    }
}

// A list choice and the source line at which the bad reference for that choice is expected to be
// reported.
struct SiteCase {
    int choice;
    const char* line;
};
void PrintTo(const SiteCase& c, std::ostream* os) { *os << "choice " << c.choice << " at line " << c.line; }

class SetCurrentReferenceTest : public SetCurrentTest, public ::testing::WithParamInterface<SiteCase> {};

// Element 0 of dynamic_variables is registered as a plain variable, so each choice's reference
// through it is reported at column 43 of its own line.
TEST_P(SetCurrentReferenceTest, AnElementThatIsNoCollectionReportsAtTheChosenSite) {
    session->addArray("dynamic_variables", {{0, "loop_current", hart::ItemKindVariable}});
    session->script().choices = {GetParam().choice};
    // Supplies the value for the Other choice; the fixed levels leave it unused.
    session->script().values = {Variant::r4(10.0f)};
    EXPECT_EQ(S_OK, run(u"set_current"));
    const Lines all = messages();
    ASSERT_LE(1u, all.size());
    EXPECT_EQ(DevicePath + GetParam().line + ", 43: reference must evaluate to collections", all.at(0));
    // The first 36 characters cover "set_current: AssignFloat(" plus the quoted !Nothing! target,
    // so the assigned value and the result are not compared.
    EXPECT_EQ("set_current: AssignFloat(\"!Nothing!\"", calls("AssignFloat").at(0).substr(0, 36));
}

INSTANTIATE_TEST_SUITE_P(Sites, SetCurrentReferenceTest,
                         ::testing::Values(SiteCase{0, "7162"}, SiteCase{1, "7166"}, SiteCase{2, "7172"}));

// An empty collection makes the member lookup fail at column 49; an empty array then yields
// Nothing without any diagnostic.
TEST_F(SetCurrentTest, AMissingMemberReportsAtTheMemberColumnAndAMissingElementNothing) {
    session->addCollection("currentConcentration_collection", {});
    session->script().choices = {1};
    EXPECT_EQ(S_OK, run(u"set_current"));
    EXPECT_EQ(DevicePath + "7166, 49: reference evaluates to Nothing", messages().at(0));

    session->addArray("dynamic_variables", {});
    session->script().choices = {0};
    // The diagnostics accumulate across both runs, so the second run is checked by the count it
    // adds, which must be zero.
    const std::size_t before = messages().size();
    EXPECT_EQ(S_OK, run(u"set_current"));
    EXPECT_EQ(before, messages().size());
    Lines assigned;
    for (const auto& e : session->dialog().of("AssignFloat"))
        if (e.method == "set_current") assigned.push_back(e.text());
    // The assignment to a Nothing target is still made and returns False.
    EXPECT_EQ("set_current: AssignFloat(\"!Nothing!\", 4) -> False", assigned.back());
}

}  // namespace
}  // namespace service_test
