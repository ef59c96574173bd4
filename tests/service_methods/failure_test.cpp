// A failing runtime call anywhere in a run, the abort methods' own included, ends the run
// with that failure and leaves nothing alive.
#include "methods/failure_sweep.h"
#include "service_fixture.h"

namespace service_test {
namespace {

using methods_test::ScriptedRun;

class ServiceFailureTest : public ServiceTest, public ::testing::WithParamInterface<ScriptedRun> {};

TEST_P(ServiceFailureTest, FailureAtEachRuntimeCallIsReturned) {
    methods_test::sweepScriptedRun(*session, GetParam(), E_ACCESSDENIED);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ServiceFailureTest,
    ::testing::Values(ScriptedRun{u"activate_service_menu"}, ScriptedRun{u"activate_calibration_menu"},
                      ScriptedRun{u"zero_trim", {0}},
                      ScriptedRun{u"range_trim", {0, 0}, {Variant::r4(50.0f)}},
                      // The trim and then the switch back to the target gas before the exit are refused.
                      ScriptedRun{u"range_trim", {0, 0}, {Variant::r4(50.0f)}, {{130, 0}, {82, 9}, {130, 5}}, {},
                                  "range_trim_TrimAndSwitchBackRefused"},
                      ScriptedRun{u"calibrate4mA", {0}}, ScriptedRun{u"calibrate20mA", {0}},
                      ScriptedRun{u"set_current", {2}, {Variant::r4(12.0f)}}),
    [](const auto& info) { return info.param.caseName(); });

}  // namespace
}  // namespace service_test
