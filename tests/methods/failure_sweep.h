// The failure sweep of a method run: a failure injected at each runtime call of a clean
// run in turn, then at each creation of a runtime object in turn, ends the run with that
// failure. The fixture's end then proves that nothing was left alive.
#pragma once

#include "support/runtime_fixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace methods_test {

// A clean run of a method as the script gives it: the user's choices and values, the
// device's response codes per command and its additional-status answers.
struct ScriptedRun {
    const char16_t* method;
    std::vector<std::int32_t> choices = {};
    std::vector<Variant> values = {};
    std::vector<std::pair<std::int32_t, std::uint8_t>> responses = {};   // command, response code, in order
    std::vector<std::pair<std::uint8_t, std::uint8_t>> moreStatus = {};  // response code, data byte 0
    const char* name = nullptr;  // the case's name where a method has more than one

    std::string caseName() const { return name ? name : rt::utf8(method); }
    // Sets the session's script up anew for one run.
    void script(rt::MethodScript& s) const {
        s.choices = {choices.begin(), choices.end()};
        s.values = {values.begin(), values.end()};
        s.sends.clear();
        for (auto [command, code] : responses) s.sends[command].push_back({code, 0});
        s.moreStatus.clear();
        for (auto [code, data0] : moreStatus) s.moreStatus.push_back({{code, 0}, {data0}});
    }
};

inline void PrintTo(const ScriptedRun& r, std::ostream* os) { *os << r.caseName(); }

// `run` sets the device and the user up anew and runs the method once. A first clean run
// describes what the method looks up on demand; the second counts the calls and creations.
inline void sweepFailures(const std::string& what, const std::function<HRESULT()>& run, HRESULT injected) {
    ASSERT_EQ(S_OK, run()) << what;
    rt::faults().reset();
    ASSERT_EQ(S_OK, run()) << what;
    const long calls = rt::faults().calls(), creations = rt::faults().creations();
    ASSERT_LT(0, calls) << what;
    for (long n = 1; n <= calls; ++n) {
        rt::faults().reset();
        rt::faults().failCall(n, injected);
        EXPECT_EQ(injected, run()) << what << ": call " << n << " of " << calls;
    }
    for (long n = 1; n <= creations; ++n) {
        rt::faults().reset();
        rt::faults().failCreationAt(n, injected);
        EXPECT_EQ(injected, run()) << what << ": creation " << n << " of " << creations;
    }
    rt::faults().reset();
}

// The sweep of one scripted run of the session.
inline void sweepScriptedRun(rt::Session& session, const ScriptedRun& r, HRESULT injected) {
    sweepFailures(
        r.caseName(),
        [&] {
            r.script(session.script());
            return session.run(r.method, false);
        },
        injected);
}

}  // namespace methods_test
