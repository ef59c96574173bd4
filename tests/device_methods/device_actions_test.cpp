// The single-command device methods: one send, its response status when not 0, then
// (for the two reads) the values saved, and the end through process abort.
#include "device_methods_fixture.h"

namespace device_methods_test {
namespace {

using DeviceActionsTest = DeviceMethodsTest;

// The two set-up orders differ only in which of the first two handlings is set first.
const Lines ResponseCodesFirst{"SetResponseCodesHandling(0)", "SetDeviceStatusHandling(255, 0)",
                               "SetXmtrDeviceStatusHandling(255, 0)", "SetXmtrResponseCodesHandling(0)"};
const Lines DeviceStatusFirst{"SetDeviceStatusHandling(255, 0)", "SetResponseCodesHandling(0)",
                              "SetXmtrDeviceStatusHandling(255, 0)", "SetXmtrResponseCodesHandling(0)"};

// setUps refers to one of the two lists above. saves is true for the two reads, which call
// SaveValues.
struct ActionCase {
    const char16_t* method;
    std::int32_t command;
    const Lines& setUps;
    bool saves;
};

const std::vector<ActionCase> Actions{
    {u"read_165", 165, ResponseCodesFirst, true},
    {u"read_168", 168, ResponseCodesFirst, true},
    {u"remainingSensorResourceAnalysis", 146, ResponseCodesFirst, false},
    {u"device_reset_m", 42, DeviceStatusFirst, false},
    {u"reset_to_factory_settings", 134, DeviceStatusFirst, false},
};

// For each method, the scripted reply gives response code 0 and then 1. A code of 0 shows no
// status, and both codes still end through ProcessAbort with S_OK.
TEST_F(DeviceActionsTest, SendsItsCommandOnceShowsARefusalAndEndsThroughProcessAbort) {
    for (const auto& c : Actions) {
        for (std::uint8_t code : {0, 1}) {
            session->dialog().clear();
            session->script().sends[c.command] = {{code, 0}};
            EXPECT_EQ(S_OK, run(c.method));
            const std::string command = std::to_string(c.command);
            Lines expected = c.setUps;
            expected.push_back("Send(" + command + ")");
            if (code != 0) expected.push_back("DisplayResponseStatus(" + command + ", 1)");
            if (c.saves) expected.push_back("SaveValues() -> 0");
            expected.push_back("ProcessAbort()");
            EXPECT_EQ(expected, dialog()) << rt::utf8(c.method) << " response code " << int(code);
        }
    }
}

TEST_F(DeviceActionsTest, AnAbortAtTheStatusDisplayEndsBeforeSaving) {
    answer(168, {2});
    // With the abort after step six, the status display is the last dialog line and SaveValues is
    // never reached.
    session->script().abortAfterStep = 6;  // four set-ups, the send, the status display
    EXPECT_EQ(S_OK, run(u"read_168"));
    EXPECT_EQ("DisplayResponseStatus(168, 2)", dialog().back());
}

// The failing Send returns its HRESULT from run, and the method never reaches ProcessAbort.
TEST_F(DeviceActionsTest, AFailingSendEndsTheMethodWithItsFailure) {
    rt::faults().failMember("Send", E_ACCESSDENIED, "MethodContext");
    EXPECT_EQ(E_ACCESSDENIED, run(u"reset_to_factory_settings"));
    EXPECT_EQ(0u, count("ProcessAbort"));
}

}  // namespace
}  // namespace device_methods_test
