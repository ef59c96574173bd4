// range_trim: the upper trim point of the concentration with an applied gas (command 82),
// with the switch to the main gas and back (command 130), also when an abort ends the
// run early, and the exit notice at the end.
#include "service_fixture.h"

#include <algorithm>
#include <ostream>
#include <tuple>

namespace service_test {
namespace {

// range_trim publishes these locals before each user interaction, and a full run with the main gas
// publishes them seven times.
const std::string RangeLocals =
    "range_trim: PublishLocals(status:BYREF|DISPATCH, choice:BYREF|I4, isGasChanged:BYREF|I4, selection:BYREF|I4, "
    "var_id:BYREF|ARRAY|I4, currentConcentrationValue_mask:BYREF|R4, internal_timer_mask:BYREF|I4)";
// exitFromServiceMode publishes no locals.
const std::string ExitLocals = "exitFromServiceMode: PublishLocals()";

class RangeTrimTest : public ServiceTest {
protected:
    // Device values read during the run. The concentration 0.5 is copied into the trim value
    // before the prompt, units 161 are written back unchanged, trim code 3 is overwritten with 0,
    // and timer 7 is shown with the concentration; the scripted 50 answers the concentration
    // prompt.
    void SetUp() override {
        ServiceTest::SetUp();
        session->setValue("currentConcentrationValue", Variant::r8(0.5));
        session->setValue("currentConcentrationUnits", Variant::i2(161));
        session->setValue("currentConcentrationTrimPointsSupported", Variant::i2(1));
        session->setValue("device_variable_trim_code", Variant::i2(3));
        session->setValue("internal_timer", Variant::i4(7));
        // gasTypeAscii_write takes these by VAssign: main_gas before the trim and target_gas when
        // switching back.
        session->setValue("target_gas", Variant::str(u"METHANE"));
        session->setValue("main_gas", Variant::str(u"PROPANE"));
        session->script().values = {Variant::r4(50.0f)};
    }
};

// Choices {0, 0} mean Yes to start, then Main gas.
TEST_F(RangeTrimTest, MainGasIsSwitchedInForTheTrimAndTheTargetGasBackAfterIt) {
    session->script().choices = {0, 0};
    EXPECT_EQ(S_OK, run(u"range_trim"));
    // exitFromServiceMode is queued right after the warning, so the closing ProcessAbort runs it
    // and its notice ends the flow.
    EXPECT_EQ((Lines{"range_trim: SetDeviceStatusHandling(255, 0)", "range_trim: SetResponseCodesHandling(0)",
                     "range_trim: SetXmtrDeviceStatusHandling(255, 0)", "range_trim: SetXmtrResponseCodesHandling(0)",
                     RangeLocals, "range_trim: " + LoopWarning,
                     "range_trim: AddAbortMethod(\"exitFromServiceMode\") -> True", RangeLocals,
                     "range_trim: SelectFromList(\"Start sensor calibration procedure|ru|Запустить процедуру "
                     "калибровки датчика\", I2:0, \"Yes;No|ru|Да;Нет\") -> 0",
                     "range_trim: IAssign(\"resetId\", 1) -> True", "range_trim: Send(171, status) -> 0 [0, 0]",
                     "range_trim: Send(132, status) -> 0 [0, 0]", RangeLocals,
                     "range_trim: SelectFromList(\"Select applied gas|ru|Выберите подаваемый газ\", I2:0, \"Main "
                     "gas;Target gas\") -> 0",
                     "range_trim: VAssign(\"gasTypeAscii_write\", \"main_gas\") -> True",
                     "range_trim: Send(130, status) -> 0 [0, 0]",
                     "range_trim: FloatValue(\"currentConcentrationValue\") -> 0.5",
                     "range_trim: FAssign(\"trimCurrentConcentrationValue\", 0.5) -> True", RangeLocals,
                     "range_trim: GetDevVarValue(\"Enter the concentration of the applied gas|ru|Введите концентрацию "
                     "подаваемого газа\", I2:0, \"trimCurrentConcentrationValue\") -> 0 R4:50",
                     RangeLocals, "range_trim: Delay(1, \"\", I2:0)",
                     "range_trim: FloatValue(\"currentConcentrationValue\") -> 0.5", "range_trim: SendCommand(170) -> 0",
                     "range_trim: IntValue(\"internal_timer\") -> 7", RangeLocals,
                     "range_trim: Acknowledge(\"Current concetration: %{currentConcentrationValue_mask}.\r\n Second "
                     "Counter from the Start : %{internal_timer_mask}\", I2:0) -> 0",
                     "range_trim: FloatValue(\"trimCurrentConcentrationValue\") -> 50",
                     "range_trim: FAssign(\"currentConcentrationValue\", 50) -> True",
                     "range_trim: IAssign(\"device_variable_trim_code\", 0) -> True",
                     "range_trim: IntValue(\"device_variable_trim_code\") -> 0",
                     "range_trim: IntValue(\"currentConcentrationUnits\") -> 161",
                     "range_trim: IAssign(\"currentConcentrationUnits\", 161) -> True",
                     "range_trim: IntValue(\"device_variable_trim_code\") -> 0",
                     "range_trim: IAssign(\"currentConcentrationTrimPointsSupported\", 2) -> True",
                     "range_trim: Send(82, status) -> 0 [0, 0]", RangeLocals,
                     "range_trim: Acknowledge(\"Sensor calibration completion|ru|Завершение калибровки датчика\", "
                     "I2:0) -> 0",
                     "range_trim: VAssign(\"gasTypeAscii_write\", \"target_gas\") -> True",
                     "range_trim: Send(130, status) -> 0 [0, 0]", "range_trim: ProcessAbort()", ExitLocals,
                     ExitNotice}),
              flow());
    // The field is written with PROPANE and then METHANE, so it ends holding the target gas.
    EXPECT_EQ("BSTR:\"METHANE\"", rt::render(session->value("gasTypeAscii_write")));
    // The entered 50 was copied from the trim value into the concentration.
    EXPECT_EQ("R4:50", rt::render(session->value("currentConcentrationValue")));
    EXPECT_EQ("I2:2", rt::render(session->value("currentConcentrationTrimPointsSupported")));
    EXPECT_EQ("I2:0", rt::render(session->value("device_variable_trim_code")));
}

// One complete run: the answers to the two questions, the refused commands with their codes, and
// what the run should send, show and leave behind.
struct RunCase {
    const char* name;
    std::vector<std::int32_t> choices;
    std::vector<std::pair<std::int32_t, std::uint8_t>> refusals;  // command, response code
    Lines sent;
    Lines shownCodes;  // DisplayResponseStatus
    bool completed;    // the completion text was shown
    const char* gasLeft;  // gasTypeAscii_write at the end
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RangeTrimRunTest : public RangeTrimTest, public ::testing::WithParamInterface<RunCase> {};

// Each listed refusal answers its command with the code as the first answer byte.
TEST_P(RangeTrimRunTest, EveryRunPastTheWarningEndsWithTheExitNotice) {
    const auto& c = GetParam();
    session->script().choices = {c.choices.begin(), c.choices.end()};
    for (auto [command, code] : c.refusals) answer(command, {code});
    EXPECT_EQ(S_OK, run(u"range_trim"));
    EXPECT_EQ(c.sent, commands());
    Lines shown;
    // Shown codes are collected as command:code, for example "82:9".
    for (const auto& e : session->dialog().of("DisplayResponseStatus")) shown.push_back(e.args.at(0) + ":" + e.args.at(1));
    EXPECT_EQ(c.shownCodes, shown);
    std::size_t completions = 0;
    // Counts the Acknowledge calls whose first argument opens with the completion text.
    for (const auto& e : session->dialog().of("Acknowledge"))
        completions += e.args.at(0).starts_with("\"Sensor calibration completion");
    EXPECT_EQ(c.completed ? 1u : 0u, completions);
    // exitFromServiceMode runs in each case, including the declined start.
    EXPECT_EQ((Lines{"exitFromServiceMode"}), abortMethods());
    EXPECT_EQ(c.gasLeft, rt::render(session->value("gasTypeAscii_write")));
}

// With the target gas (choice 1) no 130 is sent and gasTypeAscii_write stays EMPTY. A refused 130
// leaves PROPANE with no write-back, a refused 82 is followed by the switch back to METHANE, and a
// refused 171 is not shown and the run goes on as with the target gas.
INSTANTIATE_TEST_SUITE_P(
    Runs, RangeTrimRunTest,
    ::testing::Values(
        RunCase{"No", {1}, {}, {}, {}, false, "EMPTY"},
        RunCase{"TargetGas", {0, 1}, {}, {"171", "132", "170", "82"}, {}, true, "EMPTY"},
        RunCase{"CalibrationGasesRefused", {0}, {{132, 6}}, {"171", "132"}, {"132:6"}, false, "EMPTY"},
        RunCase{"MainGasRefused", {0, 0}, {{130, 16}}, {"171", "132", "130"}, {"130:16"}, false,
                "BSTR:\"PROPANE\""},
        RunCase{"TrimRefusedSwitchesBackFirst", {0, 0}, {{82, 9}}, {"171", "132", "130", "170", "82", "130"}, {"82:9"},
                false, "BSTR:\"METHANE\""},
        RunCase{"TimerResetIsNotTested", {0, 1}, {{171, 6}}, {"171", "132", "170", "82"}, {}, true, "EMPTY"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RangeTrimTest, ARefusedSwitchBackIsShownAndStillEndsWithTheExitNotice) {
    session->script().choices = {0, 0};
    // The planned answers to command 130 are used in send order: the switch is accepted, and the
    // switch back is refused with 5.
    auto& answers = session->script().sends[130];
    answers = {{0, 0}, {5, 0}};
    EXPECT_EQ(S_OK, run(u"range_trim"));
    EXPECT_EQ((Lines{"171", "132", "130", "170", "82", "130"}), commands());
    const Lines lines = flow();
    EXPECT_EQ((Lines{"range_trim: Send(130, status) -> -1 [5, 0]", "range_trim: DisplayResponseStatus(130, 5)",
                     "range_trim: ProcessAbort()", ExitLocals, ExitNotice}),
              Lines(lines.end() - 5, lines.end()));
}

// The switch back to the target gas as it ends a run, right before the exit notice.
const Lines SwitchBackAndExit{"range_trim: VAssign(\"gasTypeAscii_write\", \"target_gas\") -> True",
                              "range_trim: Send(130, status) -> 0 [0, 0]", ExitLocals, ExitNotice};

// A cancel after a given builtin. trimResponse 0 accepts command 82, and 9 refuses it.
struct AbortCase {
    const char* name;
    int step;                   // the user aborts after this builtin of range_trim
    std::uint8_t trimResponse;  // command 82's response code
    Lines sent;
    bool switchedBack;
};

void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }

class RangeTrimAbortTest : public RangeTrimTest, public ::testing::WithParamInterface<AbortCase> {};

TEST_P(RangeTrimAbortTest, OnceTheMainGasIsInEveryAbortWritesTheTargetGasBackOnceBeforeTheExit) {
    const auto& c = GetParam();
    session->script().choices = {0, 0};
    answer(82, {c.trimResponse});
    session->script().abortAfterStep = c.step;
    EXPECT_EQ(S_OK, run(u"range_trim"));
    EXPECT_EQ(c.sent, commands());
    EXPECT_EQ((Lines{"exitFromServiceMode"}), abortMethods());
    const Lines lines = flow();
    // Without a write-back the field was never assigned and renders as EMPTY.
    if (c.switchedBack) {
        EXPECT_EQ(SwitchBackAndExit, Lines(lines.end() - 4, lines.end()));
        EXPECT_EQ("BSTR:\"METHANE\"", rt::render(session->value("gasTypeAscii_write")));
    } else {
        EXPECT_EQ("EMPTY", rt::render(session->value("gasTypeAscii_write")));
    }
}

// Step 11 is the gas choice, before any 130, so nothing is written back. From step 16 the main gas
// has been sent, and the abort adds one more 130. At step 31 a refused trim and an accepted trim
// end with the same sends.
INSTANTIATE_TEST_SUITE_P(
    Steps, RangeTrimAbortTest,
    ::testing::Values(AbortCase{"AtTheGasChoice", 11, 0, {"171", "132"}, false},
                      AbortCase{"AtTheConcentrationPrompt", 16, 0, {"171", "132", "130", "130"}, true},
                      AbortCase{"AtTheWait", 17, 0, {"171", "132", "130", "130"}, true},
                      AbortCase{"AtTheTimerRead", 19, 0, {"171", "132", "130", "170", "130"}, true},
                      AbortCase{"AtTheConcentrationShown", 21, 0, {"171", "132", "130", "170", "130"}, true},
                      AbortCase{"AtTheTrim", 30, 0, {"171", "132", "130", "170", "82", "130"}, true},
                      AbortCase{"AtTheTrimRefusal", 31, 9, {"171", "132", "130", "170", "82", "130"}, true},
                      AbortCase{"AtTheCompletion", 31, 0, {"171", "132", "130", "170", "82", "130"}, true},
                      // The switch back itself is not repeated.
                      AbortCase{"AtTheSwitchBack", 33, 0, {"171", "132", "130", "170", "82", "130"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A cancel at any step from the copy of the main gas on: once command 130 has carried
// the main gas, the target gas is written back exactly once before the exit notice; with
// the target gas applied nothing is switched at all.
class RangeTrimCancelTest : public RangeTrimTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

// Choice 1 picks the target gas, and then no 130 goes out at all. With the main gas both switches
// go out and the target gas is written once, whichever step from 12 to 34 the cancel follows.
TEST_P(RangeTrimCancelTest, FromTheSwitchOnTheTargetGasIsWrittenBackOnce) {
    const auto [step, mainGas] = GetParam();
    session->script().choices = {0, mainGas ? 0 : 1};
    session->script().abortAfterStep = step;  // 12: the copy of main_gas into gasTypeAscii_write
    EXPECT_EQ(S_OK, run(u"range_trim"));
    EXPECT_EQ((Lines{"exitFromServiceMode"}), abortMethods());
    const Lines sent = commands();
    const auto switches = std::count(sent.begin(), sent.end(), "130");
    if (!mainGas) {
        EXPECT_EQ(0, switches);
        return;
    }
    EXPECT_EQ(2, switches);
    std::size_t writeBacks = 0;
    // Counts the writes of target_gas by their second argument.
    for (const auto& e : session->dialog().of("VAssign")) writeBacks += e.args.at(1) == "\"target_gas\"";
    EXPECT_EQ(1u, writeBacks);
    EXPECT_EQ("BSTR:\"METHANE\"", rt::render(session->value("gasTypeAscii_write")));
}

// Range(12, 35) yields steps 12 to 34, each with both gas choices, for 46 cases named like
// MainGasStep12.
INSTANTIATE_TEST_SUITE_P(Steps, RangeTrimCancelTest, ::testing::Combine(::testing::Range(12, 35), ::testing::Bool()),
                         [](const auto& info) {
                             return (std::get<1>(info.param) ? "MainGasStep" : "TargetGasStep") +
                                    std::to_string(std::get<0>(info.param));
                         });

// A device that refused the switch kept its gas: a cancel noticed right after that send
// ends the run without a write-back.
TEST_F(RangeTrimTest, ACancelAtARefusedSwitchWritesNothingBack) {
    // Command 130 is refused with code 16 when the main gas is switched in.
    answer(130, {16});
    for (int step : {12, 13, 14}) {  // the copy, the send, the display of the refusal
        // Clears the recorded dialog so that each step's commands come from its own run.
        session->dialog().clear();
        session->script().choices = {0, 0};
        session->script().abortAfterStep = step;
        EXPECT_EQ(S_OK, run(u"range_trim"));
        // Only one 130 goes out, because no write-back follows a refused switch.
        EXPECT_EQ((Lines{"171", "132", "130"}), commands()) << step;
    }
}

// A send that the device does not answer aborts the method: the run ends through the exit
// notice, and once the main gas may be in, after writing the target gas back. An
// unanswered write-back shows no response code, whatever byte 0 of status held before.
struct UnansweredCase {
    const char* name;
    std::int32_t command;
    std::size_t send;     // of that command, counted from 1
    std::uint8_t trimResponse;
    Lines sent;
    Lines shownCodes;     // DisplayResponseStatus
    const char* gasLeft;  // gasTypeAscii_write at the end
    // ProcessAbort calls expected in the run; only the case with a refused trim expects one.
    std::size_t processAborts = 0;
};
void PrintTo(const UnansweredCase& c, std::ostream* os) { *os << c.name; }

class RangeTrimUnansweredTest : public RangeTrimTest, public ::testing::WithParamInterface<UnansweredCase> {
protected:
    // Runs the calibration with the main gas applied, the case's send left unanswered.
    HRESULT runUnanswered(bool inAbort) {
        const auto& c = GetParam();
        session->script().choices = {0, 0};
        answer(82, {c.trimResponse});
        // For the case's command, the first send-1 sends are answered and the send-th is not, with
        // one later send answered again. For SwitchBack (130, 2) the switch is answered and the
        // write-back is left unanswered.
        auto& answers = session->script().sends[c.command];
        answers.assign(c.send - 1, {0, 0});
        answers.push_back({.answered = false});
        answers.push_back({0, 0});
        return run(u"range_trim", inAbort);
    }
};

// The unanswered send brings no ProcessAbort of its own, yet the run still ends with the exit
// locals and notice.
TEST_P(RangeTrimUnansweredTest, AnUnansweredSendEndsTheRunThroughTheExitNotice) {
    const auto& c = GetParam();
    EXPECT_EQ(S_OK, runUnanswered(false));
    EXPECT_EQ(c.sent, commands());
    Lines shown;
    for (const auto& e : session->dialog().of("DisplayResponseStatus")) shown.push_back(e.args.at(0) + ":" + e.args.at(1));
    EXPECT_EQ(c.shownCodes, shown);
    EXPECT_EQ(c.processAborts, count("ProcessAbort")) << "the runtime aborted the method";
    EXPECT_EQ((Lines{"exitFromServiceMode"}), abortMethods());
    const Lines lines = flow();
    EXPECT_EQ((Lines{ExitLocals, ExitNotice}), Lines(lines.end() - 2, lines.end()));
    // The field stays EMPTY while the main gas was never sent. It holds METHANE once the switch
    // was attempted, since even an unanswered 130 is followed by a write-back.
    EXPECT_EQ(c.gasLeft, rt::render(session->value("gasTypeAscii_write")));
}

// Run as an abort method, which the abort does not stop, the run ends at the unanswered
// send just the same, without the completion text and without abort methods: only the
// write-back of the target gas may follow it.
TEST_P(RangeTrimUnansweredTest, AsAnAbortMethodTheRunEndsThereToo) {
    const auto& c = GetParam();
    EXPECT_EQ(S_OK, runUnanswered(true));
    EXPECT_EQ(c.sent, commands());
    EXPECT_TRUE(abortMethods().empty());
    EXPECT_EQ(c.gasLeft, rt::render(session->value("gasTypeAscii_write")));
    const Lines lines = flow();
    // The unanswered send renders as "-> -3 [no answer]" for Send and as "-> -3" for SendCommand.
    const auto silent = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.ends_with("-> -3 [no answer]") || l.ends_with("-> -3");
    });
    ASSERT_NE(lines.end(), silent);
    const Lines writeBack{"range_trim: VAssign(\"gasTypeAscii_write\", \"target_gas\") -> True",
                          "range_trim: Send(130, status) -> 0 [0, 0]"};
    // Counts the sends up to and including the unanswered one.
    const auto sentBefore = static_cast<std::size_t>(std::count_if(lines.begin(), silent + 1, [](const std::string& l) {
        return l.starts_with("range_trim: Send(") || l.starts_with("range_trim: SendCommand(");
    }));
    // If fewer sends happened by then than the case expects, the remaining one is the write-back.
    // For Trim that is five of six, so the write-back follows; for SwitchBack it is six of six, so
    // nothing follows.
    const Lines after = sentBefore < c.sent.size() ? writeBack : Lines{};
    EXPECT_EQ(after, Lines(silent + 1, lines.end()));
}

// The rendered gasTypeAscii_write after the target gas was written back.
const std::string TargetGas = "BSTR:\"METHANE\"";
INSTANTIATE_TEST_SUITE_P(
    Sends, RangeTrimUnansweredTest,
    ::testing::Values(
        UnansweredCase{"TimerReset", 171, 1, 0, {"171"}, {}, "EMPTY"},
        UnansweredCase{"CalibrationGases", 132, 1, 0, {"171", "132"}, {}, "EMPTY"},
        UnansweredCase{"Switch", 130, 1, 0, {"171", "132", "130", "130"}, {}, TargetGas.c_str()},
        UnansweredCase{"TimerRead", 170, 1, 0, {"171", "132", "130", "170", "130"}, {}, TargetGas.c_str()},
        UnansweredCase{"Trim", 82, 1, 0, {"171", "132", "130", "170", "82", "130"}, {}, TargetGas.c_str()},
        UnansweredCase{"SwitchBack", 130, 2, 0, {"171", "132", "130", "170", "82", "130"}, {}, TargetGas.c_str()},
        UnansweredCase{"SwitchBackAfterARefusedTrim", 130, 2, 9, {"171", "132", "130", "170", "82", "130"}, {"82:9"},
                       TargetGas.c_str(), 1}),
    [](const auto& info) { return std::string(info.param.name); });

// With a refused trim, the refusal and ProcessAbort come first. The write-back follows, and its
// own refusal is shown before the exit.
TEST_F(RangeTrimTest, ARefusedTrimShowsARefusedSwitchBackBeforeTheExitNotice) {
    session->script().choices = {0, 0};
    answer(82, {9});
    session->script().sends[130] = {{0, 0}, {5, 0}};
    EXPECT_EQ(S_OK, run(u"range_trim"));
    EXPECT_EQ((Lines{"171", "132", "130", "170", "82", "130"}), commands());
    const Lines lines = flow();
    EXPECT_EQ((Lines{"range_trim: Send(82, status) -> -1 [9, 0]", "range_trim: DisplayResponseStatus(82, 9)",
                     "range_trim: ProcessAbort()",
                     "range_trim: VAssign(\"gasTypeAscii_write\", \"target_gas\") -> True",
                     "range_trim: Send(130, status) -> -1 [5, 0]", "range_trim: DisplayResponseStatus(130, 5)",
                     ExitLocals, ExitNotice}),
              Lines(lines.end() - 8, lines.end()));
}

// Step 5 is the warning, which comes before exitFromServiceMode is queued.
TEST_F(RangeTrimTest, AnAbortAtTheWarningRunsNoAbortMethod) {
    session->script().abortAfterStep = 5;
    EXPECT_EQ(S_OK, run(u"range_trim"));
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(abortMethods().empty());
}

// Run as an abort method, a refused trim does not end the run and the switch back still goes out.
// ProcessAbort is called once for the refusal and once at the end.
TEST_F(RangeTrimTest, AsAnAbortMethodARefusedTrimGoesOnAndSwitchesBack) {
    session->script().choices = {0, 0};
    answer(82, {9});
    EXPECT_EQ(S_OK, run(u"range_trim", true));
    EXPECT_EQ((Lines{"171", "132", "130", "170", "82", "130"}), commands());
    EXPECT_EQ(2u, count("ProcessAbort"));
    EXPECT_EQ(1u, contexts().size());
}

// The two trim-point references: a missing array or element is silent, each other failed
// step reports once per reference at its own line.
struct ReferenceCase {
    const char* name;
    std::vector<rt::Session::Element> elements;  // of transmitter_variables
    std::vector<rt::Session::Member> members;    // of currentConcentration_collection
    Lines messages;
};
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class RangeTrimReferenceTest : public RangeTrimTest, public ::testing::WithParamInterface<ReferenceCase> {};

// Choice 1 uses the target gas, so the commands are 171, 132, 170 and 82, with the trim fourth.
TEST_P(RangeTrimReferenceTest, AFailedReferenceAssignsToNothingAndTheTrimIsStillSent) {
    const auto& c = GetParam();
    session->addArray("transmitter_variables", c.elements);
    session->addCollection("currentConcentration_collection", c.members);
    // A collection the cases name either as an element or as a member.
    session->addCollection("plain_collection", {});
    session->script().choices = {0, 1};
    EXPECT_EQ(S_OK, run(u"range_trim"));
    EXPECT_EQ(c.messages, messages());
    Lines assigned;
    for (const auto& e : session->dialog().of("IAssign")) assigned.push_back(e.args.at(0));
    // The two trim-point references assign to "!Nothing!" after resetId and the trim code.
    EXPECT_EQ((Lines{"\"resetId\"", "\"device_variable_trim_code\"", "\"!Nothing!\"", "\"!Nothing!\""}), assigned);
    EXPECT_EQ("82", commands().at(3));
}

// Each message starts with the DD line of one reference, followed by its column.
const std::string Units = DevicePath + "6983, ";
const std::string Support = DevicePath + "6984, ";
// Element 3 alone, with no element 0, is silent. An element 0 that is a variable fails at column
// 42. A collection with no members, or with members of the wrong kinds, fails at column 81, with a
// text that names the kind of failure.
INSTANTIATE_TEST_SUITE_P(
    Failures, RangeTrimReferenceTest,
    ::testing::Values(
        ReferenceCase{"NoElementZero", {{3, "plain_collection"}}, {}, {}},
        ReferenceCase{"ElementIsNoCollection",
                      {{0, "loop_current", hart::ItemKindVariable}},
                      {},
                      {Units + "42: reference must evaluate to collections",
                       Support + "42: reference must evaluate to collections"}},
        ReferenceCase{"MembersMissing",
                      {{0, "currentConcentration_collection"}},
                      {},
                      {Units + "81: reference evaluates to Nothing", Support + "81: reference evaluates to Nothing"}},
        ReferenceCase{"MembersAreNoVariables",
                      {{0, "currentConcentration_collection"}},
                      {{"TRIM_POINT_UNITS", "range_trim", hart::ItemKindMethod},
                       {"TRIM_POINT_SUPPORT", "plain_collection", hart::ItemKindCollection}},
                      {Units + "81: reference must evaluate to Variable",
                       Support + "81: reference must evaluate to Variable"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace service_test
