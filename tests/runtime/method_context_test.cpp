// The method context answers builtins from the session's script and variables, keeps the
// abort list and the aborted state, and logs every builtin in order.
#include "support/runtime_fixture.h"

#include "platform/class_registry.h"
#include "platform/collection.h"

#include <array>
#include <functional>
#include <optional>
#include <ostream>

namespace rt_test {
namespace {

// Fixture that holds every context it opens in `contexts`, so each one stays alive until the test
// clears the list; the tests rely on this when a later context must be opened while an earlier one
// is still alive.
class MethodContextTest : public RuntimeTest {
protected:
    // Releases the held contexts before the base fixture's teardown runs, so no context outlives
    // it.
    void TearDown() override {
        contexts.clear();
        RuntimeTest::TearDown();
    }
    // Asks the session's component model for the named method's context with a null item handle,
    // queries the result as a MethodContext and records it in `contexts`; a failing call is
    // reported but does not stop the test.
    ComPtr<hart::MethodContext> open(const char16_t* method) {
        hart::ItemHandle* obj = nullptr;
        BStr name(method);
        ComPtr<IDispatch> out;
        EXPECT_EQ(S_OK, session->componentModel()->GetMethodContext(&obj, name.addr(), out.put()));
        auto context = out.query<hart::MethodContext>();
        contexts.push_back(context);
        return context;
    }
    // Copies each element of the buffer's text into a byte vector, so status buffers can be
    // compared with the scripted status bytes.
    static std::vector<std::uint8_t> bytes(const ComPtr<hart::MethodLocalBuffer>& b) {
        auto* o = rt::impl<rt::MethodLocalBufferObject>(b);
        return {o->text.begin(), o->text.end()};
    }
    std::vector<ComPtr<hart::MethodContext>> contexts;
};

TEST_F(MethodContextTest, AnswersFromTheScriptAndTheVariables) {
    session->addVariable("a", Variant::i2(5));
    session->addVariable("b");
    auto& script = session->script();
    // Scripted answers are used up in order: the first Acknowledge gets 7, and once the list is
    // empty Acknowledge answers 0.
    script.acknowledgements = {7};
    script.choices = {2};
    // Each entry for command 1 is the status bytes one send writes; the last entry repeats, so
    // three sends see {0,0}, {6,64}, {6,64}.
    script.sends[1] = {{0, 0}, {6, 64}};
    // Queued value taken by GetDevVarValue and stored into the named variable, here b, which
    // FloatValue then reads as 4.5.
    script.values.push_back(Variant::r4(4.5f));
    auto ctx = open(u"loop_test");
    BStr text(u"Text|de|Text"), options(u"a;b;c"), a(u"a"), b(u"b"), nothing(u"!Nothing!");
    // An I2 zero passed as the id argument; the log renders it as "I2:0".
    Variant noIds = Variant::i2(0);

    std::int32_t result = -1;
    ASSERT_EQ(S_OK, ctx->Acknowledge(text.get(), &noIds, &result));
    EXPECT_EQ(7, result);
    // The single scripted acknowledgement is used up, so this call answers 0.
    ASSERT_EQ(S_OK, ctx->Acknowledge(text.get(), &noIds, &result));
    EXPECT_EQ(0, result);
    ASSERT_EQ(S_OK, ctx->SelectFromList(text.get(), &noIds, options.get(), &result));
    EXPECT_EQ(2, result);
    // Unlike Acknowledge, an exhausted choice list makes SelectFromList fail with E_UNEXPECTED;
    // the failed call is still logged.
    EXPECT_EQ(E_UNEXPECTED, ctx->SelectFromList(text.get(), &noIds, options.get(), &result));

    ComPtr<hart::MethodLocalBuffer> status;
    ASSERT_EQ(S_OK, CoCreateInstance(hart::CLSID_MethodLocalBuffer, &status));
    std::vector<std::vector<std::uint8_t>> seen;
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_EQ(S_OK, ctx->Send(1, status.addr(), &result));
        seen.push_back(bytes(status));
    }
    EXPECT_EQ((std::vector<std::vector<std::uint8_t>>{{0, 0}, {6, 64}, {6, 64}}), seen);

