// The gas library selection: the user's pick, the presence scan, the copy of the gas's
// name into gasTypeAscii_write through table_of_gases, and the write by command 130, made
// only for a present gas of the list whose name was found.
#include "device_methods_fixture.h"

#include <functional>
#include <ostream>

namespace device_methods_test {
namespace {

// Adds the gas library fixture: describeGasTable registers table_of_gases and its eight
// collections, two gas names are set, and gasTypeAscii_write starts as "OLD" so that a failed
// selection can be seen to leave it unchanged.
class GasLibraryTest : public DeviceMethodsTest {
protected:
    void SetUp() override {
        DeviceMethodsTest::SetUp();
        describeGasTable();
        // gasAscii_1_2 is gas 2 (group 1, GAS2) and gasAscii_8_4 is gas 32 (group 8, GAS4);
        // choices 1 and 31 expect METHANE and PROPANE.
        session->setValue("gasAscii_1_2", Variant::str(u"METHANE"));
        session->setValue("gasAscii_8_4", Variant::str(u"PROPANE"));
        session->setValue("gasTypeAscii_write", Variant::str(u"OLD"));
        // Clears the trace again after the set-up above, as the base SetUp does after loading.
        rt::trace().clear();
    }
    // `choice` is the zero-based index that SelectFromList returns: 0 is gas 1 and 31 is gas 32.
    // Only this one choice is queued for the run.
    HRESULT choose(std::int32_t choice, bool inAbort = false) {
        session->script().choices = {choice};
        return run(u"choose_gas_from_library", inAbort);
    }
};

// Common prefix of the diagnostics expected in GasReferenceTest.
const std::string Path = R"(dd\\Orvel_DTM_v1:)";
// The dialog line shown when the pick is absent from the scan or outside the list.
const std::string Failed = "Acknowledge(\"Changing gas failed! Choose existing gas from list.\", I2:0) -> 0";

TEST_F(GasLibraryTest, APresentGasIsCopiedAndWrittenWithCommand130) {
    gasTable({Full, Full, Full, Full, Full, Full, Full, Full});
    EXPECT_EQ(S_OK, choose(31));
    const Lines lines = dialog();
    // Guards the indexing below, which reaches lines[5].
    ASSERT_LE(6u, lines.size());
    EXPECT_EQ((Lines{"SetDeviceStatusHandling(255, 0)", "SetResponseCodesHandling(0)",
                     "SetXmtrDeviceStatusHandling(255, 0)", "SetXmtrResponseCodesHandling(0)"}),
              Lines(lines.begin(), lines.begin() + 4));
    // lines[4] is the PublishLocals entry made before the list, so the list itself is the sixth
    // line.
    EXPECT_EQ("SelectFromList(\"Gas|ru|Газ\", I2:0, "
              "\"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;31;32\") -> 31",
              lines[5]);
    // Every group holds gases, so no read stops early; each setNumber is 4(g - 1) for group g.
    EXPECT_EQ((Lines{"0", "4", "8", "12", "16", "20", "24", "28"}), groupsRead());
    EXPECT_EQ(8u, count("SendCommandTrans"));
    EXPECT_EQ((Lines{"VAssign(\"gasTypeAscii_write\", \"gasAscii_8_4\") -> True", "Send(130)", "SaveValues() -> 0",
                     "ProcessAbort()"}),
              Lines(lines.end() - 4, lines.end()));
    EXPECT_EQ("BSTR:\"PROPANE\"", value("gasTypeAscii_write"));
    EXPECT_EQ(Lines{}, diagnostics());
}

// With an empty first group and choice 0 the pick fails, so locals are published twice. The 37
// names are five scalars and then one sum_Ascii_<setNumber>_<place> per gas. Names go by setNumber
// and place: index 5 + setNumber + place - 1, so sum_Ascii_4_1 is at 9 and sum_Ascii_28_4 at 5 +
// 28 + 3 = 36.
TEST_F(GasLibraryTest, EveryLocalIsPublishedBeforeTheListInItsOrder) {
    gasTable({Empty});
    EXPECT_EQ(S_OK, choose(0));
    const auto published = session->dialog().of("PublishLocals");
    ASSERT_EQ(2u, published.size());  // before the list and before the failure message
    Lines names;
    for (const auto& [name, type] : published[0].locals)
        names.push_back(name + ":" + type);
    ASSERT_EQ(37u, names.size());
    EXPECT_EQ((Lines{"status:BYREF|DISPATCH", "lineNumber:BYREF|I4", "choice:BYREF|I4", "gasNumber:BYREF|I4",
                     "index:BYREF|I4", "sum_Ascii_0_1:BYREF|I4"}),
              Lines(names.begin(), names.begin() + 6));
    EXPECT_EQ("sum_Ascii_4_1:BYREF|I4", names[9]);
    EXPECT_EQ("sum_Ascii_28_4:BYREF|I4", names[36]);
}

// `table` is the device's groups in read order, `groupsRead` the expected setNumbers, and
// `present` whether the pick reaches the write.
struct PickCase {
    const char* name;
    std::vector<GroupBytes> table;
    std::int32_t choice;
    Lines groupsRead;
    bool present;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class GasPickTest : public GasLibraryTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(GasPickTest, AnAbsentOrUnlistedGasShowsTheFailureAndWritesNothing) {
    const PickCase& c = GetParam();
    gasTable(c.table);
    EXPECT_EQ(S_OK, choose(c.choice));
    EXPECT_EQ(c.groupsRead, groupsRead());
    // A present pick makes exactly one VAssign and one Send (command 130) and shows no failure.
    if (c.present) {
        EXPECT_EQ(0u, count("Acknowledge"));
        EXPECT_EQ(1u, count("VAssign"));
        EXPECT_EQ(1u, count("Send"));
    } else {
        const Lines lines = dialog();
        EXPECT_EQ((Lines{Failed, "ProcessAbort()"}), Lines(lines.end() - 2, lines.end()));
        EXPECT_EQ(0u, count("VAssign"));
        EXPECT_EQ(0u, count("Send"));
        EXPECT_EQ(0u, count("SaveValues"));
        EXPECT_EQ("BSTR:\"OLD\"", value("gasTypeAscii_write"));
    }
}

// The scan stops after the first empty group: {Empty, Full} reads only setNumber 0, so gas 32 is
// never seen. Choice 12 is gas 13 (group 4, place 1), beyond empty group 3. Choice 1 in {0x41, 0,
// ...} hits the empty place. 32 and -1 lie outside indices 0 to 31.
INSTANTIATE_TEST_SUITE_P(
    Tables, GasPickTest,
    ::testing::Values(PickCase{"FirstGroupEmptyGas1", {Empty, Full}, 0, {"0"}, false},
                      PickCase{"FirstGroupEmptyGas32", {Empty, Full}, 31, {"0"}, false},
                      PickCase{"AfterAnEmptyGroupGas13", {Full, Full, Empty, Full}, 12, {"0", "4", "8"}, false},
                      PickCase{"EmptyPlaceGas2", {{0x41, 0, 0x43, 0x44}, Empty}, 1, {"0", "4"}, false},
                      PickCase{"ChoiceAfterTheList", {Full, Empty}, 32, {"0", "4"}, false},
                      PickCase{"NegativeChoice", {Full, Empty}, -1, {"0", "4"}, false},
                      PickCase{"PresentGas2", {Full, Empty}, 1, {"0", "4"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// No gas table is scripted: the abort after step 5 (four set-ups, the list) ends the run before
// any read of command 129.
TEST_F(GasLibraryTest, AnAbortInTheListSendsNothing) {
    session->script().choices = {0};
    session->script().abortAfterStep = 5;  // four set-ups, the list
    EXPECT_EQ(S_OK, run(u"choose_gas_from_library"));
    EXPECT_EQ(0u, count("SendCommandTrans"));
    EXPECT_EQ(0u, count("Send"));
}

TEST_F(GasLibraryTest, ARefusedWriteIsShownThenTheValuesAreSaved) {
    gasTable({Full, Empty});
    // Queues response code 7 for the write; the refusal is displayed, yet the values are still
    // saved.
    answer(130, {7});
    EXPECT_EQ(S_OK, choose(1));
    const Lines lines = dialog();
    EXPECT_EQ((Lines{"VAssign(\"gasTypeAscii_write\", \"gasAscii_1_2\") -> True", "Send(130)",
                     "DisplayResponseStatus(130, 7)", "SaveValues() -> 0", "ProcessAbort()"}),
              Lines(lines.end() - 5, lines.end()));
    EXPECT_EQ("BSTR:\"METHANE\"", value("gasTypeAscii_write"));
}

TEST_F(GasLibraryTest, AsAnAbortMethodAnAbsentOrUnlistedGasEndsWithoutTheWrite) {
    // Choice 2 (gas 3) falls in the empty first group and 40 lies past the list; the dialog is
    // cleared and the table queued again for each run, since each run uses up its replies.
    for (std::int32_t choice : {2, 40}) {
        session->dialog().clear();
        gasTable({Empty});
        EXPECT_EQ(S_OK, choose(choice, true));
        const Lines lines = dialog();
        EXPECT_EQ((Lines{Failed, "ProcessAbort()"}), Lines(lines.end() - 2, lines.end())) << choice;
        EXPECT_EQ(0u, count("Send")) << choice;
        EXPECT_EQ(0u, count("SaveValues")) << choice;
    }
    EXPECT_EQ("BSTR:\"OLD\"", value("gasTypeAscii_write"));
}

// Group 3 holds gases, but its read fails and the variables still hold group 2's bytes:
// a refusal is shown and gas 9 counts as absent; an unanswered read aborts the method
// there. An unanswered write aborts it too, before anything is saved.
struct FailedSendCase {
    const char* name;
    // `write` is only used when the pick gets as far as command 130.
    rt::MethodScript::SendAnswer groupRead, write;  // of group 3, and of command 130
    std::int32_t choice;
    Lines lastLines;
};
void PrintTo(const FailedSendCase& c, std::ostream* os) { *os << c.name; }

class GasLibraryFailedSendTest : public GasLibraryTest, public ::testing::WithParamInterface<FailedSendCase> {};

TEST_P(GasLibraryFailedSendTest, ARefusedGroupReadIsShownAndAnUnansweredSendAbortsTheMethod) {
    const auto& c = GetParam();
    // Groups 1 and 2 are full and read; the read of group 3 fails as the case says.
    gasTableFailingAt(3, c.groupRead);
    session->script().sends[130] = {c.write};
    EXPECT_EQ(S_OK, choose(c.choice));
    // Each case stops the reading at group 3, whether refused or unanswered.
    EXPECT_EQ((Lines{"0", "4", "8"}), groupsRead());
    Lines lines = dialog();
    // The second PublishLocals comes just before the failure message, so removing both lets
    // lastLines run straight from the status display to the message.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("PublishLocals("); });
    ASSERT_LE(c.lastLines.size(), lines.size());
    EXPECT_EQ(c.lastLines, Lines(lines.end() - static_cast<std::ptrdiff_t>(c.lastLines.size()), lines.end()));
    // A refused read ends in the failure message and an unanswered send aborts, so nothing is
    // saved in any case.
    EXPECT_EQ(0u, count("SaveValues"));
}

const rt::MethodScript::SendAnswer Unanswered{.answered = false};
// Choice 8 is gas 9 (group 3, place 1), counted absent after the refusal; an unanswered read
// returns -3 and ends the dialog. In WriteUnanswered, choice 1 is gas 2 in group 1, which was
// read, so the write is sent and its missing answer is the last step.
INSTANTIATE_TEST_SUITE_P(
    Sends, GasLibraryFailedSendTest,
    ::testing::Values(FailedSendCase{"GroupReadRefused",
                                     {6, 0},
                                     {},
                                     8,
                                     {"SendCommandTrans(129, 1) -> -1", "IntValue(\"response_code\") -> 6",
                                      "DisplayResponseStatus(129, 6)", Failed, "ProcessAbort()"}},
                      FailedSendCase{"GroupReadUnanswered", Unanswered, {}, 8, {"SendCommandTrans(129, 1) -> -3"}},
                      FailedSendCase{"WriteUnanswered",
                                     {6, 0},
                                     Unanswered,
                                     1,
                                     {"DisplayResponseStatus(129, 6)",
                                      "VAssign(\"gasTypeAscii_write\", \"gasAscii_1_2\") -> True", "Send(130)"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReferenceCase {
    const char* name;
    std::int32_t choice;
    // The change runs after SetUp's describeGasTable and registers again under a name already used
    // there.
    std::function<void(rt::Session&)> change;  // how the gas table differs from the device's
    Lines messages;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class GasReferenceTest : public GasLibraryTest, public ::testing::WithParamInterface<ReferenceCase> {};

// Each broken reference makes the VAssign of gasTypeAscii_write fail with "!Nothing!", so no
// failure message, write or save follows.
TEST_P(GasReferenceTest, AFailedReferenceIsReportedOnceAndNothingIsWritten) {
    const ReferenceCase& c = GetParam();
    c.change(*session);
    gasTable({Full, Full, Full, Full, Full, Full, Full, Full});
    EXPECT_EQ(S_OK, choose(c.choice));
    EXPECT_EQ(c.messages, diagnostics());
    const Lines lines = dialog();
    EXPECT_EQ((Lines{"VAssign(\"gasTypeAscii_write\", \"!Nothing!\") -> False", "ProcessAbort()"}),
              Lines(lines.end() - 2, lines.end()));
    EXPECT_EQ(0u, count("Acknowledge"));
    EXPECT_EQ(0u, count("Send"));
    EXPECT_EQ(0u, count("SaveValues"));
    EXPECT_EQ("BSTR:\"OLD\"", value("gasTypeAscii_write"));
}

// NoElement keeps only element 4, so choice 0 finds no element and reports nothing; the other
// cases each give one diagnostic.
INSTANTIATE_TEST_SUITE_P(
    Cases, GasReferenceTest,
    ::testing::Values(
        ReferenceCase{"NoElement", 0, [](rt::Session& s) { s.addArray("table_of_gases", {{4, "gas_str2"}}); }, {}},
        ReferenceCase{"ElementNoCollection", 31,
                      [](rt::Session& s) {
                          // Element 28 is group 8's place, 4(8 - 1), and choice 31 reaches it, but
                          // it now names a variable.
                          s.addArray("table_of_gases", {{28, "gasAscii_8_4", hart::ItemKindVariable}});
                      },
                      {Path + "8154, 75: reference must evaluate to collections"}},
        ReferenceCase{"MemberMissing", 0,
                      [](rt::Session& s) { s.addCollection("gas_str1", {{"GAS2", "gasAscii_1_2"}}); },
                      {Path + "7770, 79: reference evaluates to Nothing"}},
        ReferenceCase{"MemberNoVariable", 12,
                      [](rt::Session& s) {
                          // Choice 12 is gas 13, GAS1 of group 4, whose member now names a menu.
                          s.addCollection("gas_str4", {{"GAS1", "gas_table", hart::ItemKindMenu}});
                      },
                      {Path + "7922, 80: reference must evaluate to Variable"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace device_methods_test
