// The host's `run` command: runs a DD method against the scripted method context and
// prints its dialog: every text shown, every choice offered and taken, every command sent
// with the device's response code, every abort method run. The script (JSON) stands in
// for the user and the device; README.md describes its format.
#include "host.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace host {

namespace {

using Json = nlohmann::json;

// A JSON value as the VARIANT the runtime holds: integers as 16-bit integers, other
// numbers as 32-bit floats, strings as strings.
Variant toVariant(const Json& value) {
    if (value.is_number_integer()) return Variant::i2(static_cast<std::int16_t>(value.get<int>()));
    if (value.is_number()) return Variant::r4(value.get<float>());
    if (value.is_string()) return Variant::str(rt::u16(value.get<std::string>()));
    throw std::invalid_argument("a value must be a number or a string");
}

std::vector<std::uint8_t> toBytes(const Json& bytes) {
    std::vector<std::uint8_t> out;
    for (const auto& b : bytes) out.push_back(b.get<std::uint8_t>());
    return out;
}

// Fills the session's method script and its stand-in items from the script file.
void applyScript(rt::Session& session, const Json& script) {
    auto& s = session.script();
    // A section of the script, or an empty one; held by the caller for its loop.
    const auto section = [&](const char* key, Json empty) { return script.contains(key) ? script.at(key) : empty; };
    const Json collections = section("collections", Json::object());
    for (const auto& [name, members] : collections.items()) {
        std::vector<rt::Session::Member> list;
        for (const auto& [member, item] : members.items()) list.push_back({member, item.get<std::string>()});
        session.addCollection(name, list);
    }
    const Json arrays = section("arrays", Json::object());
    for (const auto& [name, elements] : arrays.items()) {
        std::vector<rt::Session::Element> list;
        for (const auto& [index, item] : elements.items()) list.push_back({std::stoi(index), item.get<std::string>()});
        session.addArray(name, list);
    }
    const Json variables = section("variables", Json::object());
    for (const auto& [name, value] : variables.items())
        if (!session.setValue(name, toVariant(value))) throw std::invalid_argument("no variable named " + name);
    const Json acknowledgements = section("acknowledgements", Json::array());
    for (const auto& a : acknowledgements) s.acknowledgements.push_back(a.get<int>());
    const Json choices = section("choices", Json::array());
    for (const auto& c : choices) s.choices.push_back(c.get<int>());
    const Json values = section("values", Json::array());
    for (const auto& v : values) s.values.push_back(toVariant(v));
    const Json sends = section("sends", Json::object());
    for (const auto& [command, answers] : sends.items()) {
        auto& queue = s.sends[std::stoi(command)];
        for (const auto& a : answers) {
            if (a.is_array())
                queue.push_back({a.at(0).get<std::uint8_t>(), a.at(1).get<std::uint8_t>()});
            else
                queue.push_back({a.get<std::uint8_t>(), 0});
        }
    }
    const Json more_status = section("more_status", Json::array());
    for (const auto& m : more_status)
        s.moreStatus.push_back({toBytes(m.value("status", Json::array())), toBytes(m.value("data", Json::array()))});
    const Json var_ids = section("var_ids", Json::object());
    for (const auto& [name, id] : var_ids.items())
        s.varIds[rt::u16(name)] = id.get<std::int16_t>();
    s.abortAfterStep = script.value("abort_after_step", 0);
}

// The option a choice took, by its 0-based index in the ";"-separated list.
std::string optionAt(std::string options, int index) {
    if (options.size() >= 2 && options.front() == '"') options = options.substr(1, options.size() - 2);
    std::stringstream list(options);
    std::string option;
    for (int i = 0; std::getline(list, option, ';'); ++i)
        if (i == index) return option;
    return "?";
}

void printDialog(const rt::Dialog& dialog, const std::string& method) {
    std::string current = method;
    for (const auto& e : dialog.entries) {
        if (e.builtin == "GetDictionaryString" || e.builtin == "PublishLocals") continue;
        if (e.method != current) {
            current = e.method;
            std::cout << (current == method ? "--- back in " : "--- abort method ") << current << "\n";
        }
        if (e.builtin == "Send") {
            std::cout << e.method << ": Send(" << e.args.at(0) << ") -> response code "
                      << e.result.substr(e.result.find('[') + 1, e.result.find(',') - e.result.find('[') - 1) << "\n";
        } else if (e.builtin == "GetMoreStatus") {
            std::cout << e.method << ": GetMoreStatus() (command 48)\n";
        } else if (e.builtin == "SelectFromList") {
            std::cout << e.text() << " [" << optionAt(e.args.at(2), std::stoi(e.result)) << "]\n";
        } else {
            std::cout << e.text() << "\n";
        }
    }
}

int RunMethod(Host& host, const Args& args) {
    std::string method, scriptPath;
    bool inAbort = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--script" && i + 1 < args.size())
            scriptPath = args[++i];
        else if (args[i] == "--in-abort")
            inAbort = true;
        else if (method.empty())
            method = args[i];
        else
            method.clear(), i = args.size();
    }
    if (method.empty() || scriptPath.empty()) {
        Complain("usage: run METHOD --script FILE [--in-abort]");
        return ExitUsage;
    }
    const auto handle = host.find(method);
    if (!handle || rt::RefKind(handle->reference().get()) != hart::ItemKindMethod) {
        Complain("no method named '" + method + "' is registered");
        return ExitUsage;
    }
    std::ifstream file(scriptPath);
    if (!file) {
        Complain("cannot read the script " + scriptPath);
        return ExitUsage;
    }
    try {
        const Json script = Json::parse(file);
        applyScript(host.session(), script);
        inAbort = inAbort || script.value("in_abort", false);
    } catch (const std::exception& e) {
        Complain("bad script " + scriptPath + ": " + e.what());
        return ExitUsage;
    }
    rt::trace().clear();
    host.session().dialog().clear();
    const HRESULT h = host.session().run(rt::u16(method), inAbort);
    if (host.traceOutput) {
        for (const std::string& line : rt::trace().lines()) std::cout << line << "\n";
    } else {
        printDialog(host.session().dialog(), method);
        for (const auto& message : host.session().diagnostics()) std::cout << "reference error: " << rt::utf8(message) << "\n";
    }
    std::cout << "result: " << HresultText(h) << "\n";
    if (FAILED(h)) Complain("running " + method + " failed with " + HresultText(h));
    return FAILED(h) ? ExitFailedCall : ExitOk;
}

const HostCommand runCommand{"run", "run METHOD --script FILE [--in-abort]  runs a DD method against a script",
                             &RunMethod};

}  // namespace

}  // namespace host
