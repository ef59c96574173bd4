// Running a DD method from a script, as the `run` command does: the script is read and
// checked before anything runs, the method runs against the session's method context and
// the dialog is printed as a user reads it.
#pragma once

#include "host.h"

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// What the dialog shows of one run.
struct DialogView {
    const rt::Dialog& dialog;
    std::string method;                               // the method run
    const std::set<std::int32_t>& deviceStatusGiven;  // commands whose answers gave one
    int abortAfterStep;
    const std::vector<std::u16string>& messages;      // the reference errors...
    const std::vector<std::size_t>& positions;        // ...and where in the dialog they came
    std::size_t firstMessage;                         // the first one reported during the run
    bool inAbort = false;                             // the method runs as an abort method
};

// Prints the dialog as the user reads it (README.md lists its lines), one line per
// builtin the user sees, with the marks of where the method changed, where reference
// errors came, where the device did not answer and where the user cancelled.
void PrintDialog(std::ostream& out, const DialogView& view);

// Runs the registered method `method` with the script `scriptText` (named `scriptName` in
// messages) and prints its dialog, or with host.traceOutput its runtime calls, then
// "result: HRESULT". Returns ExitOk, ExitFailedCall when the run failed, or ExitUsage for
// an unknown method or a bad script (then nothing runs).
int RunScript(Host& host, std::string_view method, const std::string& scriptName, std::string_view scriptText,
              bool inAbort);

}  // namespace host
