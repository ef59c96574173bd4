// The host's shared state and its command table. A command is a function over the loaded
// host and its own arguments; it registers itself with one line in its own file:
//
//     static const HostCommand runCommand{"run", "run METHOD --script FILE", &RunMethod, true};
//
// and main() finds it by name. The command checks its arguments, then loads the library.
#pragma once

#include "platform/com.h"
#include "runtime/runtime.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The data-model library, registered and created through the class registry, with the
// whole model registered in a runtime session.
class Host {
public:
    // Registers the library at `libraryPath` (its DllRegisterServer), creates DDDataModel
    // by CLSID and runs the eight Init operations. Failures are reported on stderr and
    // leave failed() true with the failing HRESULT in result().
    explicit Host(const std::string& libraryPath);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    bool failed() const { return FAILED(result_); }
    HRESULT result() const { return result_; }
    rt::Session& session() { return *session_; }
    hart::IDDDataModel* model() const { return model_.get(); }

    // Replaces the session with a fresh one that has the whole model registered again, as
    // a new process would have it; returns the registration's HRESULT.
    HRESULT reload();

    // The registered item of that name (any kind); null when none.
    ComPtr<rt::ItemHandleObject> find(std::string_view name) const;

    // Whether commands print the call trace instead of their result.
    bool traceOutput = false;

private:
    rt::RuntimeClasses classes_;
    std::optional<rt::Session> session_;
    ComPtr<hart::IDDDataModel> model_;
    HRESULT result_ = S_OK;
};

using Args = std::vector<std::string>;
// Loads the data-model library; null when it could not be loaded or registered (the
// reason is on stderr). A command checks its arguments before it loads, so that a bad
// command line is refused whatever the library.
using LoadHost = std::function<Host*()>;
// Runs a command; the result is the process's exit status.
using CommandFn = int (*)(const Args& args, const LoadHost& load);

struct HostCommand {
    HostCommand(const char* name, const char* usage, CommandFn fn, bool traces);
    const char* name;
    const char* usage;
    CommandFn fn;
    bool traces;  // prints the runtime calls instead of its result with --trace
};
const std::vector<const HostCommand*>& Commands();

// Exit statuses.
constexpr int ExitOk = 0;
constexpr int ExitFailedCall = 1;   // an operation returned a failure HRESULT, or the output failed
constexpr int ExitUsage = 2;        // bad command line, unknown item name or bad script

// "0x80004005"
std::string HresultText(HRESULT h);
// `text` as one line of a terminal shows it: control characters written as \r, \n, \t
// or \xNN (C1 controls as the \xC2\xNN of their UTF-8 form) and every byte that is not
// part of valid UTF-8 as \xNN; everything else, backslashes included, unchanged. Every
// line the host prints passes through it, so that a text can neither break a line nor
// reach the terminal as a control sequence.
std::string Visible(std::string_view text);
// Prints the runtime calls recorded since the trace was last cleared, one a line (Visible).
void PrintTrace();
// Prints "orvel_host: <message>" (Visible) on stderr.
void Complain(const std::string& message);
// Complains about the command line with the usage line that applies; returns ExitUsage.
int UsageError(const std::string& message, const std::string& usage);

}  // namespace host
