// A failing runtime call anywhere in a run, the abort methods' own included, ends the run
// with that failure and leaves nothing alive.
#include "service_fixture.h"

namespace service_test {
namespace {

struct RunScript {
    const char16_t* method;
    std::vector<std::int32_t> choices;
    std::vector<Variant> values;
};

void PrintTo(const RunScript& r, std::ostream* os) { *os << rt::utf8(r.method); }

class ServiceFailureTest : public ServiceTest, public ::testing::WithParamInterface<RunScript> {
protected:
    HRESULT runScripted() {
        session->script().choices = {GetParam().choices.begin(), GetParam().choices.end()};
        session->script().values = {GetParam().values.begin(), GetParam().values.end()};
        return run(GetParam().method);
    }
};

TEST_P(ServiceFailureTest, FailureAtEachRuntimeCallIsReturned) {
    const HRESULT Injected = E_ACCESSDENIED;
    // A first run describes what the run looks up on demand; the second counts the calls.
    ASSERT_EQ(S_OK, runScripted());
    rt::faults().reset();
    ASSERT_EQ(S_OK, runScripted());
    const long calls = rt::faults().calls();
    ASSERT_LT(20, calls);
    for (long n = 1; n <= calls; ++n) {
        rt::faults().reset();
        rt::faults().failCall(n, Injected);
        EXPECT_EQ(Injected, runScripted()) << "call " << n << " of " << calls;
    }
    rt::faults().reset();
    ASSERT_EQ(S_OK, runScripted());
    const long creations = rt::faults().creations();
    for (long n = 1; n <= creations; ++n) {
        rt::faults().reset();
        rt::faults().failCreationAt(n, Injected);
        EXPECT_EQ(Injected, runScripted()) << "creation " << n;
    }
    rt::faults().reset();
}

INSTANTIATE_TEST_SUITE_P(Runs, ServiceFailureTest,
                         ::testing::Values(RunScript{u"activate_service_menu", {}, {}},
                                           RunScript{u"activate_calibration_menu", {}, {}},
                                           RunScript{u"zero_trim", {0}, {}},
                                           RunScript{u"range_trim", {0, 0}, {Variant::r4(50.0f)}},
                                           RunScript{u"calibrate4mA", {0}, {}},
                                           RunScript{u"calibrate20mA", {0}, {}},
                                           RunScript{u"set_current", {2}, {Variant::r4(12.0f)}}),
                         [](const auto& info) { return rt::utf8(info.param.method); });

}  // namespace
}  // namespace service_test
