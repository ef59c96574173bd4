// The host's `run` command: runs a DD method against the scripted method context and
// prints its dialog (see run.h). The script (JSON) stands in for the user and the device;
// README.md describes its format.
#include "run.h"
#include "script.h"

namespace host {

namespace {

constexpr const char* RunUsage = "usage: run METHOD --script FILE [--in-abort]";

int RunMethod(const Args& args, const LoadHost& load) {
    std::string method, scriptPath;
    bool inAbort = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--script") {
            if (i + 1 == args.size()) return UsageError("--script needs a FILE", RunUsage);
            if (!scriptPath.empty()) return UsageError("--script is given twice", RunUsage);
            scriptPath = args[++i];
        } else if (args[i] == "--in-abort") {
            inAbort = true;
        } else if (args[i].starts_with("--")) {
            return UsageError("run has no option '" + Shortened(args[i]) + "'", RunUsage);
        } else if (method.empty()) {
            method = args[i];
        } else {
            return UsageError("unexpected argument '" + Shortened(args[i]) + "' after the method " + Shortened(method),
                              RunUsage);
        }
    }
    if (method.empty()) return UsageError("run needs a METHOD", RunUsage);
    if (scriptPath.empty()) return UsageError("run needs --script FILE", RunUsage);
    std::string text;
    try {
        text = ReadScriptFile(scriptPath);
    } catch (const ScriptFileError& e) {
        Complain("cannot read the script " + scriptPath + ": " + e.what());
        return ExitUsage;
    }
    Host* host = load();
    if (!host) return ExitFailedCall;
    return RunScript(*host, method, scriptPath, text, inAbort);
}

const HostCommand runCommand{"run", "run METHOD --script FILE [--in-abort]  runs a DD method against a script",
                             &RunMethod, true};

}  // namespace

}  // namespace host