    // Takes the queued R4 4.5 into b, changing its value even though b was added without one.
    ASSERT_EQ(S_OK, ctx->GetDevVarValue(text.get(), &noIds, b.get(), &result));
    double f = 0;
    ASSERT_EQ(S_OK, ctx->FloatValue(b.get(), &f));
    EXPECT_EQ(4.5, f);
    std::int16_t i = 0;
    ASSERT_EQ(S_OK, ctx->IntValue(a.get(), &i));
    EXPECT_EQ(5, i);
    VARIANT_BOOL done = VARIANT_FALSE;
    // Assigning to a known variable reports VARIANT_TRUE; an unknown name such as "!Nothing!"
    // below still returns S_OK but reports VARIANT_FALSE.
    ASSERT_EQ(S_OK, ctx->IAssign(a.get(), 9, &done));
    EXPECT_EQ(VARIANT_TRUE, done);
    // Copies a's new value 9 into b, so FVarValue reads 9.0 from b.
    ASSERT_EQ(S_OK, ctx->VAssign(b.get(), a.get(), &done));
    ASSERT_EQ(S_OK, ctx->FVarValue(b.get(), &f));
    EXPECT_EQ(9.0, f);
    ASSERT_EQ(S_OK, ctx->IAssign(nothing.get(), 1, &done));
    EXPECT_EQ(VARIANT_FALSE, done);
    // b, the second variable added to the session, answers id 2.
    ASSERT_EQ(S_OK, ctx->VarId(b.get(), &i));
    EXPECT_EQ(2, i);
    BStr english;
    ASSERT_EQ(S_OK, ctx->GetDictionaryString(text.get(), english.put()));
    EXPECT_EQ(u"Text", english.view());

