// The method frame as every body uses it: abort runs, the abort flag under InAbort,
// failures, the context's second interface, publications and references inside bodies.
#include "core/method_frame.h"
#include "methods_fixture.h"

#include <functional>

namespace methods_test {
namespace {

class FrameTest : public MethodsTest {
protected:
    // Runs `statements` as the body of a method run for the item "loop_test".
    HRESULT runBody(const std::function<void(dm::MethodFrame&)>& statements, VARIANT_BOOL inAbort = VARIANT_FALSE) {
        // com_boundary turns whatever the frame raises into the HRESULT runBody returns, so a
        // failure injected inside the body, or a missing interface, reaches the test as that code.
        return com_boundary([&] {
            dm::KernelPtr kernel = session->kernel();
            dm::ComponentModelPtr componentModel = session->componentModel();
            BStr name(u"loop_test");
            dm::ItemHandlePtr obj(session->items()->find(u"loop_test", hart::ItemKindMethod).get());
            // inAbort reaches the frame as the runtime passes it, so a test can hand in
            // VARIANT_TRUE, or any other non-zero value, to run the body as an abort method.
            dm::MethodFrame m(kernel, componentModel, *name.addr(), obj, inAbort);
            // The body runs inside m.run, so processAbort or an unanswered send can end it part
            // way. The statements after that point never reach the dialog.
            m.run([&] { statements(m); });
        });
    }
};

// Each queued abort method runs in queue order, nested in the aborted body and on its own context.
// The statement after processAbort never runs. After both runs, each method is looked up once
// more.
TEST_F(FrameTest, AbortRunsEveryQueuedMethodNestedInOrderThenLooksEachUpAgain) {
    EXPECT_EQ(S_OK, runBody([](dm::MethodFrame& m) {
        m.addAbortMethod(u"return_to_normal");
        m.addAbortMethod(u"warning_message");
        m.processAbort();
        m.acknowledge(u"never shown");
    }));
    // contexts() gives the methods whose context was taken: the body's own first, then each abort
    // method in the order it was queued.
    EXPECT_EQ((std::vector<std::string>{"\"loop_test\"", "\"return_to_normal\"", "\"warning_message\""}), contexts());
    // Each abort method gets the aborted body's item.
    for (const auto& c : rt::trace().of("GetMethodContext")) EXPECT_EQ("ItemHandle[loop_test:4]", c.args.at(0));
    EXPECT_EQ((std::vector<std::string>{"return_to_normal: Acknowledge(\"NOTE-Loop may be returned to automatic "
                                        "control\", I2:0) -> 0",
                                        "warning_message: Acknowledge(\"WARN-Remove loop from automatic control "
                                        "before sending. You may return loop to automatic control after sending.\", "
                                        "I2:0) -> 0"}),
              calls("Acknowledge"));
    // The second pass comes after both runs, in the same order.
    std::vector<std::string> order;
    // Only the three lookups are kept, in trace order. Each abort method is found by name just
    // before its context is taken, and both GetMethod lookups follow only after both runs.
    for (const auto& c : rt::trace().calls())
        if (c.member == "GetMethod" || c.member == "Find" || c.member == "GetMethodContext")
            order.push_back(c.member + " " + c.args.at(0));
    EXPECT_EQ((std::vector<std::string>{"GetMethodContext ItemHandle[loop_test:4]", "Find ItemRef[return_to_normal:4]",
                                        "GetMethodContext ItemHandle[loop_test:4]", "Find ItemRef[warning_message:4]",
                                        "GetMethodContext ItemHandle[loop_test:4]", "GetMethod ItemRef[return_to_normal:4]",
                                        "GetMethod ItemRef[warning_message:4]"}),
              order);
}

// An empty abort list still ends the body: the acknowledgement after processAbort is never shown.
// No context is taken beyond the body's own, and no method is looked up.
TEST_F(FrameTest, AbortWithAnEmptyListRunsNothingAndEndsTheBody) {
    EXPECT_EQ(S_OK, runBody([](dm::MethodFrame& m) {
        m.processAbort();
        m.acknowledge(u"never shown");
    }));
    EXPECT_EQ(1u, contexts().size());
    EXPECT_EQ(0u, rt::trace().count("GetMethod"));
    EXPECT_EQ(0u, count("Acknowledge"));
}

TEST_F(FrameTest, RunningAsAnAbortMethodIgnoresTheAbortFlag) {
    // Any non-zero InAbort counts as set.
    EXPECT_EQ(S_OK, runBody(
                        [](dm::MethodFrame& m) {
                            m.addAbortMethod(u"return_to_normal");
                            m.processAbort();
                            m.acknowledge(u"still shown");
                        },
                        1));
    // processAbort does nothing here: the acknowledgement after it is shown, and the abort list is
    // never read, since get_AbortMethods is never called.
    EXPECT_EQ((std::vector<std::string>{"loop_test: Acknowledge(\"still shown\", I2:0) -> 0"}), calls("Acknowledge"));
    EXPECT_EQ(0u, rt::trace().count("get_AbortMethods"));
}

// A send or additional-status read that the device does not answer ends the body right
// there, also where the abort flag does not: in an abort method, which runs no abort
// methods, and under the no-device handling Ignore, which ends through the abort methods.
// The step before the end runs once; its own unanswered send does not end it again.
TEST_F(FrameTest, AnUnansweredSendEndsTheBodyAlsoWhereTheAbortFlagDoesNot) {
    using Builtin = void (*)(dm::MethodFrame&, dm::LocalBuffer&);
    // There are four builtins that reach the device, each on command 40 or on the
    // additional-status read. Each one is tried in both modes, eight passes in all, against the
    // same session.
    const std::pair<const char*, Builtin> builtins[] = {
        {"Send", [](dm::MethodFrame& m, dm::LocalBuffer& status) { m.send(40, status); }},
        {"SendCommand", [](dm::MethodFrame& m, dm::LocalBuffer&) { m.sendCommand(40); }},
        {"SendCommandTrans", [](dm::MethodFrame& m, dm::LocalBuffer&) { m.sendCommandTrans(40, 1); }},
        {"GetMoreStatus", [](dm::MethodFrame& m, dm::LocalBuffer& status) { m.getMoreStatus(status, status); }},
    };
    for (const auto& tried : builtins) {
        const Builtin builtin = tried.second;
        for (const bool inAbort : {true, false}) {
            SCOPED_TRACE(std::string(tried.first) + (inAbort ? " as an abort method" : " under Ignore"));
            // The session is shared by every pass, so the dialog and the trace are cleared first.
            // Otherwise the counts and contexts below would add up across passes.
            session->dialog().clear();
            rt::trace().clear();
            // Command 40 has a single unanswered answer queued, and the additional-status read is
            // also unanswered. The builtin under test therefore meets a silent device.
            session->script().sends[40] = {{.answered = false}};
            session->script().moreStatus = {{{}, {}, false}};
            int steps = 0;
            std::int32_t stepSend = 0;
            EXPECT_EQ(S_OK, runBody(
                                [&](dm::MethodFrame& m) {
                                    auto& status = m.localBuffer(u"status", 3);
                                    if (!inAbort) m.setNoDeviceHandling(hart::HandlingIgnore);
                                    m.addAbortMethod(u"return_to_normal");
                                    // The step registered here runs once before the body ends. Its
                                    // own send of 40 returns BuiltinNoDevice without ending the
                                    // body a second time, which steps == 1 and stepSend show.
                                    m.beforeAbortRun([&] {
                                        ++steps;
                                        stepSend = m.send(40, status);
                                    });
                                    // The builtin's unanswered result ends the body here, so the
                                    // putMessage on the next line never appears in the dialog.
                                    builtin(m, status);
                                    m.putMessage(u"never shown");
                                },
                                inAbort ? VARIANT_TRUE : VARIANT_FALSE));
            EXPECT_EQ(0u, count("PutMessage"));
            EXPECT_EQ(1, steps);
            EXPECT_EQ(dm::BuiltinNoDevice, stepSend);
            // As an abort method, only the body's own context is taken. Under Ignore, the end
            // passes through the abort list, so return_to_normal runs as well.
            const std::vector<std::string> ran = inAbort ? std::vector<std::string>{"\"loop_test\""}
                                                         : std::vector<std::string>{"\"loop_test\"",
                                                                                    "\"return_to_normal\""};
            EXPECT_EQ(ran, contexts());
        }
    }
}

// Only Acknowledge on the method context fails. return_to_normal's acknowledgement fails, so
// warning_message never gets a context, the GetMethod pass after the runs never happens, and the
// body returns the failure.
TEST_F(FrameTest, AFailureInsideAnAbortMethodEndsTheAbortedBodyWithIt) {
    rt::faults().failMember("Acknowledge", E_ACCESSDENIED, "MethodContext");
    EXPECT_EQ(E_ACCESSDENIED, runBody([](dm::MethodFrame& m) {
        m.addAbortMethod(u"return_to_normal");
        m.addAbortMethod(u"warning_message");
        m.processAbort();
    }));
    EXPECT_EQ((std::vector<std::string>{"\"loop_test\"", "\"return_to_normal\""}), contexts());
    EXPECT_EQ(0u, rt::trace().count("GetMethod"));
}

// When the context refuses its second interface, the registered method fails with E_NOINTERFACE
// before any dialog entry, not even a PublishLocals.
TEST_F(FrameTest, AContextWithoutItsExtensionFailsTheBodyBeforeItsFirstStatement) {
    session->script().refuseExtension = true;
    EXPECT_EQ(E_NOINTERFACE, run(u"device_master_reset"));
    EXPECT_TRUE(session->dialog().entries.empty());
}

// The frame publishes its locals before each dialog builtin. With none declared, PublishLocals is
// empty. After that, all five locals are published by reference: a buffer as DISPATCH, int as I4,
// byte as UI1, float as R4, id array as ARRAY|I4.
TEST_F(FrameTest, PublishesEveryLocalByReferenceInDeclarationOrder) {
    EXPECT_EQ(S_OK, runBody([](dm::MethodFrame& m) { m.acknowledge(u"no locals"); }));
    EXPECT_EQ(S_OK, runBody([](dm::MethodFrame& m) {
        auto& text = m.localBuffer(u"disp_string1", 60);
        auto& n = m.localInt(u"n");
        m.localByte(u"ack");
        m.localFloat(u"lower_trim_point");
        m.localIdArray(u"var_id", 2);
        n = 7;
        m.store(text, u"shown from the buffer");
        m.putMessage(text);
        m.delay(2, u"literal");
    }));
    EXPECT_EQ((std::vector<std::string>{
                  "loop_test: PublishLocals()",
                  "loop_test: Acknowledge(\"no locals\", I2:0) -> 0",
                  "loop_test: PublishLocals(disp_string1:BYREF|DISPATCH, n:BYREF|I4, ack:BYREF|UI1, "
                  "lower_trim_point:BYREF|R4, var_id:BYREF|ARRAY|I4)",
                  "loop_test: PutMessage(\"shown from the buffer\", I2:0)",
                  "loop_test: PublishLocals(disp_string1:BYREF|DISPATCH, n:BYREF|I4, ack:BYREF|UI1, "
                  "lower_trim_point:BYREF|R4, var_id:BYREF|ARRAY|I4)",
                  "loop_test: Delay(2, \"literal\", I2:0)"}),
              dialog());
}

// leave_fixed_current_mode resolves dynamic_variables[0].ANALOG_VALUE at line 446.
struct ReferenceCase {
    const char* name;
    // These elements replace the fixture's dynamic_variables. NoElement gives only index 1, so
    // index 0 resolves to nothing, and the fixture's currentConcentration_collection no longer
    // answers.
    std::vector<rt::Session::Element> elements;
    std::vector<rt::Session::Member> members;
    std::vector<std::string> messages;
};
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class ReferenceTest : public MethodsTest, public ::testing::WithParamInterface<ReferenceCase> {};

// Whichever step fails, the assignment goes on with "!Nothing!" and AssignFloat returns False. The
// method still sends once. A missing element reports no diagnostic at all.
TEST_P(ReferenceTest, AFailedReferenceReportsItsStepAndTheStatementGoesOnWithNothing) {
    const auto& c = GetParam();
    session->addCollection("other_collection", c.members);
    session->addArray("dynamic_variables", c.elements);
    EXPECT_EQ(S_OK, run(u"leave_fixed_current_mode"));
    std::vector<std::string> messages;
    for (const auto& m : session->diagnostics()) messages.push_back(rt::utf8(m));
    EXPECT_EQ(c.messages, messages);
    EXPECT_EQ((std::vector<std::string>{"leave_fixed_current_mode: AssignFloat(\"!Nothing!\", 0) -> False"}),
              calls("AssignFloat"));
    EXPECT_EQ(1u, count("Send"));
}

// This is a raw string, so the doubled backslashes appear literally in the expected diagnostics,
// which are followed by "line, column".
const std::string Cmn7 = R"(C:\\Orvel_v14_tulo\\import\\Orvel_CMN7_2_rev1.DDL)";

// The element step reports at column 63 and the member step at column 69. For example,
// ElementNotACollection stops at 63, while MemberMissing and MemberNotAVariable get past it and
// stop at 69.
INSTANTIATE_TEST_SUITE_P(
    Steps, ReferenceTest,
    ::testing::Values(
        ReferenceCase{"NoElement", {{1, "other_collection"}}, {}, {}},
        ReferenceCase{"ElementNotACollection",
                      {{0, "loop_current", hart::ItemKindVariable}},
                      {},
                      {Cmn7 + ": 446, 63: reference must evaluate to collections"}},
        ReferenceCase{"MemberMissing",
                      {{0, "other_collection"}},
                      {{"DIGITAL_VALUE", "loop_current"}},
                      {Cmn7 + ": 446, 69: reference evaluates to Nothing"}},
        ReferenceCase{"MemberNotAVariable",
                      {{0, "other_collection"}},
                      {{"ANALOG_VALUE", "return_to_normal", hart::ItemKindMethod}},
                      {Cmn7 + ": 446, 69: reference must evaluate to Variable"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace methods_test
