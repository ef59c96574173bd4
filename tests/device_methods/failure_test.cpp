// A failure injected at each runtime call and at each creation of a method run in turn
// ends the run with that HRESULT, and leaves no object or string behind.
#include "device_methods_fixture.h"
#include "methods/failure_sweep.h"

#include <functional>

namespace device_methods_test {
namespace {

// A failure code that no runtime call returns by itself.
constexpr HRESULT Injected = hr(0x80041234);

class FailureTest : public DeviceMethodsTest {
protected:
    // `prepare` sets the device and the user up anew before each run.
    void sweep(std::u16string_view method, const std::function<void()>& prepare) {
        methods_test::sweepFailures(
            rt::utf8(method),
            [&] {
                prepare();
                return run(method);
            },
            Injected);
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