    const auto lines = session->dialog().lines();
    // One line per builtin call, failures included: 2 Acknowledge, 2 SelectFromList, 3 Send and 9
    // further calls give 16, so the second Send is lines[5] and GetDevVarValue lines[7].
    ASSERT_EQ(16u, lines.size());
    EXPECT_EQ("loop_test: Acknowledge(\"Text|de|Text\", I2:0) -> 7", lines[0]);
    // A send line names the buffer by its object id and ends with the status bytes that send
    // wrote.
    EXPECT_EQ("loop_test: Send(1, MethodLocalBuffer#" + std::to_string(rt::impl<rt::MethodLocalBufferObject>(status)->id()) +
                  ") -> -1 [6, 64]",
              lines[5]);
    EXPECT_EQ("loop_test: GetDevVarValue(\"Text|de|Text\", I2:0, \"b\") -> 0 R4:4.5", lines[7]);
    EXPECT_EQ("loop_test: IAssign(\"!Nothing!\", 1) -> False", lines[13]);
}

// The send builtins answer as a HART method context does: success for response code 0,
// an error for any other code, no device when the device does not answer. An answer
// brings in response_code and device_status with its reply values; an unanswered send
// writes no status byte and brings in nothing.
TEST_F(MethodContextTest, SendsReportSuccessAnErrorOrNoDevice) {
    // v and response_code start at values no answer carries, so the test can tell which answers
    // brought values in.
    session->addVariable("v", Variant::i2(1));
    session->addVariable("response_code", Variant::i2(99));
    session->addVariable("device_status");
    auto& script = session->script();
    // Command 129 answers success, then response code 6, then no answer; the last entry repeats,
    // so passes three and four both go unanswered.
    script.sends[129] = {{0, 0}, {6, 0}, {.answered = false}};
    // Reply values for each of the three answers; the third is never applied because that send is
    // unanswered.
    script.replyValues[129] = {{{u"v", Variant::i2(2)}}, {{u"v", Variant::i2(3)}}, {{u"v", Variant::i2(4)}}};
    // Command 130 answers code 5 with device status 128, then stops answering.
    script.sends[130] = {{5, 128}, {.answered = false}};
    // Two GetMoreStatus answers: the first has status {0,0} and one data byte, the second a
    // nonzero first status byte and no data, which is reported as an error.
    script.moreStatus = {{{0, 0}, {7}}, {{16, 0}, {}}};
    auto ctx = open(u"choose_gas_from_library");
    BStr v(u"v");

    BStr responseCode(u"response_code");
    std::vector<std::array<std::int32_t, 3>> trans;  // result, v and response_code after the send
    // Four passes over three scripted answers, so the repeated unanswered entry is exercised
    // twice.
    for (int pass = 0; pass < 4; ++pass) {
        std::int32_t result = 99;
        std::int16_t value = 0, code = 0;
        ASSERT_EQ(S_OK, ctx->SendCommandTrans(129, 1, &result));
        ASSERT_EQ(S_OK, ctx->IntValue(v.get(), &value));
        ASSERT_EQ(S_OK, ctx->IntValue(responseCode.get(), &code));
        trans.push_back({result, value, code});
    }
    // The error answer brings its values in; the unanswered ones (the last repeats) none.
    EXPECT_EQ((std::vector<std::array<std::int32_t, 3>>{{rt::BuiltinSuccess, 2, 0},
                                                        {rt::BuiltinError, 3, 6},
                                                        {rt::BuiltinNoDevice, 3, 6},
                                                        {rt::BuiltinNoDevice, 3, 6}}),
              trans);

    ComPtr<hart::MethodLocalBuffer> status, data;
    ASSERT_EQ(S_OK, CoCreateInstance(hart::CLSID_MethodLocalBuffer, &status));
    ASSERT_EQ(S_OK, CoCreateInstance(hart::CLSID_MethodLocalBuffer, &data));
    std::int32_t result = 99;
    ASSERT_EQ(S_OK, ctx->Send(130, status.addr(), &result));
    EXPECT_EQ(rt::BuiltinError, result);
    // The answer's second status byte, 128, is brought into device_status.
    EXPECT_EQ("I2:128", rt::render(session->value("device_status")));
    ASSERT_EQ(S_OK, ctx->Send(130, status.addr(), &result));
    EXPECT_EQ(rt::BuiltinNoDevice, result);
    EXPECT_EQ((std::vector<std::uint8_t>{5, 128}), bytes(status)) << "the unanswered send wrote nothing";
    // SendCommand uses the same scripted queue for 130, whose repeated last entry is unanswered.
    ASSERT_EQ(S_OK, ctx->SendCommand(130, &result));
    EXPECT_EQ(rt::BuiltinNoDevice, result);
    ASSERT_EQ(S_OK, ctx->GetMoreStatus(status.addr(), data.addr(), &result));
    EXPECT_EQ(rt::BuiltinSuccess, result);
    ASSERT_EQ(S_OK, ctx->GetMoreStatus(status.addr(), data.addr(), &result));
    EXPECT_EQ(rt::BuiltinError, result);

    // Filters the dialog by builtin name; only the two Send calls for command 130 match.
    const auto sends = session->dialog().of("Send");
    ASSERT_EQ(2u, sends.size());
    EXPECT_EQ("-1 [5, 128]", sends[0].result);
    // The unanswered send logs -3 (BuiltinNoDevice) with "[no answer]" and keeps no status bytes.
    EXPECT_EQ("-3 [no answer]", sends[1].result);
    EXPECT_FALSE(sends[1].answered());
    EXPECT_TRUE(sends[1].status.empty());
    const auto trans0 = session->dialog().of("SendCommandTrans");
    // Entry 1 is the code-6 answer, with its status bytes kept; entry 2 is the first unanswered
    // pass, with none.
    EXPECT_EQ("-1", trans0.at(1).result);
    EXPECT_EQ("-3", trans0.at(2).result);
    EXPECT_EQ((std::vector<std::uint8_t>{6, 0}), trans0.at(1).status);
    EXPECT_TRUE(trans0.at(2).status.empty());
}

// A device that does not answer is a communication failure: the context reports the
// method as aborted from that builtin on, in every context, and the dialog entry says so;
// GetMoreStatus then writes nothing. With the no-device handling set to Retry the runtime
// sends again, taking the device's next answers, before it gives up; Ignore goes on.
struct NoAnswerCase {
    // Printed by PrintTo and used as the instantiation's test-name suffix.
    const char* name;
    // Empty means SetNoDeviceHandling is never called, so the context's default handling applies.
    std::optional<hart::HandlingAction> handling;
    std::vector<bool> answers;  // of the device, in order; the last repeats
    // Builtin result the case expects after the whole call, retries included.
    std::int32_t result;
    // Expected get_Aborted value, which must also match the dialog entry's noAnswer flag.
    bool aborted;
    // Scripted entries still queued after the call; the repeated last entry is never removed.
    std::size_t answersLeft;
};
// Lets GoogleTest print a case by its name instead of its bytes.
void PrintTo(const NoAnswerCase& c, std::ostream* os) { *os << c.name; }

// Derives from MethodContextTest to reuse open() and the held contexts.
class NoAnswerTest : public MethodContextTest, public ::testing::WithParamInterface<NoAnswerCase> {};

TEST_P(NoAnswerTest, AnUnansweredSendAbortsTheMethodAsTheNoDeviceHandlingSays) {
    const auto& c = GetParam();
    using Builtin = std::function<HRESULT(hart::MethodContext&, std::int32_t*)>;
    ComPtr<hart::MethodLocalBuffer> status, data;
    ASSERT_EQ(S_OK, CoCreateInstance(hart::CLSID_MethodLocalBuffer, &status));
    ASSERT_EQ(S_OK, CoCreateInstance(hart::CLSID_MethodLocalBuffer, &data));
    // Every builtin uses command 3; GetMoreStatus takes its answers from moreStatus instead of
    // sends, so both queues are filled.
    const std::vector<std::pair<const char*, Builtin>> builtins{
        {"Send", [&](hart::MethodContext& m, std::int32_t* r) { return m.Send(3, status.addr(), r); }},
        {"SendCommand", [&](hart::MethodContext& m, std::int32_t* r) { return m.SendCommand(3, r); }},
        {"SendCommandTrans", [&](hart::MethodContext& m, std::int32_t* r) { return m.SendCommandTrans(3, 1, r); }},
        {"GetMoreStatus", [&](hart::MethodContext& m, std::int32_t* r) {
             return m.GetMoreStatus(status.addr(), data.addr(), r);
         }}};
    for (const auto& [name, call] : builtins) {
        // Each builtin runs once alone and once with an outer context alive, so the case must hold
        // for top-level and nested contexts alike.
        for (bool nested : {false, true}) {
            SCOPED_TRACE(std::string(name) + (nested ? " in an abort method's context" : ""));
            auto& script = session->script();
            // Answers are used up by each run, so both queues are rebuilt from the case before
            // every run.
            script.sends.clear();
            script.moreStatus.clear();
            for (bool answered : c.answers) {
                if (answered) script.sends[3].push_back({0, 0});
                else script.sends[3].push_back({.answered = false});
                // The third field marks whether this GetMoreStatus answer arrives, mirroring the
                // send entry added above.
                script.moreStatus.push_back({{0, 0}, {0}, answered});
            }
            // Primes the status buffer with 7,7 so a builtin that writes nothing leaves it visibly
            // unchanged.
            rt::impl<rt::MethodLocalBufferObject>(status)->setBytes({7, 7});
            // An abort method's context is opened while the aborted method's is alive.
            auto outer = nested ? open(u"range_trim") : nullptr;
            auto ctx = open(nested ? u"exitFromServiceMode" : u"device_master_reset");
            // The default cases leave the handling unset.
            if (c.handling) {
                ASSERT_EQ(S_OK, ctx->SetNoDeviceHandling(*c.handling));
            }
            std::int32_t result = 99;
            VARIANT_BOOL aborted = VARIANT_FALSE;
            ASSERT_EQ(S_OK, call(*ctx, &result));
            EXPECT_EQ(c.result, result);
            ASSERT_EQ(S_OK, ctx->get_Aborted(&aborted));
            EXPECT_EQ(c.aborted, aborted != VARIANT_FALSE);
            // The builtin's own dialog entry is the last one logged.
            const auto& entry = session->dialog().entries.back();
            EXPECT_EQ(name, entry.builtin);
            EXPECT_EQ(c.aborted, entry.noAnswer);
            // unanswered follows the final result under every handling, while noAnswer follows the
            // aborted state.
            EXPECT_EQ(c.result == rt::BuiltinNoDevice, entry.unanswered) << "marked under every handling";
            EXPECT_EQ(c.result == rt::BuiltinSuccess, !entry.status.empty());
            if (c.result != rt::BuiltinSuccess) {
                EXPECT_EQ((std::vector<std::uint8_t>{7, 7}), bytes(status)) << "an unanswered builtin wrote nothing";
            }
            // Counts the answers left in the queue this builtin reads.
            const std::size_t left =
                std::string_view(name) == "GetMoreStatus" ? script.moreStatus.size() : script.sends[3].size();
            EXPECT_EQ(c.answersLeft, left);
            // Releases both contexts, so the next non-nested run opens a context without an outer
            // one alive.
            contexts.clear();
        }
    }
}

// Retry sends four times in all: {F,F,F,T} succeeds on the fourth and leaves the T, while
// {F,F,F,F,T} gives up after four failures, again leaving one entry; every other case makes one
// call and leaves the second entry.
INSTANTIATE_TEST_SUITE_P(
    Handling, NoAnswerTest,
    ::testing::Values(NoAnswerCase{"ByDefault", {}, {false, true}, rt::BuiltinNoDevice, true, 1},
                      NoAnswerCase{"Ignored", hart::HandlingIgnore, {false, true}, rt::BuiltinNoDevice, false, 1},
                      NoAnswerCase{"RetriedUntilAnswered", hart::HandlingRetry, {false, false, false, true},
                                   rt::BuiltinSuccess, false, 1},
                      NoAnswerCase{"RetriedInVain", hart::HandlingRetry, {false, false, false, false, true},
                                   rt::BuiltinNoDevice, true, 1},
                      NoAnswerCase{"AnsweredAtOnce", {}, {true, false}, rt::BuiltinSuccess, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MethodContextTest, AbortListStepsAndProcessAbort) {
    // Script setting that aborts the top-level method after its second builtin step.
    session->script().abortAfterStep = 2;
    auto top = open(u"loop_test");
    BStr first(u"return_to_normal"), second(u"warning_message");
    VARIANT_BOOL done = VARIANT_FALSE, aborted = VARIANT_TRUE;
    ASSERT_EQ(S_OK, top->AddAbortMethod(first.get(), &done));
    ASSERT_EQ(S_OK, top->get_Aborted(&aborted));
    EXPECT_EQ(VARIANT_FALSE, aborted);
    ASSERT_EQ(S_OK, top->AddAbortMethod(second.get(), &done));
    // return_to_normal is queued twice, giving [return_to_normal, warning_message,
    // return_to_normal].
    ASSERT_EQ(S_OK, top->AddAbortMethod(first.get(), &done));
    ASSERT_EQ(S_OK, top->get_Aborted(&aborted));
    EXPECT_EQ(VARIANT_TRUE, aborted) << "aborted after its second builtin";
    // Removes only the first occurrence, leaving warning_message ahead of the later
    // return_to_normal.
    ASSERT_EQ(S_OK, top->RemoveAbortMethod(first.get(), &done));
    EXPECT_EQ(VARIANT_TRUE, done);

    ComPtr<hart::ItemRefList> queued;
    ASSERT_EQ(S_OK, top->get_AbortMethods(queued.put()));
    auto* list = rt::impl<rt::ItemRefListObject>(queued);
    ASSERT_EQ(2u, list->list.entries.size());
    EXPECT_EQ(u"warning_message", rt::RefName(list->list.entries[0].get()));
    EXPECT_EQ(u"return_to_normal", rt::RefName(list->list.entries[1].get()));
    // Entries are method-kind references.
    EXPECT_EQ(hart::ItemKindMethod, rt::RefKind(list->list.entries[0].get()));

    // A context opened while the first is alive runs an abort method: steps do not abort it.
    auto nested = open(u"warning_message");
    // Three builtins exceed the step limit of 2, yet the nested context stays unaborted.
    for (int k = 0; k < 3; ++k) ASSERT_EQ(S_OK, nested->AddAbortMethod(first.get(), &done));
    ASSERT_EQ(S_OK, nested->get_Aborted(&aborted));
    EXPECT_EQ(VARIANT_FALSE, aborted);
    // ProcessAbort sets the aborted state directly and is logged with an empty argument list.
    ASSERT_EQ(S_OK, nested->ProcessAbort());
    ASSERT_EQ(S_OK, nested->get_Aborted(&aborted));
    EXPECT_EQ(VARIANT_TRUE, aborted);
    EXPECT_EQ("warning_message: ProcessAbort()", session->dialog().lines().back());
}

TEST_F(MethodContextTest, PublishedLocalsAreLoggedAndTheExtensionCanBeRefused) {
    auto ctx = open(u"zero_trim");
    // The extension interface is offered unless the script refuses it.
    EXPECT_TRUE(ctx.query<hart::MethodContextExtension>());

    ComPtr<ICollection> locals;
    ASSERT_EQ(S_OK, CreateCollection(locals.put()));
    std::int32_t choice = 3;
    ComPtr<hart::MethodLocalBuffer> buffer;
    ASSERT_EQ(S_OK, CoCreateInstance(hart::CLSID_MethodLocalBuffer, &buffer));
    IDispatch* asDispatch = buffer.get();
    // none is an empty VARIANT passed for the two unused Add arguments; byInt and byBuffer point
    // at the locals rather than holding copies.
    VARIANT byInt, byBuffer, none;
    VariantInit(&none);
    byInt.vt = VT_BYREF | VT_I4;
    byInt.plVal = &choice;
    byBuffer.vt = VT_BYREF | VT_DISPATCH;
    byBuffer.ppdispVal = &asDispatch;
    Variant key1 = Variant::str(u"disp_string1"), key2 = Variant::str(u"choice");
    // The log lists each local by key with its variant type flags, in the order the locals were
    // added.
    ASSERT_EQ(S_OK, locals->Add(&byBuffer, &key1, &none, &none));
    ASSERT_EQ(S_OK, locals->Add(&byInt, &key2, &none, &none));
    ASSERT_EQ(S_OK, ctx->PublishLocals(locals.addr()));
    EXPECT_EQ("zero_trim: PublishLocals(disp_string1:BYREF|DISPATCH, choice:BYREF|I4)",
              session->dialog().lines().back());
    locals = nullptr;

    // Only contexts opened after this setting lose the extension; they still answer as
    // MethodContext.
    session->script().refuseExtension = true;
    auto refused = open(u"zero_trim");
    EXPECT_FALSE(refused.query<hart::MethodContextExtension>());
    EXPECT_TRUE(refused.query<hart::MethodContext>());
}

}  // namespace
}  // namespace rt_test
