// A failing runtime call anywhere in a run of a standard method, the abort methods' own
// included, ends the run with that failure and leaves nothing alive.
#include "failure_sweep.h"
#include "methods_fixture.h"

namespace methods_test {
namespace {

class StandardFailureTest : public MethodsTest, public ::testing::WithParamInterface<ScriptedRun> {};

TEST_P(StandardFailureTest, FailureAtEachRuntimeCallIsReturned) {
    sweepScriptedRun(*session, GetParam(), E_ACCESSDENIED);
}

// Runs to a normal end that pass the methods' main statements.
INSTANTIATE_TEST_SUITE_P(
    Runs, StandardFailureTest,
    ::testing::Values(
        // 4 mA, then a value of the user's own, then End: the abort method is swapped and runs.
        ScriptedRun{u"loop_test", {0, 5, 6}, {Variant::r4(12.0f)}}, ScriptedRun{u"leave_fixed_current_mode"},
        ScriptedRun{u"return_to_normal"}, ScriptedRun{u"warning_message"},
        ScriptedRun{u"device_variable_trim_reset", {0}, {Variant::i2(0)}},
        // Busy once, then two status bits shown one by one.
        ScriptedRun{u"device_master_reset", {}, {}, {}, {{32, 0}, {0, 34}}},
        ScriptedRun{u"Self_Test_Method", {}, {}, {}, {{32, 0}, {0, 0}}}),
    [](const auto& info) { return info.param.caseName(); });

}  // namespace
}  // namespace methods_test
