// A failure injected at each runtime call and at each creation of a method run in turn
// ends the run with that HRESULT, and leaves no object or string behind.
#include "device_methods_fixture.h"

#include <functional>

namespace device_methods_test {
namespace {

// A failure code that no runtime call returns by itself.
constexpr HRESULT Injected = hr(0x80041234);

class FailureTest : public DeviceMethodsTest {
protected:
    // Runs the method once per runtime call (then once per creation) of a clean run, each
    // time with that call failing; `prepare` sets the device and the user up anew.
    void sweep(std::u16string_view method, const std::function<void()>& prepare) {
        const std::string name = rt::utf8(method);
        prepare();
        rt::faults().reset();
        ASSERT_EQ(S_OK, run(method)) << name;
        const long calls = rt::faults().calls(), creations = rt::faults().creations();
        ASSERT_LT(0, calls);
        for (long n = 1; n <= calls; ++n) {
            prepare();
            rt::faults().reset();
            rt::faults().failCall(n, Injected);
            EXPECT_EQ(Injected, run(method)) << name << " call " << n;
        }
        for (long n = 1; n <= creations; ++n) {
            prepare();
            rt::faults().reset();
            rt::faults().failCreationAt(n, Injected);
            EXPECT_EQ(Injected, run(method)) << name << " creation " << n;
        }
        rt::faults().reset();
    }
};

TEST_F(FailureTest, ThresholdWrite) {
    sweep(u"show_threshold3_settings_post", [&] {
        session->setValue("threshold3State", Variant::i2(1));
        session->script().sends[166] = {{1, 0}};
    });
}

TEST_F(FailureTest, DeviceReset) {
    sweep(u"device_reset_m", [&] { session->script().sends[42] = {{6, 0}}; });
}

TEST_F(FailureTest, GasTableReading) {
    sweep(u"read_table_of_gases", [&] {
        session->script().replyValues.clear();
        gasTable({Full, Empty}, 8);
    });
}

TEST_F(FailureTest, GasLibrarySelectionWithAFailedReference) {
    describeGasTable();
    session->addCollection("gas_str1", {{"GAS1", "gasAscii_1_1"}});
    sweep(u"choose_gas_from_library", [&] {
        session->script().replyValues.clear();
        session->script().choices = {1};  // GAS2, missing from the group
        gasTable({Full, Empty});
    });
    EXPECT_FALSE(session->diagnostics().empty());
}

}  // namespace
}  // namespace device_methods_test
