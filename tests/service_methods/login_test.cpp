// The service and calibration logins (command 140), their validity, and the exit notice
// of service mode.
#include "service_fixture.h"

namespace service_test {
namespace {

// One row per login: the flag the login grants, and the value written to authorizationMode before
// command 140 is sent.
struct Login {
    const char* method;
    const char16_t* wide;
    const char* flag;
    int authorizationMode;
};
void PrintTo(const Login& l, std::ostream* os) { *os << l.method; }
// The service login grants authorization with mode 0, and the calibration login grants
// calibrationMode with mode 1.
const Login ServiceLogin{"activate_service_menu", u"activate_service_menu", "authorization", 0};
const Login CalibrationLogin{"activate_calibration_menu", u"activate_calibration_menu", "calibrationMode", 1};

std::u16string name(const Login& login) { return login.wide; }

class LoginTest : public ServiceTest {
protected:
    // Sets the two values the method reads with IntValue after command 140 is answered.
    void reply(std::int16_t passwordConfirmation, std::int16_t isMasterPassword) {
        session->setValue("passwordConfirmation", Variant::i2(passwordConfirmation));
        session->setValue("isMasterPassword", Variant::i2(isMasterPassword));
    }
};

TEST_F(LoginTest, AGrantedServiceLoginSetsItsFlagSavesShowsTheNoticeAndEndsThroughProcessAbort) {
    // Both values are zero, so the login is granted, and the scripted string answers the password
    // prompt.
    reply(0, 0);
    session->script().values = {Variant::str(u"secret")};
    EXPECT_EQ(S_OK, run(u"activate_service_menu"));
    const std::string locals =
        "activate_service_menu: PublishLocals(status:BYREF|DISPATCH, passwordConfirmation_mask:BYREF|I4, "
        "isMasterPassword_mask:BYREF|I4)";
    EXPECT_EQ((Lines{"activate_service_menu: SetDeviceStatusHandling(255, 0)",
                     "activate_service_menu: SetResponseCodesHandling(0)",
                     "activate_service_menu: SetXmtrDeviceStatusHandling(255, 0)",
                     "activate_service_menu: SetXmtrResponseCodesHandling(0)", locals,
                     "activate_service_menu: GetDevVarValue(\"Password Input|ru|Ввод пароля\", I2:0, \"password\") -> "
                     "0 BSTR:\"secret\"",
                     "activate_service_menu: IAssign(\"authorizationMode\", 0) -> True",
                     "activate_service_menu: Send(140, status) -> 0 [0, 0]",
                     "activate_service_menu: IntValue(\"passwordConfirmation\") -> 0",
                     "activate_service_menu: IntValue(\"isMasterPassword\") -> 0",
                     "activate_service_menu: IAssign(\"authorization\", 1) -> True",
                     "activate_service_menu: SaveValues() -> 0", locals,
                     "activate_service_menu: Acknowledge(\"The Dialog / Maintenance section is activated|ru|Активируется "
                     "раздел Диалог/обслуживание|ru zz|Активируется раздел Диалог/обслуживание\", I2:0) -> 0",
                     "activate_service_menu: ProcessAbort()"}),
              flow());
    // Only the login's own flag becomes 1, and the other flag stays unset.
    EXPECT_EQ("I2:1", rt::render(session->value("authorization")));
    EXPECT_EQ(VT_EMPTY, session->value("calibrationMode").vt);
    // The closing ProcessAbort found nothing queued, so no abort method ran.
    EXPECT_TRUE(abortMethods().empty());
}

struct ReplyCase {
    std::int16_t passwordConfirmation;
    std::int16_t isMasterPassword;
    bool granted;
};
void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << "passwordConfirmation " << c.passwordConfirmation << ", isMasterPassword " << c.isMasterPassword;
}

class LoginReplyTest : public LoginTest, public ::testing::WithParamInterface<std::tuple<Login, ReplyCase>> {};

// The cases grant access when passwordConfirmation is 0 or isMasterPassword is 1. So {1, 2} and
// {1, 0} are refused, while {3, 1} and {-1, 1} are granted.
TEST_P(LoginReplyTest, AccessFollowsTheConfirmationOrTheMasterPassword) {
    const auto& [login, r] = GetParam();
    reply(r.passwordConfirmation, r.isMasterPassword);
    EXPECT_EQ(S_OK, run(name(login)));
    // authorizationMode is written first, whatever the reply.
    EXPECT_EQ(std::string(login.method) + ": IAssign(\"authorizationMode\", " + std::to_string(login.authorizationMode) +
                  ") -> True",
              calls("IAssign").at(0));
    // A grant adds the flag's IAssign, one save and the notice.
    EXPECT_EQ(r.granted ? 2u : 1u, count("IAssign"));
    EXPECT_EQ(r.granted ? 1u : 0u, count("SaveValues"));
    EXPECT_EQ(r.granted ? 1u : 0u, count("Acknowledge"));
    // A refused login leaves the flag unset, and it renders as EMPTY.
    EXPECT_EQ(r.granted ? "I2:1" : "EMPTY", rt::render(session->value(login.flag)));
    EXPECT_EQ((Lines{std::string(login.method) + ": ProcessAbort()"}), calls("ProcessAbort"));
    EXPECT_EQ(1u, contexts().size());
}

// Two logins times five replies give ten cases.
INSTANTIATE_TEST_SUITE_P(Replies, LoginReplyTest,
                         ::testing::Combine(::testing::Values(ServiceLogin, CalibrationLogin),
                                            ::testing::Values(ReplyCase{0, 0, true}, ReplyCase{3, 1, true},
                                                              ReplyCase{1, 2, false}, ReplyCase{1, 0, false},
                                                              ReplyCase{-1, 1, true})));

TEST_F(LoginTest, TheCalibrationLoginShowsTheSameNoticeAsTheServiceLogin) {
    reply(0, 0);
    EXPECT_EQ(S_OK, run(u"activate_service_menu"));
    EXPECT_EQ(S_OK, run(u"activate_calibration_menu"));
    const Lines shown = calls("Acknowledge");
    ASSERT_EQ(2u, shown.size());
    // substr from the first ':' drops the method-name prefix before the two notice texts are
    // compared.
    EXPECT_EQ(shown[0].substr(shown[0].find(':')), shown[1].substr(shown[1].find(':')));
}

TEST_F(LoginTest, AResponseCodeIsShownAndTheLoginAbortsWithoutReadingTheReply) {
    // Code 5 refuses command 140. Send returns -1, the code is shown, and ProcessAbort ends the
    // login before the reply values are read.
    answer(140, {5});
    // Preset so the test can show the flag keeps its earlier value.
    session->setValue("authorization", Variant::i2(0));
    EXPECT_EQ(S_OK, run(u"activate_service_menu"));
    const Lines lines = flow();
    EXPECT_EQ((Lines{"activate_service_menu: Send(140, status) -> -1 [5, 0]",
                     "activate_service_menu: DisplayResponseStatus(140, 5)", "activate_service_menu: ProcessAbort()"}),
              Lines(lines.end() - 3, lines.end()));
    EXPECT_EQ(0u, count("IntValue"));
    EXPECT_EQ("I2:0", rt::render(session->value("authorization")));
}

// Cancelling the password prompt ends the run before authorizationMode is written or command 140
// is sent.
TEST_F(LoginTest, ACancelledPasswordPromptSendsNothing) {
    session->script().abortAfterStep = 5;  // four set-ups, the password prompt
    EXPECT_EQ(S_OK, run(u"activate_calibration_menu"));
    EXPECT_EQ(0u, count("IAssign"));
    EXPECT_EQ(0u, count("Send"));
    EXPECT_EQ(1u, contexts().size());
}

// Even run as an abort method, a refused command 140 leads to a single ProcessAbort, and the reply
// values are never read.
TEST_F(LoginTest, AsAnAbortMethodARefusedCommandStillEndsTheLogin) {
    answer(140, {16});
    EXPECT_EQ(S_OK, run(u"activate_calibration_menu", true));
    EXPECT_EQ(1u, count("ProcessAbort"));
    EXPECT_EQ(0u, count("IntValue"));
}

// An unanswered login brought no confirmation: run as an abort method, which the abort
// does not stop, it still grants nothing, saves nothing and shows no code.
TEST_F(LoginTest, AsAnAbortMethodAnUnansweredLoginGrantsNothing) {
    // The reply values alone would grant, so only the unanswered send keeps the login from
    // granting.
    reply(0, 0);
    session->setValue("authorization", Variant::i2(0));
    // The one planned answer for command 140 is no answer at all, which Send reports as -3.
    session->script().sends[140] = {{.answered = false}};
    EXPECT_EQ(S_OK, run(u"activate_service_menu", true));
    // The run ends at the unanswered send.
    EXPECT_EQ("activate_service_menu: Send(140, status) -> -3 [no answer]", flow().back());
    EXPECT_EQ(0u, count("SaveValues"));
    EXPECT_EQ(0u, count("Acknowledge"));
    EXPECT_EQ(0u, count("DisplayResponseStatus"));
    EXPECT_EQ("I2:0", rt::render(session->value("authorization")));
}

// ---------------------------------------------------------------------------
// Validity of the logins
// ---------------------------------------------------------------------------
struct ValidityCase {
    // An unset Variant and a zero of either type count as not logged in, while 1 and 2 count as
    // logged in.
    Variant flag;
    bool offered;
};

// The int is an index into the case table inside the test.
class LoginValidityTest : public LoginTest, public ::testing::WithParamInterface<std::tuple<Login, int>> {};

// The first put_Validity is True and the second follows the flag, so a login is offered only while
// its flag is unset or zero.
TEST_P(LoginValidityTest, ALoginIsOfferedOnlyWhileItsFlagIsZero) {
    const auto& [login, index] = GetParam();
    const std::vector<ValidityCase> cases = {{Variant(), true},
                                             {Variant::i2(0), true},
                                             {Variant::r8(0.0), true},
                                             {Variant::i2(1), false},
                                             {Variant::i2(2), false}};
    // at() rejects an index beyond the five cases instead of reading past the table.
    const auto& c = cases.at(index);
    session->setValue(login.flag, c.flag);
    ASSERT_EQ(S_OK, session->describe(hart::ItemKindMethod, name(login)));
    Lines puts;
    for (const auto& call : rt::trace().calls())
        if (call.kind == "MethodItem") puts.push_back(call.member + " " + call.args.at(0));
    EXPECT_EQ("put_Validity True", puts.at(0));
    EXPECT_EQ(std::string("put_Validity ") + (c.offered ? "True" : "False"), puts.at(1));
    EXPECT_EQ(3u, puts.size());
    EXPECT_EQ("put_Label", puts.at(2).substr(0, 9));
    // The flag is looked up by name as a variable.
    EXPECT_EQ(std::string("ItemRef[") + login.flag + ":0]", rt::trace().of("GetVariable").at(0).args.at(0));
}

// Range(0, 5) covers indexes 0 to 4 of the case table, for each of the two logins.
INSTANTIATE_TEST_SUITE_P(Flags, LoginValidityTest,
                         ::testing::Combine(::testing::Values(ServiceLogin, CalibrationLogin), ::testing::Range(0, 5)));

TEST_F(LoginTest, AFlagThatIsNoNumberFailsTheDescription) {
    // A string flag cannot be compared as a number, so describe returns DISP_E_TYPEMISMATCH.
    session->setValue("authorization", Variant::str(u"yes"));
    EXPECT_EQ(DISP_E_TYPEMISMATCH, session->describe(hart::ItemKindMethod, u"activate_service_menu"));
}

// ---------------------------------------------------------------------------
// exitFromServiceMode
// ---------------------------------------------------------------------------
TEST_F(LoginTest, TheExitNoticePublishesNoLocalsAndChangesNoFlag) {
    // Both flags start at 1 and stay 1, since the exit notice clears neither.
    session->setValue("authorization", Variant::i2(1));
    session->setValue("calibrationMode", Variant::i2(1));
    EXPECT_EQ(S_OK, run(u"exitFromServiceMode"));
    // exitFromServiceMode publishes an empty locals list and only shows the notice.
    EXPECT_EQ((Lines{"exitFromServiceMode: PublishLocals()", ExitNotice}), flow());
    EXPECT_EQ("I2:1", rt::render(session->value("authorization")));
    EXPECT_EQ("I2:1", rt::render(session->value("calibrationMode")));
}

}  // namespace
}  // namespace service_test
