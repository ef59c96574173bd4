// Running a DD method from a script, as the `run` command does: the script is read and
// checked before anything runs, the method runs against the session's method context and
// the dialog is printed as a user reads it.
#pragma once

#include "host.h"

#include <string>
#include <string_view>

namespace host {

// Runs the registered method `method` with the script `scriptText` (named `scriptName` in
// messages) and prints its dialog, or with host.traceOutput its runtime calls, then
// "result: HRESULT". Returns ExitOk, ExitFailedCall when the run failed, or ExitUsage for
// an unknown method or a bad script (then nothing runs).
int RunScript(Host& host, std::string_view method, const std::string& scriptName, std::string_view scriptText,
              bool inAbort);

}  // namespace host
