#include "run.h"

#include "script.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <sstream>

namespace host {

namespace {

// A builtin argument or result rendered as a number ("40", "-1"); none when it is not one.
std::optional<int> numberIn(std::string_view text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return n;
}

// A text argument as rendered ("\"Gas|ru|...\"") without its quotes.
std::string_view unquoted(std::string_view arg) {
    return arg.size() >= 2 && arg.front() == '"' ? arg.substr(1, arg.size() - 2) : arg;
}

// The option a choice took, by its 0-based index in the ";"-separated list.
std::string optionAt(std::string_view options, std::optional<int> index) {
    std::stringstream list{std::string(unquoted(options))};
    std::string option;
    for (int i = 0; index && std::getline(list, option, ';'); ++i)
        if (i == *index) return option;
    return "?";
}

std::string bytesText(const std::vector<std::uint8_t>& bytes) {
    std::string text = "[";
    for (std::size_t i = 0; i < bytes.size(); ++i) text += (i ? ", " : "") + std::to_string(bytes[i]);
    return text + "]";
}

bool readsValue(const rt::DialogEntry& e) {
    return e.builtin == "IntValue" || e.builtin == "IVarValue" || e.builtin == "FloatValue" || e.builtin == "FVarValue";
}

// A text argument as the user reads it: its English part, cut short.
std::string shownText(std::string_view arg) {
    arg = unquoted(arg);
    return "\"" + Shortened(arg.substr(0, std::min(arg.find('|'), arg.size()))) + "\"";
}

bool noChoiceLeft(const rt::DialogEntry& e) { return e.builtin == "SelectFromList" && e.hresult == E_UNEXPECTED; }

// Why a builtin failed, in the script's terms.
std::string builtinFailure(const rt::Session& session, const rt::DialogEntry& e) {
    if (noChoiceLeft(e) && !e.args.empty())
        return "the list choice " + shownText(e.args[0]) + " found no choice left in the script (choices)";
    if (readsValue(e) && (e.hresult == DISP_E_TYPEMISMATCH || e.hresult == DISP_E_OVERFLOW) && !e.args.empty()) {
        return e.builtin + " cannot read the variable " + e.args[0] + ", which holds " +
               Shortened(rt::render(session.value(unquoted(e.args[0])))) + ", as " +
               (e.builtin.front() == 'F' ? "a float" : "a 16-bit integer");
    }
    return e.builtin + " failed with " + HresultText(e.hresult);
}

// Why the run failed, from its dialog; "" when the dialog does not tell.
std::string failureReason(const rt::Session& session, HRESULT h) {
    const rt::Dialog& dialog = session.dialog();
    if (h == E_ABORT && dialog.stoppedAfterSteps > 0)
        return "stopped after " + std::to_string(dialog.stoppedAfterSteps) +
               " builtin calls, the host's limit for one method: most likely a loop waiting for an answer the "
               "script does not give";
    for (auto e = dialog.entries.rbegin(); e != dialog.entries.rend(); ++e)
        if (FAILED(e->hresult)) return e->hresult == h ? builtinFailure(session, *e) : "";
    return "";
}

// The device status of a send, when the script gave one for its command.
std::string deviceStatus(const DialogView& view, const rt::DialogEntry& e) {
    const auto command = numberIn(e.args.empty() ? "" : e.args[0]);
    if (!command || !view.deviceStatusGiven.count(*command) || e.status.size() < 2) return "";
    return ", device status " + std::to_string(e.status[1]);
}

// One builtin as the user reads it. Each line begins as it always has; what was added
// later (device status, GetMoreStatus bytes, failures) comes at its end.
std::string dialogLine(const DialogView& view, const rt::DialogEntry& e) {
    const bool send = e.builtin == "Send";
    const bool moreStatus = e.builtin == "GetMoreStatus";
    std::string head = send         ? e.method + ": Send(" + (e.args.empty() ? "" : e.args[0]) + ")"
                       : moreStatus ? e.method + ": GetMoreStatus() (command 48)"
                                    : e.text();
    if (FAILED(e.hresult))
        return head + " -> failed with " + HresultText(e.hresult) + (noChoiceLeft(e) ? ": no choice left" : "");
    if (send) {
        if (!e.answered()) return head + " -> no answer";
        return head + " -> response code " + std::to_string(e.status[0]) + deviceStatus(view, e);
    }
    if (e.builtin == "SendCommand" || e.builtin == "SendCommandTrans") {
        if (!e.answered()) return head + " (no answer)";
        return head + " (response code " + std::to_string(e.status[0]) + deviceStatus(view, e) + ")";
    }
    if (moreStatus) {
        if (e.unanswered || e.noAnswer) return head + " -> no answer";
        const int code = e.status.empty() ? 0 : e.status[0];
        return head + " -> response code " + std::to_string(code) + ", status " + bytesText(e.status) + ", data " +
               bytesText(e.data);
    }
    if (e.builtin == "SelectFromList") return head + " [" + optionAt(e.args.at(2), numberIn(e.result)) + "]";
    return head;
}

// The line after a builtin that the device did not answer: what the runtime does about
// it and, where that does not stop the method (it runs as an abort method), whether the
// method goes on past it.
std::string noAnswerLine(const DialogView& view, std::size_t at) {
    const auto& entries = view.dialog.entries;
    const auto& e = entries[at];
    const bool abortMethod = view.inAbort || e.context != entries.front().context;
    if (!abortMethod) return "--- no answer: the runtime aborts the method (communication failure)";
    // An abort method makes no call of another context before it returns.
    const bool goesOn = at + 1 < entries.size() && entries[at + 1].context == e.context;
    return goesOn ? "--- no answer: the method goes on as an abort method (communication failure)"
                  : "--- no answer: the abort method ends here (communication failure)";
}

}  // namespace

void PrintDialog(std::ostream& out, const DialogView& view) {
    std::size_t message = view.firstMessage;
    // The reference errors reported before the builtin at `position`.
    const auto printMessages = [&out, &view, &message](std::size_t position) {
        for (; message < view.messages.size() && view.positions.at(message) <= position; ++message)
            out << "reference error: " << Visible(rt::utf8(view.messages[message])) << "\n";
    };
    std::string current = view.method;
    for (std::size_t i = 0; i < view.dialog.entries.size(); ++i) {
        const auto& e = view.dialog.entries[i];
        if (e.method != current) {
            current = e.method;
            out << (current == view.method ? "--- back in " : "--- abort method ") << Visible(current) << "\n";
        }
        printMessages(i);
        // Dictionary look-ups and published locals are no part of what the user sees
        // (dictionary look-ups still count as steps).
        if (e.builtin != "GetDictionaryString" && e.builtin != "PublishLocals") out << Visible(dialogLine(view, e)) << "\n";
        if (e.noAnswer) out << noAnswerLine(view, i) << "\n";
        if (e.userAbort)
            out << "--- the user cancels here, after step " << view.abortAfterStep << " (abort_after_step)\n";
    }
    printMessages(view.dialog.entries.size());
}

int RunScript(Host& host, std::string_view method, const std::string& scriptName, std::string_view scriptText,
              bool inAbort) {
    const auto handle = host.find(method);
    if (!handle || rt::RefKind(handle->reference().get()) != hart::ItemKindMethod) {
        Complain("no method named '" + Shortened(method) + "' is registered");
        return ExitUsage;
    }
    Script script;
    try {
        script = ReadScript(scriptText);
        ApplyScript(host.session(), script);
    } catch (const ScriptError& e) {
        Complain("bad script " + scriptName + ": " + e.what());
        return ExitUsage;
    }
    rt::Session& session = host.session();
    rt::trace().clear();
    session.dialog().clear();
    const std::size_t reportedBefore = session.diagnostics().size();
    const bool asAbortMethod = inAbort || script.inAbort;
    const HRESULT h = session.run(rt::u16(method), asAbortMethod);
    if (host.traceOutput) {
        PrintTrace();
    } else {
        PrintDialog(std::cout, {session.dialog(), std::string(method), script.deviceStatusGiven, session.script().abortAfterStep,
                     session.diagnostics(), session.diagnosticPositions(), reportedBefore, asAbortMethod});
    }
    const std::string reason = FAILED(h) ? failureReason(session, h) : "";
    std::cout << Visible("result: " + HresultText(h) + (reason.empty() ? "" : " (" + reason + ")")) << "\n";
    if (FAILED(h))
        Complain("running " + std::string(method) + " failed with " + HresultText(h) +
                 (reason.empty() ? "" : ": " + reason));
    return FAILED(h) ? ExitFailedCall : ExitOk;
}

}  // namespace host
